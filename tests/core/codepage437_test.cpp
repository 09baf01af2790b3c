// Code page 437 to and from UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "core/codepage437.h"

namespace {

TEST(CodePage437, EveryGraphicByteSurvivesTheRoundTrip) {
  for (int b = 0x20; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(byte)), byte) << "byte " << b;
  }
  EXPECT_EQ(Cp437ToUtf8("\x1b"), "\u2190");  // the backspace key's arrow, not ESC
  EXPECT_EQ(Utf8ToCp437("\u2190"), "\x1b");
}

struct Row {
  const char* name;
  const char* utf8;
  const char* cp437;
};

// Nothing malformed may come out as a plain ASCII byte: an overlong '.' must not read as a
// decimal point, an overlong NUL must not end the text.
const Row MalformedRows[] = {
    {"overlong '.'", "1\xc0\xae" "5", "1?5"},
    {"overlong NUL (modified UTF-8)", "1\xc0\x80" "5", "1?5"},
    {"three-byte overlong '/'", "\xe0\x80\xaf", "?"},
    {"surrogate half", "\xed\xa0\x80", "?"},
    {"past U+10FFFF", "\xf4\x90\x80\x80", "?"},
    {"truncated at the end", "7\xe2\x82", "7?"},
    {"lone continuation bytes", "\x80\xbf" "1", "??1"},
    {"not in the code page", "\u20ac\U0001F600", "??"},
    {"in the code page", "\u00b7\u00b0\u00bd", "\xfa\xf8\xab"},
};

TEST(CodePage437, MalformedAndForeignTextBecomesUnmappedBytes) {
  for (const Row& row : MalformedRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Utf8ToCp437(row.utf8), row.cp437);
  }
}

}  // namespace
