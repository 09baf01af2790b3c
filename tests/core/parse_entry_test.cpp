// Reading the entry by entry mode, and the two number conversions underneath.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/parsing.h"
#include "core/state.h"
#include "keys.h"

using namespace keys;

namespace {

// One typed-entry case. The keys are pressed in the given entry mode and then completed with Eq;
// the value is either the number the entry must read as or EmptyValue for a rejected entry.
struct ParseRow {
  const char* name;
  EntryMode mode;
  KeySequence keys;  // typed, then completed with =
  double value;      // EmptyValue: "error" with the computation message
};

// Worked rows: "time 1:30:36" is 1 + 30/60 + 36/3600 = 1.51; "feet 5'6 1/2" is 5 + 6.5/12. "3 0/0"
// reads as 3 but "3 1/0" is an error. A minus before a zero whole part is lost, so -0:30 gives
// +0.5. Hex -1 wraps to 2^32 − 1, and nine hex digits need 33 bits and fail.
const ParseRow ParseRows[] = {
    {"3 1/2", EntryDecimal, {K3, Sep, K1, Sep, K2}, 3.5},
    {"-3 1/2", EntryDecimal, {Minus, K3, Sep, K1, Sep, K2}, -3.5},
    {"fraction alone 1/2", EntryDecimal, {Sep, K1, Sep, K2}, 0.5},
    {"3 0/0", EntryDecimal, {K3, Sep, K0, Sep, K0}, 3.0},
    {"3 1/0", EntryDecimal, {K3, Sep, K1, Sep, K0}, EmptyValue},
    {"3 1/ (no denominator)", EntryDecimal, {K3, Sep, K1, Sep}, EmptyValue},
    {"1 e (no exponent)", EntryDecimal, {K1, EE}, EmptyValue},
    {"1e400 overflows", EntryDecimal, {K1, EE, K4, K0, K0}, EmptyValue},
    {"1e-400 underflows to 0", EntryDecimal, {K1, EE, Minus, K4, K0, K0}, 0.0},
    {"2.5e3", EntryDecimal, {K2, Dot, K5, EE, K3}, 2500.0},
    {"time 1:30", EntryTime, {K1, Sep, K3, K0}, 1.5},
    {"time 1:30:36", EntryTime, {K1, Sep, K3, K0, Sep, K3, K6}, 1.51},
    {"time -1:30", EntryTime, {Minus, K1, Sep, K3, K0}, -1.5},
    {"time -0:30 is positive", EntryTime, {Minus, K0, Sep, K3, K0}, 0.5},
    {"angle 45 30'", EntryAngle, {K4, K5, Sep, K3, K0, Sep}, 45.5},
    {"angle 45 30' 36", EntryAngle, {K4, K5, Sep, K3, K0, Sep, K3, K6}, 45.51},
    {"feet 5'6", EntryFeetInches, {K5, Sep, K6}, 5.5},
    {"feet 5'6 1/2", EntryFeetInches, {K5, Sep, K6, Sep, K1, Sep, K2}, 5.5 + 0.5 / 12},
    {"feet -5'6", EntryFeetInches, {Minus, K5, Sep, K6}, -5.5},
    {"feet 0'6", EntryFeetInches, {K0, Sep, K6}, 0.5},
    {"feet 5'6 1/0", EntryFeetInches, {K5, Sep, K6, Sep, K1, Sep, K0}, EmptyValue},
    {"hex FFFFFFFF", EntryHexadecimal, {KF, KF, KF, KF, KF, KF, KF, KF}, 4294967295.0},
    {"hex 100000000", EntryHexadecimal, {K1, K0, K0, K0, K0, K0, K0, K0, K0}, EmptyValue},
    {"hex -1 wraps", EntryHexadecimal, {Minus, K1}, 4294967295.0},
    {"binary 101", EntryBinary, {K1, K0, K1}, 5.0},
    {"octal 777", EntryOctal, {K7, K7, K7}, 511.0},
};

TEST(ParseEntry, TypedEntriesByMode) {
  for (const ParseRow& row : ParseRows) {
    SCOPED_TRACE(row.name);
    // Each row starts from a fresh state in its own mode, so nothing typed in one row carries into
    // the next.
    StartRow(row.mode);
    RunSequence(row.keys);
    // Eq completes the entry, and that is when the typed text is read and any error is reported.
    RunCommand(Eq);
    if (row.value == EmptyValue) {
      EXPECT_EQ(State.CurrentValue, EmptyValue);
      EXPECT_EQ(EntryText(), "error");
      EXPECT_EQ(StatusText(), ComputationError);
    } else {
      // The tolerance is relative, 1e-12 × |value|, so a row expecting 0.0 (the underflow row)
      // must match exactly.
      EXPECT_NEAR(State.CurrentValue, row.value, 1e-12 * std::fabs(row.value));
      EXPECT_EQ(StatusText(), "");
    }
  }
}

// 4, +, -, = : the minus is the sign of a number never typed. It is not parsed, so equals
// finds no operand after the add and drops it.
TEST(ParseEntry, LoneSignIsNotParsed) {
  StartRow();
  RunSequence({K4, Plus, Minus, Eq});
  EXPECT_EQ(StatusText(), "");
  EXPECT_EQ(State.CurrentValue, 4.0);
  EXPECT_EQ(EntryText(), "4");
  // A zero depth shows the dropped add left no pending operation behind.
  EXPECT_EQ(State.StackDepth, 0);
}

// A text to read as an unsigned 32-bit number in the given radix, with EmptyValue where it must be
// rejected.
struct UnsignedRow {
  const char* text;
  int radix;
  double value;
};

TEST(ParseEntry, UnsignedNumbersHaveThirtyTwoBits) {
  // Leading space is accepted but trailing space is not. "0x" is taken only in radix 16, so "0x1"
  // in radix 8 fails, and "0x" alone fails. A minus negates modulo 2^32: "-FFFFFFFF" gives 2^32 −
  // 0xFFFFFFFF = 1. "-100000000" is out of range before negation. "+17" in octal is 15, and "12"
  // in radix 2 fails on the digit 2.
  const UnsignedRow rows[] = {
      {" 1f", 16, 31.0},           {"0x1F", 16, 31.0},           {"+17", 8, 15.0},
      {"-1", 16, 4294967295.0},    {"-FFFFFFFF", 16, 1.0},       {"FFFFFFFF", 16, 4294967295.0},
      {"100000000", 16, EmptyValue}, {"-100000000", 16, EmptyValue},
      {"12", 2, EmptyValue},       {"1F ", 16, EmptyValue},      {"", 16, EmptyValue},
      {"-", 16, EmptyValue},       {"0x", 16, EmptyValue},       {"0x1", 8, EmptyValue},
  };
  for (const UnsignedRow& row : rows) {
    SCOPED_TRACE(std::string("\"") + row.text + "\" radix " + std::to_string(row.radix));
    // An exact comparison is enough here, since every expected value is a whole number or
    // EmptyValue.
    EXPECT_EQ(ParseUnsignedNumber(row.text, row.radix), row.value);
  }
}

// ParseDecimalNumber reports its end the way strtod does. For "2.5x" it stops at the x, three
// characters in.
TEST(ParseEntry, DecimalNumberStopsWhereStrtodStops) {
  const char* end = nullptr;
  const char* text = "2.5x";
  EXPECT_EQ(ParseDecimalNumber(text, &end), 2.5);
  EXPECT_EQ(end, text + 3);

  const char* none = ":30";
  // When there is no number at all, it returns 0 and leaves end at the start. The end pointer, not
  // the value, tells a missing number from a typed zero.
  EXPECT_EQ(ParseDecimalNumber(none, &end), 0.0);
  EXPECT_EQ(end, none);

  // Overflow in either sign returns EmptyValue rather than an infinity.
  EXPECT_EQ(ParseDecimalNumber("1e400", nullptr), EmptyValue);
  EXPECT_EQ(ParseDecimalNumber("-1e400", nullptr), EmptyValue);
  EXPECT_GT(ParseDecimalNumber("1e-310", nullptr), 0.0);  // a subnormal stays
}

// Pasted text is read like typed text; the forms typing cannot produce matter here.
struct PasteRow {
  const char* name;
  EntryMode mode;
  const char* text;
  double value;
};

// Each mode reads pasted text by its own rules: "1:30" is a value in Time and Angle but an error
// in Decimal, and "1F" is read only in Hexadecimal. An overflowing part anywhere in the text
// rejects it, and NaN or infinity text is refused.
TEST(ParseEntry, PastedTextByMode) {
  const PasteRow rows[] = {
      {"1:30 in Time", EntryTime, "1:30", 1.5},
      {"1:30 in Angle", EntryAngle, "1:30", 1.5},
      {"1:30 in Decimal", EntryDecimal, "1:30", EmptyValue},
      {"1F in Hexadecimal", EntryHexadecimal, "1F", 31.0},
      {"1F in Decimal", EntryDecimal, "1F", EmptyValue},
      {"overflowing minutes", EntryTime, "1:1e400", EmptyValue},
      {"overflowing numerator", EntryDecimal, "3\xc2\xb7" "1e400/2", EmptyValue},
      {"NaN with a payload", EntryDecimal, "nan(7)", EmptyValue},
      {"infinity", EntryDecimal, "-inf", EmptyValue},
  };
  for (const PasteRow& row : rows) {
    SCOPED_TRACE(row.name);
    StartRow(row.mode);
    // This is an assert because if the fake clipboard refused the text, the paste would check
    // stale content.
    ASSERT_TRUE(Fake().SetClipboardText(row.text));
    RunCommand(CmdPaste);
    if (row.value == EmptyValue) {
      EXPECT_EQ(State.CurrentValue, EmptyValue);
      EXPECT_EQ(EntryText(), "error");
    } else {
      // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place.
      EXPECT_DOUBLE_EQ(State.CurrentValue, row.value);
    }
  }
}

}  // namespace
