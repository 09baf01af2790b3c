// The command line: options in any case, everything else a profile, the last profile wins.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// Describes one run of ParseCommandLine: the words after the program name, and the options and
// profile they must give.
struct CommandLineCase {
  const char* name;
  std::vector<const char*> arguments;  // after argument 0
  bool minimized, maximized, save;
  std::optional<std::string> profile;
};

// Options start with a slash and must match a whole word, in any case. Any other word sets the
// profile, and the last such word counts.
TEST(CommandLine, OptionsAndProfilePaths) {
  // The first row shows the defaults: not minimized, not maximized, saving on exit and no profile.
  // In another row "/minimize" and "/nosave " are both profiles, and the later one wins.
  const CommandLineCase cases[] = {
      {"no arguments", {}, false, false, true, std::nullopt},
      {"options in any case", {"/MIN", "/Max", "/NoSave"}, true, true, false, std::nullopt},
      {"both /max and /min", {"/max", "/min"}, true, true, true, std::nullopt},
      {"dash is no option", {"-min"}, false, false, true, "-min"},
      {"option with more appended", {"/minimize", "/nosave "}, false, false, true, "/nosave "},
      {"last profile wins", {"one.cfg", "/nosave", "/tmp/two.cfg"}, false, false, false, "/tmp/two.cfg"},
      {"empty argument", {""}, false, false, true, ""},
      {"Qt's own words are profiles", {"-reverse", "-style", "fusion"}, false, false, true, "fusion"},
      {"-session names a profile", {"-session", "x"}, false, false, true, "x"},
      {"-h is a profile, not a question", {"-h"}, false, false, true, "-h"},
      {"\"--\" ends the options", {"/min", "--", "--help"}, true, false, true, "--help"},
      {"after \"--\" a slash word is a profile too", {"--", "/nosave"}, false, false, true, "/nosave"},
  };
  for (const CommandLineCase& c : cases) {
    // Argument 0 is the program name, so the words go after it, as main would receive them.
    std::vector<const char*> argv{"zentally"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    // ParseCommandLine reads argc and argv as main receives them, so the vector's data serves as
    // argv.
    const StartOptions options = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(options.StartMinimized, c.minimized) << c.name;
    EXPECT_EQ(options.StartMaximized, c.maximized) << c.name;
    EXPECT_EQ(options.SaveOnExit, c.save) << c.name;
    EXPECT_EQ(options.ProfilePath, c.profile) << c.name;
    // None of these words may turn the run into a question or a complaint.
    EXPECT_EQ(options.Action, StartAction::Run) << c.name;
  }
}

// Describes a run that must answer instead of starting, with the word it complains of, or "" when
// it names none.
struct QuestionCase {
  const char* name;
  std::vector<const char*> arguments;  // after argument 0
  StartAction action;
  const char* badOption;
};

TEST(CommandLine, DoubleDashWordsAnswerInsteadOfStarting) {
  // Only words with two leading dashes are questions, and the first one decides, so "--bogus"
  // before "--help" is a bad option.
  const QuestionCase cases[] = {
      {"--help", {"--help"}, StartAction::ShowUsage, ""},
      {"--version", {"--version"}, StartAction::ShowVersion, ""},
      {"in any case, as the slash options", {"--HELP"}, StartAction::ShowUsage, ""},
      {"after options and a profile", {"/min", "my.cfg", "--version"}, StartAction::ShowVersion, ""},
      {"the first question decides", {"--help", "--bogus"}, StartAction::ShowUsage, ""},
      {"an unknown one first complains", {"--bogus", "--help"}, StartAction::BadOption, "--bogus"},
      {"unknown option", {"--min"}, StartAction::BadOption, "--min"},
      {"an option with a value is unknown", {"--help=all"}, StartAction::BadOption, "--help=all"},
      {"three dashes", {"---"}, StartAction::BadOption, "---"},
  };
  for (const QuestionCase& c : cases) {
    std::vector<const char*> argv{"zentally"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const StartOptions options = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(options.Action, c.action) << c.name;
    // Every row expects the complaint to name the whole word as typed, "=all" included.
    EXPECT_EQ(options.BadOption, c.badOption) << c.name;
  }
}

TEST(CommandLine, UsageTellsTheOptionsTheProfileAndTheKeysPage) {
  // UsageText takes the default profile path and the path of the keys page.
  const std::string usage = UsageText("/home/u/.config/zentally/zentally.INI", "/usr/share/zentally/help/keys.html");
  // Each part must appear somewhere in the text, and the default profile must be stated on a line
  // of its own.
  for (const char* part : {"/min", "/max", "/nosave", "settings file", "--help", "--version",
                           "Settings file by default: /home/u/.config/zentally/zentally.INI\n",
                           "/usr/share/zentally/help/keys.html"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
  // With an empty page path, the text still names keys.html.
  EXPECT_NE(UsageText("zentally.INI", "").find("keys.html"), std::string::npos) << "names the page without a library";
  // The version itself comes from the build; the end-to-end test compares it with the project's.
  EXPECT_TRUE(std::regex_match(VersionText(), std::regex("zentally [0-9]+\\.[0-9]+\n"))) << VersionText();
  // rfind at position 0 can only match at the start, so the message must begin with this line.
  EXPECT_EQ(BadOptionText("--bogus").rfind("zentally: unknown option --bogus\n", 0), 0u);
}

}  // namespace
