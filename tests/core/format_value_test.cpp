// FormatValue: dispatch over the display modes, the shared rules, and the C locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "core/state.h"
#include "core/format.h"
#include "markup.h"
#include "core_fixture.h"
#include "core/fields.h"

namespace {

class FormatValueTest : public CalculatorTest {
 protected:
  // Show sets ResultShown to 1 because a blank entry formats to an empty text, as the parenthesis
  // test below shows. It returns the raw bytes of EntryField, so any marker bytes are included.
  std::string Show(double value, std::int32_t mode) {
    State.CurrentValue = value;
    State.ResultShown = 1;
    State.Settings.DisplayMode = mode;
    FormatValue();
    return EntryText();
  }
};

TEST_F(FormatValueTest, EveryDisplayModeOfOneValue) {
  struct Row {
    std::int32_t mode;
    const char* expected;
  };
  const Row rows[] = {
      {DisplayDecimal, "1234.5678"},
      {DisplayFixed, "1234.568"},
      {DisplayScientific, "1.235e[1E]+003[16]"},
      {DisplayEngineering, "1.235e[1E]+003[16]"},
      {DisplayComma, "1,234.5678"},
      {DisplayCurrency, "$1,234.57"},
      {DisplayTime, "1234:34:04"},
      {DisplayAngle, "1234[F8]34'04[22]"},
      {DisplayFeetInches, "1234' 6[FA][1E]13[16]/[1F]16[16][22]"},
      {DisplayFraction, "1234[FA][1E]67[16]/[1F]118[16]"},
      {DisplayBinary, "10011010010"},
      {DisplayPaddedBinary, "00000000000000000000010011010010"},
      {DisplayOctal, "2322"},
      {DisplayPaddedOctal, "00000002322"},
      {DisplayHexadecimal, "4D2"},
      {DisplayPaddedHex, "000004D2"},
      {DisplaySegmentOffset, "0000:04D2"},
      {DisplayIeeeDouble, "40934A456D5CFAAD"},
      {DisplayModeCount, "?????"},
      {-1, "?????"},
  };
  for (const Row& row : rows) EXPECT_EQ(Show(1234.5678, row.mode), Markup(row.expected)) << row.mode;
}

TEST_F(FormatValueTest, PaddedFormsHaveTheirFullWidthForEveryPattern) {
  // The widths hold for negatives and for 1e300, which is far outside 32 bits. They are 32 binary
  // digits, 11 octal digits (33 bits' worth), 8 hex digits, and 4+1+4 characters for
  // segment:offset.
  for (double value : {0.0, 1.0, -1.0, 4294967295.0, 1e300}) {
    EXPECT_EQ(Show(value, DisplayPaddedBinary).size(), 32u) << value;
    EXPECT_EQ(Show(value, DisplayPaddedOctal).size(), 11u) << value;
    EXPECT_EQ(Show(value, DisplayPaddedHex).size(), 8u) << value;
    EXPECT_EQ(Show(value, DisplaySegmentOffset).size(), 9u) << value;
  }
}

TEST_F(FormatValueTest, NegativeZeroShowsAndStaysPositive) {
  // Formatting also clears the sign of a negative zero in CurrentValue. That is why the IEEE
  // pattern shows no sign bit and Currency shows no minus.
  EXPECT_EQ(Show(-0.0, DisplayDecimal), "0");
  EXPECT_FALSE(std::signbit(State.CurrentValue));
  EXPECT_EQ(Show(-0.0, DisplayIeeeDouble), "0000000000000000");
  EXPECT_EQ(Show(-0.0, DisplayCurrency), "$0.00");
}

TEST_F(FormatValueTest, NoNumberShowsErrorInEveryMode) {
  // The error text appears even in DisplayModeCount, so both EmptyValue and NaN are caught before
  // the mode is looked up.
  for (std::int32_t mode : {std::int32_t{DisplayDecimal}, std::int32_t{DisplayBinary}, std::int32_t{DisplayIeeeDouble}, DisplayModeCount}) {
    EXPECT_EQ(Show(EmptyValue, mode), "error") << mode;
    EXPECT_EQ(Show(std::nan(""), mode), "error") << mode;
  }
}

TEST_F(FormatValueTest, BlankEntryStillRefreshesTheParenthesisCount) {
  Show(5, DisplayDecimal);
  // With no shown result the entry is blank, but ParenField is still rewritten. A count of zero is
  // printed as "( 0 )", not left empty.
  State.ResultShown = 0;
  State.OpenParenCount = 12;
  FormatValue();
  EXPECT_EQ(EntryText(), "");
  EXPECT_EQ(FieldText(ParenField), "( 12 )");
  State.OpenParenCount = 0;
  FormatValue();
  EXPECT_EQ(FieldText(ParenField), "( 0 )");
}

TEST_F(FormatValueTest, NumbersIgnoreTheUserLocale) {
  // In this locale the decimal separator is a comma. Both texts are captured first, and the locale
  // is restored to "C" before the checks, so later tests run in the C locale.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "scripts/install-deps.sh installs de_DE.UTF-8";
  const std::string decimal = Show(1234.5, DisplayDecimal);
  const std::string fixed = Show(1234.5, DisplayFixed);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(decimal, "1234.5");
  EXPECT_EQ(fixed, "1234.500");
}

}  // namespace
