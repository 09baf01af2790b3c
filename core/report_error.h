// Internal errors: conditions the program cannot continue from.
#pragma once

// Gives "unit(line):  message" to the view's FatalError (the window shows it in a box titled
// "Internal Error") and ends the process with exit status 1, without saving anything.
[[noreturn]] void ReportError(const char* unit, long line, const char* message);
