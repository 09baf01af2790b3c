// The command line: "/min", "/max", "/nosave" and a settings profile.
#pragma once

#include <optional>
#include <string>

struct StartOptions {
  bool StartMinimized = false;
  bool StartMaximized = false;
  bool SaveOnExit = true;
  std::optional<std::string> ProfilePath;  // the last argument that is no option
};

// Reads arguments 1 to argc-1. The three options are these exact words in any case ("/MIN",
// "/Min"); every other argument names the profile ("-min" is the profile -min.INI), and of
// several the last wins. No argument is ever refused.
StartOptions ParseCommandLine(int argc, const char* const* argv);
