// In-place edits of formatted texts: thousands separators and left padding.
#include <cstring>

#include "core/report_error.h"
#include "core/format.h"

namespace {
bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void InsertThousandsSeparators(FormatText& text) {
  std::size_t length = strnlen(text, FormatBufferSize - 1);
  text[length] = '\0';
  std::size_t i = std::strcspn(text, ".e");
  // The digit four places left of the end of a group proves the group is not the leading
  // one: "-1234" becomes "-1,234", while "-234" and "$234" stay.
  while (i >= 4 && IsDecimalDigit(text[i - 4]) && length + 1 < FormatBufferSize) {
    i -= 3;
    std::memmove(text + i + 1, text + i, length - i + 1);
    text[i] = ',';
    ++length;
  }
}

void LeftPad(FormatText& text, char fill, std::uint32_t width) {
  const std::size_t length = strnlen(text, FormatBufferSize);
  if (length > width || width >= FormatBufferSize) {
    ReportError("LeftPad", __LINE__, "String too large");
  }
  const std::size_t shift = width - length;
  std::memmove(text + shift, text, length + 1);
  std::memset(text, fill, shift);
}
