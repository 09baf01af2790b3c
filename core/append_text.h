// Appending formatted output to a format buffer without ever writing past its end.
#pragma once

#include "core/format.h"

// printf-style append with the C locale's number format, whatever the process locale;
// output that does not fit is cut at the end of the buffer.
[[gnu::format(printf, 2, 3)]] void AppendText(FormatText& text, const char* format, ...);
// The exponent suffix: "e", raised, the exponent signed and at least three digits, normal:
// 3 gives "e\x1e+003\x16", -10 gives "e\x1e-010\x16".
void AppendExponent(FormatText& text, double exponent);
