// The decimal family: Decimal, Fixed, Scientific, Engineering, Comma, Currency, LeftPad.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/state.h"
#include "core/format.h"
#include "markup.h"

namespace {

// A value and its expected text for formatters that take no count of decimals. Markup turns the
// bracketed parts of the expected text into the bytes the formatter writes.
struct ValueRow {
  const char* name;
  double value;
  const char* expected;  // readable markup, see Markup
};

// Adds the count of decimals for formatters that take one.
struct DecimalsRow {
  const char* name;
  double value;
  std::uint32_t decimals;
  const char* expected;
};

class DecimalFormats : public ::testing::Test {
 protected:
  // The Scientific fallback of Fixed and Currency reads the program's count of decimals.
  void SetUp() override { State.Settings.Decimals = 3; }
  // Shared by all rows of a test, so each call must write the whole text; a row's check compares
  // it entirely.
  FormatText text{};
};

TEST_F(DecimalFormats, Decimal) {
  // Decimal stays plain from 1e-8 to just below 1e15, showing at most twelve places below 1.
  // Outside that range it uses an exponent with a sign and three digits. A mantissa that rounds up
  // to 10 is not renormalised: 9.9999999999999e20 shows as "10e+020".
  const ValueRow rows[] = {
      {"plain", 1234.5678, "1234.5678"},
      {"negative fraction", -0.5, "-0.5"},
      {"thirteen significant digits", 2.0 / 3.0, "0.666666666667"},
      {"zeros of a whole number stay", 1000000000000, "1000000000000"},
      {"fifteen integer digits", 999999999999999, "999999999999999"},
      {"1e15 switches to exponent", 1e15, "1e[1E]+015[16]"},
      {"large", 1.5e20, "1.5e[1E]+020[16]"},
      {"1e-8 still plain", 0.00000001, "0.00000001"},
      {"twelve places below 1", 0.000123456789012345, "0.000123456789"},
      {"below 1e-8 switches to exponent", 9.5e-9, "9.5e[1E]-009[16]"},
      {"smallest subnormal keeps its mantissa", 4.9406564584124654e-324, "4.940656458412e[1E]-324[16]"},
      {"the double nearest 1e23 takes its exponent", 1e23, "1e[1E]+023[16]"},
      {"the double nearest 1e-9 takes its exponent", 1e-9, "1e[1E]-009[16]"},
      {"mantissa rounding to 10 keeps its exponent", 9.9999999999999e20, "10e[1E]+020[16]"},
      {"negative mantissa rounding to 10", -9.99999999999996e-10, "-10e[1E]-010[16]"},
      {"largest double", -1.7976931348623157e308, "-1.797693134862e[1E]+308[16]"},
      {"zero", 0, "0"},
  };
  for (const ValueRow& row : rows) {
    FormatDecimal(text, row.value);
    EXPECT_EQ(std::string(text), Markup(row.expected)) << row.name;
  }
}

TEST_F(DecimalFormats, FixedScientificEngineering) {
  using Formatter = void (*)(FormatText&, double, std::uint32_t);
  struct Row {
    DecimalsRow data;
    Formatter format;
  };
  // Fixed rounds to the count and keeps the sign of a rounded negative zero, so -0.001 to 2 places
  // gives "-0.00". At 3e15 it falls back to Scientific with State's 3 decimals, not the row's 2. A
  // count of 4000000000 is cut to 12 places.
  const Row rows[] = {
      {{"fixed rounds", 1234.5678, 2, "1234.57"}, FormatFixed},
      {{"fixed keeps the sign of a rounded zero", -0.001, 2, "-0.00"}, FormatFixed},
      {{"fixed 0 decimals", 2.75, 0, "3"}, FormatFixed},
      {{"fixed 12", 1.0 / 3.0, 12, "0.333333333333"}, FormatFixed},
      {{"fixed falls back with the program's decimals", 3e15, 2, "3.000e[1E]+015[16]"}, FormatFixed},
      {{"fixed with a damaged count shows at most 12", 1.5, 4000000000u, "1.500000000000"}, FormatFixed},
      {{"sci", 1234.5678, 4, "1.2346e[1E]+003[16]"}, FormatScientific},
      {{"sci negative", -0.5, 4, "-5.0000e[1E]-001[16]"}, FormatScientific},
      {{"sci zero", 0, 4, "0.0000e[1E]+000[16]"}, FormatScientific},
      {{"sci mantissa rounds to 10", 9.99999, 4, "10.0000e[1E]+000[16]"}, FormatScientific},
      {{"sci of the double nearest 1e23", 1e23, 3, "1.000e[1E]+023[16]"}, FormatScientific},
      {{"sci two-digit exponent", 1e-10, 3, "1.000e[1E]-010[16]"}, FormatScientific},
      {{"sci subnormal", 4.9406564584124654e-324, 3, "4.941e[1E]-324[16]"}, FormatScientific},
      {{"eng", 12345.678, 4, "12.3457e[1E]+003[16]"}, FormatEngineering},
      {{"eng negative", -0.5, 4, "-500.0000e[1E]-003[16]"}, FormatEngineering},
      {{"eng 1e-8", 1e-8, 4, "10.0000e[1E]-009[16]"}, FormatEngineering},
      {{"eng 0.001", 0.001, 2, "1.00e[1E]-003[16]"}, FormatEngineering},
      {{"eng mantissa rounds to 1000", 999.9999, 2, "1000.00e[1E]+000[16]"}, FormatEngineering},
      {{"eng zero", 0, 4, "0.0000e[1E]+000[16]"}, FormatEngineering},
  };
  for (const Row& row : rows) {
    row.format(text, row.data.value, row.data.decimals);
    EXPECT_EQ(std::string(text), Markup(row.data.expected)) << row.data.name;
  }
}

TEST_F(DecimalFormats, CommaAndCurrency) {
  // Comma groups only the integer digits by threes, keeps the sign outside the groups and leaves
  // exponent forms as Decimal writes them.
  const ValueRow comma[] = {
      {"groups", 1234567.891, "1,234,567.891"},
      {"sign stays outside the groups", -1234.5, "-1,234.5"},
      {"three digits after a sign", -123, "-123"},
      {"exponent form untouched", 1.5e20, "1.5e[1E]+020[16]"},
      {"mantissa rounding to 10 keeps its exponent", 9.9999999999999e20, "10e[1E]+020[16]"},
      {"fifteen integer digits grouped", 999999999999999, "999,999,999,999,999"},
  };
  for (const ValueRow& row : comma) {
    FormatComma(text, row.value);
    EXPECT_EQ(std::string(text), Markup(row.expected)) << row.name;
  }
  // Currency rounds to cents, puts "$" first and wraps negatives in parentheses. Its fallback at
  // 2e15 is Scientific with State's 3 decimals behind the "$".
  const ValueRow currency[] = {
      {"rounds to cents", 1234.5678, "$1,234.57"},
      {"negative in parentheses", -0.5, "($0.50)"},
      {"zero", 0, "$0.00"},
      {"negative grouped", -1234567.891, "($1,234,567.89)"},
      {"negative just over a group", -1234.5, "($1,234.50)"},
      {"falls back with the program's decimals", 2e15, "$2.000e[1E]+015[16]"},
  };
  for (const ValueRow& row : currency) {
    FormatCurrency(text, row.value);
    EXPECT_EQ(std::string(text), Markup(row.expected)) << row.name;
  }
}

TEST_F(DecimalFormats, LeftPadFillsToTheWidth) {
  // Seeds a three-character text to pad.
  std::snprintf(text, sizeof text, "4D2");
  LeftPad(text, '0', 8);
  EXPECT_STREQ(text, "000004D2");
  // A text already at the width is left as it is.
  LeftPad(text, '0', 8);
  EXPECT_STREQ(text, "000004D2");
}

// A text wider than the width ends the program with code 1 instead of being cut. A width of
// FormatBufferSize ends it too, even for this nine-character text.
TEST(LeftPadDeathTest, TextLongerThanWidthEndsTheProgram) {
  FormatText text = "123456789";
  EXPECT_EXIT(LeftPad(text, '0', 8), ::testing::ExitedWithCode(1), "LeftPad\\([0-9]+\\):  String too large");
  EXPECT_EXIT(LeftPad(text, '0', FormatBufferSize), ::testing::ExitedWithCode(1), "String too large");
}

}  // namespace
