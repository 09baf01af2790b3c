// Bounded appends into a format buffer.
#include "format/append_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

// used stops at FormatBufferSize - 1, so vsnprintf always gets at least one byte, cuts the text to
// fit and ends it with a null.
void AppendText(FormatText& text, const char* format, ...) {
  const std::size_t used = strnlen(text, FormatBufferSize - 1);
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text + used, FormatBufferSize - used, format, arguments);
  va_end(arguments);
}

void AppendExponent(FormatText& text, double exponent) {
  // %+04.0f gives a signed, zero-padded whole number: 5 becomes +005.
  AppendText(text, "e\x1e%+04.0f\x16", exponent);
}
