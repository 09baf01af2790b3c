// Typing numbers: the raw entry text (markup bytes included) and the status line after each
// key sequence, with refusals beside the accepted keys.
#include <gtest/gtest.h>

#include <string>

#include "core/operator_codes.h"
#include "core/state.h"
#include "keys.h"

using namespace keys;

namespace {

// One key sequence typed from a fresh calculator. entry holds the raw EntryField bytes, marker
// bytes included, and status is the status line after the last key.
struct EntryRow {
  const char* name;
  EntryMode mode;
  KeySequence keys;
  std::string entry;
  std::string status;
};

// Literals are split, as in "\xf8" "30", because a hex escape would otherwise swallow the hex
// digits that follow it. A refused key sets the status and leaves the entry as it was. A surplus
// separator in Decimal is dropped with no message.
const EntryRow EntryRows[] = {
    {"1 EE - 5", EntryDecimal, {K1, EE, Minus, K5}, "1e\x1e-5", ""},
    {"1 EE 5 back: minus is the exponent sign again", EntryDecimal, {K1, EE, K5, Back, Minus}, "1e\x1e-", ""},
    {"1 EE 5 back back: EE again", EntryDecimal, {K1, EE, K5, Back, Back, EE}, "1e\x1e", ""},
    {". 5 needs no digit before", EntryDecimal, {Dot, K5}, ".5", ""},
    {"minus after Reset is a sign", EntryDecimal, {Minus, K5}, "-5", ""},
    {"plus after Reset is a sign", EntryDecimal, {Plus, K5}, "+5", ""},
    {"second sign is an operator", EntryDecimal, {Minus, Minus}, "-", "Operand must be entered"},
    {"decimal fraction 3 1/4", EntryDecimal, {K3, Sep, K1, Sep, K4}, "3\xfa\x1e" "1\x16/\x1f" "4", ""},
    {"third separator in Decimal is ignored", EntryDecimal, {K3, Sep, Sep, Sep}, "3\xfa\x1e\x16/\x1f", ""},
    {"back removes the whole fraction bar", EntryDecimal, {K3, Sep, K1, Sep, Back, Sep, K4},
     "3\xfa\x1e" "1\x16/\x1f" "4", ""},
    {"back removes the fraction start", EntryDecimal, {K3, Sep, Back, Dot}, "3.", ""},
    {"time 1:30:15, third colon ignored", EntryTime, {K1, Sep, K3, K0, Sep, K1, K5, Sep}, "1:30:15", ""},
    {"angle 45 30' 15", EntryAngle, {K4, K5, Sep, K3, K0, Sep, K1, K5}, "45\xf8" "30'15", ""},
    {"feet-inches 5'6 1/2", EntryFeetInches, {K5, Sep, K6, Sep, K1, Sep, K2}, "5'6\xfa\x1e" "1\x16/\x1f" "2", ""},
    {"hexadecimal takes every digit", EntryHexadecimal, {KA, KB, KC, KD, KE, KF, K0, K9}, "ABCDEF09", ""},
    {"hex A B back", EntryHexadecimal, {KA, KB, Back}, "A", ""},
    {"back on an empty field", EntryDecimal, {Back}, "", ""},
    {"back on a shown result clears it", EntryDecimal, {K5, Plus, Back}, "", ""},

    {"2 in Binary", EntryBinary, {K1, K0, K2}, "10", "Invalid digit"},
    {"8 in Octal", EntryOctal, {K7, K8}, "7", "Invalid digit"},
    {"A in Decimal", EntryDecimal, {K1, KA}, "1", "Invalid digit"},
    {"A in Time", EntryTime, {KA}, "", "Invalid digit"},
    {"EE in Time", EntryTime, {K1, EE}, "1", "Exponent only valid in decimal entry mode"},
    {"EE first", EntryDecimal, {Minus, EE}, "-", "Exponent must be preceded by a number"},
    {"EE twice", EntryDecimal, {K1, EE, EE}, "1e\x1e", "Exponent has already been entered"},
    {"EE in a fraction", EntryDecimal, {K1, Sep, K2, EE}, "1\xfa\x1e" "2", "Exponent not valid for fractional entry"},
    {"point in Hexadecimal", EntryHexadecimal, {KA, Dot}, "A", "Decimal point not valid in this mode"},
    {"point in the exponent", EntryDecimal, {K1, EE, K2, Dot}, "1e\x1e" "2", "Decimal point not allowed in exponent"},
    {"second point", EntryDecimal, {K1, Dot, K2, Dot}, "1.2", "Decimal point already entered"},
    {"point in the minutes", EntryTime, {K1, Sep, K3, K0, Dot}, "1:30", "Decimal point not valid for fractional entry"},
    {"separator in Octal", EntryOctal, {K1, Sep}, "1", "Not valid in this entry mode"},
};

TEST(NumberEntry, KeySequences) {
  for (const EntryRow& row : EntryRows) {
    SCOPED_TRACE(row.name);
    // StartRow resets the whole calculator, so rows never share state. SCOPED_TRACE adds the row
    // name to any failure.
    StartRow(row.mode);
    RunSequence(row.keys);
    EXPECT_EQ(EntryText(), row.entry);
    EXPECT_EQ(StatusText(), row.status);
  }
}

class EntryTest : public CalculatorTest {};

TEST_F(EntryTest, ExponentSignThenMinusSubtracts) {
  // After 1e-5 is typed the exponent already has its sign, so the second minus ends the entry.
  // 1e-5 and a subtract are pushed, leaving depth 1.
  RunSequence({K1, EE, Minus, K5, Minus});
  ASSERT_EQ(State.StackDepth, 1);
  EXPECT_EQ(State.OperatorStack[0], OpSubtract);
  EXPECT_DOUBLE_EQ(State.OperandStack[0], 1e-5);
}

TEST_F(EntryTest, HexBackspaceKeepsTheDigitForTheOperator) {
  State.Settings.EntryMode = EntryHexadecimal;
  // Backspace leaves "A", so Plus pushes 10, not 0xAB.
  RunSequence({KA, KB, Back, Plus});
  EXPECT_DOUBLE_EQ(State.OperandStack[0], 10.0);
}

// The entry never grows past the 128 characters EntryField holds: the key that would pass
// it is refused with a message and the entry stays as it was.
TEST_F(EntryTest, EntryStopsAtTheFieldCapacity) {
  for (int i = 0; i < 128; ++i) RunCommand(K1);
  const std::string full(128, '1');
  EXPECT_EQ(EntryText(), full);
  EXPECT_EQ(StatusText(), "");

  RunCommand(K2);
  EXPECT_EQ(EntryText(), full);
  EXPECT_EQ(StatusText(), "Entry is too long");

  RunCommand(Back);
  // An exponent adds the 'e' and a marker byte. With one place left the whole key is refused:
  // nothing is added and ExponentEntered stays 0.
  RunCommand(EE);  // two bytes where one is left
  EXPECT_EQ(EntryText(), std::string(127, '1'));
  EXPECT_EQ(StatusText(), "Entry is too long");
  EXPECT_EQ(State.ExponentEntered, 0);
}

TEST_F(EntryTest, PasteLongerThanTheEntryIsRefused) {
  // A 129-character paste is refused whole. The value stays 0 instead of being cut to 128 digits.
  ASSERT_TRUE(Fake().SetClipboardText(std::string(129, '7')));
  RunCommand(CmdPaste);
  EXPECT_EQ(EntryText(), "");
  EXPECT_EQ(StatusText(), "Entry is too long");
  EXPECT_EQ(State.CurrentValue, 0.0);

  ASSERT_TRUE(Fake().SetClipboardText(std::string(128, '7')));
  RunCommand(CmdPaste);
  EXPECT_EQ(StatusText(), "");
  // Exactly 128 sevens are accepted and read as 7.77... times 10^127: one digit before the point
  // and 127 after it.
  EXPECT_DOUBLE_EQ(State.CurrentValue, 7.7777777777777777e127);
}

}  // namespace
