// Internal errors: conditions the program cannot continue from.
#pragma once

// Shows "unit(line):  message" in a box titled "Internal Error" and ends the process with
// exit status 1, without saving anything.
[[noreturn]] void ReportError(const char* unit, long line, const char* message);
