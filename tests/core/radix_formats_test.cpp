// The 32-bit pattern and its binary, octal, hexadecimal and segment:offset forms, and the
// IEEE image of a double.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/format.h"
#include "core/math_functions.h"

namespace {

// Worked rows: 5.99 cuts to 5, and −1 becomes all ones. The large value is 2^62 + 3·2^32 + 1024,
// so its low word is 1024. 2^63 and −1e19 lie outside the signed 64-bit range and give 0, as do
// infinity and NaN.
TEST(TruncateTo32Bits, TruncatesTowardZeroAndKeepsTheLowWord) {
  struct Row {
    const char* name;
    double value;
    std::uint32_t pattern;
  };
  const Row rows[] = {
      {"fraction cut, not rounded", 5.99, 5},
      {"negative fraction", -0.5, 0},
      {"minus one is all ones", -1, 0xFFFFFFFFu},
      {"two's complement", -2147483648.0, 0x80000000u},
      {"largest word", 4294967295.0, 0xFFFFFFFFu},
      {"2^32 wraps", 4294967296.0, 0},
      {"low word of a large value", 4611686031312290816.0, 1024},
      {"2^63 is outside the 64-bit range", 9223372036854775808.0, 0},
      {"below -2^63", -1e19, 0},
      {"infinity", std::numeric_limits<double>::infinity(), 0},
      {"NaN", std::nan(""), 0},
  };
  for (const Row& row : rows) EXPECT_EQ(TruncateTo32Bits(row.value), row.pattern) << row.name;
}

// The four radix forms come from the truncated pattern, so 65535.9 shows FFFF. The IEEE image
// comes from the double itself and keeps the fraction. Binary, octal and hexadecimal drop leading
// zeros and show "0" for zero. Segment:offset always shows the high and low halves as four hex
// digits each.
TEST(RadixFormats, EveryRadixOfAPattern) {
  struct Row {
    double value;
    const char* binary;
    const char* octal;
    const char* hex;
    const char* segmentOffset;
    const char* ieee;
  };
  const Row rows[] = {
      {1234.5678, "10011010010", "2322", "4D2", "0000:04D2", "40934A456D5CFAAD"},
      {10, "1010", "12", "A", "0000:000A", "4024000000000000"},
      {-0.5, "0", "0", "0", "0000:0000", "BFE0000000000000"},
      {-1, "11111111111111111111111111111111", "37777777777", "FFFFFFFF", "FFFF:FFFF", "BFF0000000000000"},
      {65535.9, "1111111111111111", "177777", "FFFF", "0000:FFFF", "40EFFFFCCCCCCCCD"},
      {4294967296, "0", "0", "0", "0000:0000", "41F0000000000000"},
      {-2147483648.0, "10000000000000000000000000000000", "20000000000", "80000000", "8000:0000",
       "C1E0000000000000"},
      {0, "0", "0", "0", "0000:0000", "0000000000000000"},
      {4.9406564584124654e-324, "0", "0", "0", "0000:0000", "0000000000000001"},
  };
  // One buffer serves every format; each call overwrites what the previous one wrote.
  FormatText text{};
  for (const Row& row : rows) {
    const std::uint32_t p = TruncateTo32Bits(row.value);
    FormatBinary(text, p);
    EXPECT_STREQ(text, row.binary) << row.value;
    FormatOctal(text, p);
    EXPECT_STREQ(text, row.octal) << row.value;
    FormatHexadecimal(text, p);
    EXPECT_STREQ(text, row.hex) << row.value;
    FormatSegmentOffset(text, p);
    EXPECT_STREQ(text, row.segmentOffset) << row.value;
    // This takes row.value, not p, which is why the smallest subnormal has a pattern of 0 but an
    // image ending in 1.
    FormatIeeeDouble(text, row.value);
    EXPECT_STREQ(text, row.ieee) << row.value;
  }
}

}  // namespace
