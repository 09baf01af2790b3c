// The command line: "/min", "/max", "/nosave", a settings profile, and the few "--" words that
// answer on the terminal instead of starting the calculator.
#pragma once

#include <optional>
#include <string>

// What the program does with its command line.
enum class StartAction {
  Run,          // start the calculator
  ShowUsage,    // "--help": the usage on standard output, status 0
  ShowVersion,  // "--version": the version on standard output, status 0
  BadOption,    // any other "--word": a complaint and the usage on standard error, status 2
};

struct StartOptions {
  bool StartMinimized = false;
  bool StartMaximized = false;
  bool SaveOnExit = true;
  std::optional<std::string> ProfilePath;  // the last argument that is no option
  StartAction Action = StartAction::Run;
  std::string BadOption;  // with StartAction::BadOption: the word as given
};

// Reads arguments 1 to argc-1, left to right. The three options are these exact words in any
// case ("/MIN", "/Min"); every other argument names the profile ("-min" and "-reverse" are the
// profiles -min.INI and -reverse.INI), and of several the last wins.
// Words starting with "--" are the program's questions, also in any case: the first of them
// decides ("--help --bogus" shows the usage, "--bogus --help" complains). "--" alone ends the
// options: every later argument names a profile ("-- --help" is the profile --help.INI).
StartOptions ParseCommandLine(int argc, const char* const* argv);

// Exit statuses of the answers on the terminal.
constexpr int ExitAnswered = 0;
constexpr int ExitBadOption = 2;

// "zentally 1.03".
std::string VersionText();

// What "--help" prints: the synopsis, the options, where the profile is by default
// (defaultProfile) and where the keys are explained (keysHelp: a help page, or empty when no
// help library is installed).
std::string UsageText(const std::string& defaultProfile, const std::string& keysHelp);

// The first lines of a complaint about an unknown "--word"; the usage follows it.
std::string BadOptionText(const std::string& option);
