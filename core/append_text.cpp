// Bounded appends into a format buffer.
#include "core/append_text.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <locale.h>

void AppendText(FormatText& text, const char* format, ...) {
  const std::size_t used = strnlen(text, FormatBufferSize - 1);
  // Numbers always use the C locale's point, whatever locale the process was given: the
  // user's decimal comma would otherwise turn 1234.5 into 1234,5. The "C" locale object is
  // built into the library, so making it costs nothing.
  const locale_t numbers = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  const locale_t previous = numbers ? uselocale(numbers) : static_cast<locale_t>(nullptr);
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text + used, FormatBufferSize - used, format, arguments);
  va_end(arguments);
  if (numbers) {
    uselocale(previous);
    freelocale(numbers);
  }
}

void AppendExponent(FormatText& text, double exponent) {
  AppendText(text, "e\x1e%+04.0f\x16", exponent);
}
