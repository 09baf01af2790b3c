#include "app/command_line.h"

#include <strings.h>

StartOptions ParseCommandLine(int argc, const char* const* argv) {
  StartOptions options;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (::strcasecmp(argument, "/min") == 0) {
      options.StartMinimized = true;
    } else if (::strcasecmp(argument, "/max") == 0) {
      options.StartMaximized = true;
    } else if (::strcasecmp(argument, "/nosave") == 0) {
      options.SaveOnExit = false;
    } else {
      options.ProfilePath = argument;
    }
  }
  return options;
}
