// Digits of a machine word: binary, octal and hexadecimal of the 32-bit pattern,
// segment:offset, and the 64 bits of the IEEE double.
#include <cctype>
#include <cstring>

#include "core/append_text.h"
#include "core/format.h"

namespace {

constexpr std::uint32_t HexDigitsPerWord = 8;
constexpr std::size_t SegmentDigits = 4;

void UpperCase(FormatText& text) {
  for (char* c = text; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
}

}  // namespace

void FormatBinary(FormatText& text, std::uint32_t pattern) {
  char digits[33];
  char* start = digits + sizeof digits - 1;
  *start = '\0';
  // A do-while loop writes at least one digit, so a zero pattern gives "0". The 32 digits fill the
  // buffer from the end, which leaves room for the terminator.
  do {
    *--start = static_cast<char>('0' + (pattern & 1));
    pattern >>= 1;
  } while (pattern != 0);
  text[0] = '\0';
  AppendText(text, "%s", start);
}

void FormatOctal(FormatText& text, std::uint32_t pattern) {
  text[0] = '\0';
  AppendText(text, "%o", static_cast<unsigned>(pattern));
}

void FormatHexadecimal(FormatText& text, std::uint32_t pattern) {
  text[0] = '\0';
  AppendText(text, "%x", static_cast<unsigned>(pattern));
  UpperCase(text);
}

void FormatSegmentOffset(FormatText& text, std::uint32_t pattern) {
  FormatHexadecimal(text, pattern);
  LeftPad(text, '0', HexDigitsPerWord);
  // This moves the last four digits and the terminator one place right so that ':' can go after
  // the fourth digit. For example, 0x12AB34CD becomes "12AB:34CD".
  std::memmove(text + SegmentDigits + 1, text + SegmentDigits, HexDigitsPerWord - SegmentDigits + 1);
  text[SegmentDigits] = ':';
}

void FormatIeeeDouble(FormatText& text, double value) {
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  text[0] = '\0';
  // The high word comes first, and each half is padded to eight digits. The result therefore
  // always has sixteen digits, and 1.0 gives 3FF0000000000000.
  AppendText(text, "%08x%08x", static_cast<unsigned>(bits >> 32), static_cast<unsigned>(bits & 0xFFFFFFFFu));
  UpperCase(text);
}
