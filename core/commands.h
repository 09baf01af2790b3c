// Every command identifier of the calculator, defined once. Buttons, accelerators, letter
// keys and tests all use these names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

using CommandId = std::uint16_t;

// Bit 15 asks a mode command to step backwards (right mouse button, Shift+F2..F4, "<").
constexpr CommandId ReverseBit = 0x8000;

// The high byte groups the commands: 0x20 digits and number entry, 0x21 calculator control, 0x22
// arithmetic and parentheses, 0x23 functions, 0x24 logic, 0x2F user commands. Every value stays
// below 0x8000, so setting ReverseBit never turns one command into another.
enum Command : CommandId {
  CmdDigit0 = 0x2000,  // digits 0..F are CmdDigit0 + value
  CmdDigit1, CmdDigit2, CmdDigit3, CmdDigit4, CmdDigit5, CmdDigit6, CmdDigit7, CmdDigit8,
  CmdDigit9, CmdDigitA, CmdDigitB, CmdDigitC, CmdDigitD, CmdDigitE, CmdDigitF,
  // Explicit values from here on keep each identifier fixed when a member is added or moved;
  // CmdExponent directly follows CmdDigitF (0x200F).
  CmdExponent = 0x2010,
  CmdDecimalPoint = 0x2011,
  CmdChangeSign = 0x2012,
  CmdPi = 0x2013,
  CmdSeparator = 0x2014,
  CmdPercent = 0x2015,

  CmdReset = 0x2100,
  CmdClear = 0x2101,
  CmdBackspace = 0x2102,
  CmdHelp = 0x2103,
  CmdStore = 0x2104,
  CmdRecall = 0x2105,
  CmdEntryMode = 0x2106,
  CmdDisplayMode = 0x2107,
  CmdAngleMode = 0x2108,
  CmdDecimals = 0x2109,
  CmdCopy = 0x210A,
  CmdPaste = 0x210B,

  CmdPlus = 0x2201,
  CmdMinus = 0x2202,
  CmdMultiply = 0x2203,
  CmdDivide = 0x2204,
  CmdEquals = 0x2205,
  CmdOpenParen = 0x2206,
  CmdCloseParen = 0x2207,

  CmdSine = 0x2301,
  CmdCosine = 0x2302,
  CmdTangent = 0x2303,
  CmdArcSine = 0x2304,
  CmdArcCosine = 0x2305,
  CmdArcTangent = 0x2306,
  CmdReciprocal = 0x2307,
  CmdSquare = 0x2308,
  CmdSquareRoot = 0x2309,
  CmdNaturalLog = 0x230A,
  CmdExponential = 0x230B,
  CmdCommonLog = 0x230C,
  CmdPowerOfTen = 0x230D,
  CmdPower = 0x230E,
  CmdRoot = 0x230F,
  CmdIntegerPart = 0x2310,
  CmdFractionalPart = 0x2311,
  CmdModulo = 0x2312,

  CmdAnd = 0x2401,
  CmdOr = 0x2402,
  CmdNot = 0x2403,
  CmdXor = 0x2404,
  CmdNand = 0x2405,
  CmdNor = 0x2406,

  CmdUser1 = 0x2F01,
  CmdUser2 = 0x2F02,
};

// DigitCommand and IsDigitCommand rely on the digits being one contiguous, ordered run.
static_assert(CmdDigitF == CmdDigit0 + 15, "the sixteen digits are one range");
static_assert(CmdDigit9 == CmdDigit0 + 9 && CmdDigitA == CmdDigit0 + 10, "0..9 then A..F");

// Every command a button carries, once: the sixteen digits, then the rest in table order.
inline constexpr CommandId AllCommands[] = {
    CmdDigit0, CmdDigit1, CmdDigit2, CmdDigit3, CmdDigit4, CmdDigit5, CmdDigit6, CmdDigit7,
    CmdDigit8, CmdDigit9, CmdDigitA, CmdDigitB, CmdDigitC, CmdDigitD, CmdDigitE, CmdDigitF,
    CmdExponent, CmdDecimalPoint, CmdChangeSign, CmdPi, CmdSeparator, CmdPercent,
    CmdReset, CmdClear, CmdBackspace, CmdHelp, CmdStore, CmdRecall, CmdEntryMode, CmdDisplayMode,
    CmdAngleMode, CmdDecimals, CmdCopy, CmdPaste,
    CmdPlus, CmdMinus, CmdMultiply, CmdDivide, CmdEquals, CmdOpenParen, CmdCloseParen,
    CmdSine, CmdCosine, CmdTangent, CmdArcSine, CmdArcCosine, CmdArcTangent, CmdReciprocal,
    CmdSquare, CmdSquareRoot, CmdNaturalLog, CmdExponential, CmdCommonLog, CmdPowerOfTen,
    CmdPower, CmdRoot, CmdIntegerPart, CmdFractionalPart, CmdModulo,
    CmdAnd, CmdOr, CmdNot, CmdXor, CmdNand, CmdNor,
    CmdUser1, CmdUser2,
};
// The count is checked rather than the members, so a new enumerator must be added to AllCommands
// and to the expected count together.
inline constexpr std::size_t CommandCount = std::size(AllCommands);
// 16 digits + 6 entry + 12 control + 7 arithmetic + 18 functions + 6 logic + 2 user = 67.
static_assert(CommandCount == 67, "one entry per command of the enumeration above");

// Compares every pair at compile time: 67 × 66 / 2 = 2211 comparisons, with no runtime cost.
constexpr bool CommandsListedOnce() {
  for (std::size_t i = 0; i < CommandCount; ++i) {
    for (std::size_t j = i + 1; j < CommandCount; ++j) {
      if (AllCommands[i] == AllCommands[j]) return false;
    }
  }
  return true;
}
static_assert(CommandsListedOnce(), "no command twice in AllCommands");

// A reversed digit (bit 15 set) fails this test.
constexpr bool IsDigitCommand(CommandId c) { return c >= CmdDigit0 && c <= CmdDigitF; }
// 12 gives 0x200C, CmdDigitC; a value outside 0..15 gives an identifier that is not a digit.
constexpr CommandId DigitCommand(int value) { return static_cast<CommandId>(CmdDigit0 + value); }
// CmdDisplayMode 0x2107 becomes 0xA107; masking off ReverseBit recovers the command, and reversing
// twice changes nothing.
constexpr CommandId Reversed(CommandId c) { return static_cast<CommandId>(c | ReverseBit); }
