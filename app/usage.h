// The answers the program gives on the terminal ("--help", "--version", an unknown "--word")
// instead of starting: no window system, no display, no file written.
#pragma once

#include "app/command_line.h"

// Prints the answer that options.Action asks for (not Run) and returns the exit status:
// the usage or the version on standard output with ExitAnswered, a complaint and the usage on
// standard error with ExitBadOption. Call after the default profile and the help file are
// named, so that the usage can tell where they are.
int AnswerOnTerminal(const StartOptions& options);
