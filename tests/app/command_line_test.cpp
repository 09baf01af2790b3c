// The command line: options in any case, everything else a profile, the last profile wins.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

struct CommandLineCase {
  const char* name;
  std::vector<const char*> arguments;  // after argument 0
  bool minimized, maximized, save;
  std::optional<std::string> profile;
};

TEST(CommandLine, OptionsAndProfilePaths) {
  const CommandLineCase cases[] = {
      {"no arguments", {}, false, false, true, std::nullopt},
      {"options in any case", {"/MIN", "/Max", "/NoSave"}, true, true, false, std::nullopt},
      {"both /max and /min", {"/max", "/min"}, true, true, true, std::nullopt},
      {"dash is no option", {"-min"}, false, false, true, "-min"},
      {"option with more appended", {"/minimize", "/nosave "}, false, false, true, "/nosave "},
      {"last profile wins", {"one.cfg", "/nosave", "/tmp/two.cfg"}, false, false, false, "/tmp/two.cfg"},
      {"empty argument", {""}, false, false, true, ""},
  };
  for (const CommandLineCase& c : cases) {
    std::vector<const char*> argv{"zentally"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const StartOptions options = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(options.StartMinimized, c.minimized) << c.name;
    EXPECT_EQ(options.StartMaximized, c.maximized) << c.name;
    EXPECT_EQ(options.SaveOnExit, c.save) << c.name;
    EXPECT_EQ(options.ProfilePath, c.profile) << c.name;
  }
}

}  // namespace
