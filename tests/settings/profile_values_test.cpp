// Text forms of profile values: what parses, what is refused, and exact round trips.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "settings/profile_values.h"

namespace {

// One integer text and its expected value. nullopt means the text must be refused.
struct IntegerCase {
  const char* name;
  const char* text;
  std::optional<std::uint32_t> expected;
};

TEST(ProfileValues, IntegersParseOrAreRefused) {
  // Accepted texts are plain decimals with an optional sign, and hex with 0x and no sign. A
  // negative value wraps into 32 bits, so -20 becomes 2^32 − 20. The range runs from -2147483648
  // to 4294967295, and anything outside it is refused, as is any stray character.
  const IntegerCase cases[] = {
      {"decimal", "400", 400u},
      {"plus sign", "+7", 7u},
      {"negative position", "-20", static_cast<std::uint32_t>(-20)},
      {"lowest signed", "-2147483648", 0x80000000u},
      {"highest unsigned", "4294967295", 0xFFFFFFFFu},
      {"colour", "0x1F007F", 0x1F007Fu},
      {"colour lower case", "0xff", 0xFFu},
      {"colour over 32 bits", "0x100000000", std::nullopt},
      {"too large", "4294967296", std::nullopt},
      {"too small", "-2147483649", std::nullopt},
      {"trailing letters", "12abc", std::nullopt},
      {"inner blank", "1 2", std::nullopt},
      {"empty", "", std::nullopt},
      {"bare prefix", "0x", std::nullopt},
      {"signed hex", "-0x10", std::nullopt},
      {"fraction", "3.5", std::nullopt},
  };
  for (const IntegerCase& c : cases) EXPECT_EQ(ParseInteger(c.text), c.expected) << c.name;
}

TEST(ProfileValues, IntegersWriteInTheirStyle) {
  // Hex is padded to six digits, as colours are written.
  EXPECT_EQ(FormatInteger(0x00FFFF, IntegerText::Hex), "0x00FFFF");
  EXPECT_EQ(FormatInteger(static_cast<std::uint32_t>(-20), IntegerText::Signed), "-20");
  EXPECT_EQ(FormatInteger(0xFFFFFFFFu, IntegerText::Unsigned), "4294967295");
  // Every boundary value must read back in every style. For example, 0x80000000 in signed style
  // writes "-2147483648", which is exactly the lowest accepted text.
  for (std::uint32_t v : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
    for (IntegerText style : {IntegerText::Hex, IntegerText::Signed, IntegerText::Unsigned})
      EXPECT_EQ(ParseInteger(FormatInteger(v, style)), v) << FormatInteger(v, style);
  }
}

TEST(ProfileValues, DoublesReadBackBitForBit) {
  const double values[] = {
      0.1,
      -0.0,
      1.0 / 3.0,
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::denorm_min(),
      -std::numeric_limits<double>::min(),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(),
      std::bit_cast<double>(0xFFF0000000000001u),  // signalling NaN with the sign set
      std::bit_cast<double>(0x7FF8DEADBEEF0001u),
  };
  for (double v : values) {
    const std::string text = FormatDouble(v);
    const std::optional<double> back = ParseDouble(text);
    ASSERT_TRUE(back.has_value()) << text;
    // The check compares bits, so the sign of zero, denormals, and each NaN's sign and payload
    // must all survive the round trip.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(v)) << text;
  }
  EXPECT_EQ(FormatDouble(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(FormatDouble(0.1), "0.1");
}

TEST(ProfileValues, UnparsableDoublesAreRefused) {
  // Refused texts: empty, trailing characters, overflow past double, hex floats, a leading blank,
  // and a comma as the decimal mark.
  for (const char* text : {"", "abc", "1.5x", "1e999", "0x1p3", " 1", "1,5"})
    EXPECT_FALSE(ParseDouble(text).has_value()) << '"' << text << '"';
  EXPECT_EQ(ParseDouble("+2.5"), 2.5);
  EXPECT_EQ(ParseDouble("1e300"), 1e300);
}

TEST(ProfileValues, FacesKeepTheirBlanksAndQuotes) {
  // Blanks at either end, quotes, semicolons, CR and tab all come back unchanged after formatting
  // and parsing.
  for (const char* face : {"Times New Roman", "", " Leading", "Trailing ", "\"Quoted\"", "\"", "Semi ;colon", "Carriage\rReturn", "Tab\t"})
    EXPECT_EQ(ParseFace(FormatFace(face)), face) << '"' << face << '"';
  EXPECT_EQ(FormatFace("Times New Roman"), "Times New Roman");
  // A newline ends the face, so only the text before it is written.
  EXPECT_EQ(FormatFace("Two\nLines"), "Two");
}

}  // namespace
