// The keypad and the display fields as data: one row per control with everything the window
// needs of it (command or field, label, colour group, grid cell, spoken name). One loop builds
// the controls from these tables (CreateFrameWindow), another places them (ComputeLayout), and
// the accessible names are read from the same rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/commands.h"
#include "core/fields.h"

// ControlFlags bits of a button besides the calculator's marks (FlagOperation = 2 and
// FlagRegister = 4, see core/fields.h): the press and the colour category.
enum ControlFlag : std::uint32_t {
  FlagPressed = 1,
  FlagDigit = 8,
  FlagHexDigit = 16,
  FlagLogical = 32,
  FlagOperator = 64,
  FlagTrig = 128,
  FlagPower = 256,
  FlagMisc = 512,
  FlagMode = 1024,
  FlagSpecial = 2048,
};

// Field options: alignment and the number display's look.
enum FieldOption : std::uint32_t {
  CenteredText = 0x00000001,
  RightAlignedText = 0x00000002,
  NumberDisplay = 0x10000000,
  TallText = 0x20000000,
};

// A control's cell on the face's grid of nine columns: its row (0, the status row, at the
// bottom), its first column and how many columns it spans.
struct GridCell {
  std::uint8_t row;
  std::uint8_t column;
  std::uint8_t span;
};

struct ButtonDef {
  CommandId command;
  const char* label;       // code page 437 bytes, may hold display markup
  std::uint32_t category;  // one ControlFlag category bit
  GridCell cell;
  const char* spokenName;  // UTF-8, for assistive technology
};

struct FieldDef {
  FieldId id;
  std::uint32_t cells;     // character cells across
  std::uint32_t capacity;  // characters, terminator not counted
  std::uint32_t options;   // FieldOption bits
  GridCell cell;
  const char* spokenName;
};

constexpr std::size_t ButtonCount = CommandCount;

// The capacities are the calculator's (core/fields.h): a field holds every text it is given.
inline constexpr FieldDef FieldTable[] = {
    {EntryField, 18, FieldCapacity(EntryField), RightAlignedText | TallText | NumberDisplay, {9, 0, 8}, "Display"},
    {ParenField, 3, FieldCapacity(ParenField), CenteredText, {9, 8, 1}, "Open parentheses"},
    {StatusField, 24, FieldCapacity(StatusField), 0, {0, 0, 9}, "Status"},
    {EntryModeField, 7, FieldCapacity(EntryModeField), 0, {8, 1, 2}, "Entry mode"},
    {DisplayModeField, 7, FieldCapacity(DisplayModeField), 0, {8, 4, 2}, "Display mode"},
    {AngleModeField, 3, FieldCapacity(AngleModeField), 0, {8, 8, 1}, "Angle mode"},
};

// The keypad in the order the buttons are created (and so in the order of assistive
// technology's walk through them).
inline constexpr ButtonDef ButtonTable[] = {
    {CmdEntryMode, "Entry", FlagMode, {8, 0, 1}, "Next entry mode"},
    {CmdDisplayMode, "Disp", FlagMode, {8, 3, 1}, "Next display mode"},
    {CmdAngleMode, "Angle", FlagMode, {8, 7, 1}, "Next angle mode"},
    {CmdDecimals, ".xxxx", FlagMode, {8, 6, 1}, "Number of decimals"},
    {CmdHelp, "Help", FlagSpecial, {7, 0, 1}, "Help"},
    {CmdClear, "Clear", FlagSpecial, {7, 4, 1}, "Clear"},
    {CmdReset, "Reset", FlagSpecial, {7, 3, 1}, "Reset"},
    {CmdStore, "Store", FlagSpecial, {7, 1, 1}, "Store"},
    {CmdRecall, "Recall", FlagSpecial, {7, 2, 1}, "Recall"},
    {CmdCopy, "Copy", FlagSpecial, {7, 5, 1}, "Copy"},
    {CmdPaste, "Paste", FlagSpecial, {7, 6, 1}, "Paste"},
    {CmdUser1, "User1", FlagSpecial, {7, 7, 1}, "User 1"},
    {CmdUser2, "User2", FlagSpecial, {7, 8, 1}, "User 2"},
    {CmdDigitD, "D", FlagHexDigit, {6, 0, 1}, "Digit D"},
    {CmdDigitE, "E", FlagHexDigit, {6, 1, 1}, "Digit E"},
    {CmdDigitF, "F", FlagHexDigit, {6, 2, 1}, "Digit F"},
    {CmdDigitA, "A", FlagHexDigit, {5, 0, 1}, "Digit A"},
    {CmdDigitB, "B", FlagHexDigit, {5, 1, 1}, "Digit B"},
    {CmdDigitC, "C", FlagHexDigit, {5, 2, 1}, "Digit C"},
    {CmdDigit7, "7", FlagDigit, {4, 0, 1}, "Digit 7"},
    {CmdDigit8, "8", FlagDigit, {4, 1, 1}, "Digit 8"},
    {CmdDigit9, "9", FlagDigit, {4, 2, 1}, "Digit 9"},
    {CmdDigit4, "4", FlagDigit, {3, 0, 1}, "Digit 4"},
    {CmdDigit5, "5", FlagDigit, {3, 1, 1}, "Digit 5"},
    {CmdDigit6, "6", FlagDigit, {3, 2, 1}, "Digit 6"},
    {CmdDigit1, "1", FlagDigit, {2, 0, 1}, "Digit 1"},
    {CmdDigit2, "2", FlagDigit, {2, 1, 1}, "Digit 2"},
    {CmdDigit3, "3", FlagDigit, {2, 2, 1}, "Digit 3"},
    {CmdDigit0, "0", FlagDigit, {1, 0, 1}, "Digit 0"},
    {CmdDecimalPoint, ".", FlagDigit, {1, 1, 1}, "Decimal point"},
    {CmdSeparator, ",", FlagDigit, {1, 2, 1}, "Separator"},
    {CmdBackspace, "\x1b", FlagOperator, {6, 4, 1}, "Backspace"},
    {CmdPi, "\xe3", FlagOperator, {5, 4, 1}, "Pi"},
    {CmdExponent, "EE", FlagOperator, {6, 3, 1}, "Exponent"},
    {CmdPercent, "%", FlagOperator, {5, 3, 1}, "Percent"},
    {CmdOpenParen, "(", FlagOperator, {4, 3, 1}, "Open parenthesis"},
    {CmdCloseParen, ")", FlagOperator, {4, 4, 1}, "Close parenthesis"},
    {CmdMultiply, "x", FlagOperator, {3, 3, 1}, "Multiply"},
    {CmdDivide, "\xf6", FlagOperator, {3, 4, 1}, "Divide"},
    {CmdPlus, "+", FlagOperator, {2, 3, 1}, "Plus"},
    {CmdMinus, "\xc4", FlagOperator, {2, 4, 1}, "Minus"},
    {CmdChangeSign, "\xf1", FlagOperator, {1, 3, 1}, "Change sign"},
    {CmdEquals, "=", FlagOperator, {1, 4, 1}, "Equals"},
    {CmdAnd, "And", FlagLogical, {6, 8, 1}, "And"},
    {CmdOr, "Or", FlagLogical, {5, 8, 1}, "Or"},
    {CmdNot, "Not", FlagLogical, {1, 8, 1}, "Not"},
    {CmdNand, "Nand", FlagLogical, {3, 8, 1}, "Nand"},
    {CmdNor, "Nor", FlagLogical, {2, 8, 1}, "Nor"},
    {CmdXor, "Xor", FlagLogical, {4, 8, 1}, "Xor"},
    {CmdReciprocal, "1/x", FlagMisc, {1, 5, 1}, "Reciprocal"},
    {CmdSquare, "x\x1e" "2", FlagMisc, {1, 6, 1}, "Square"},
    {CmdSquareRoot, "sqrt", FlagMisc, {1, 7, 1}, "Square root"},
    {CmdIntegerPart, "int", FlagMisc, {2, 5, 1}, "Integer part"},
    {CmdFractionalPart, "frac", FlagMisc, {2, 6, 1}, "Fractional part"},
    {CmdModulo, "mod", FlagMisc, {2, 7, 1}, "Modulo"},
    {CmdCommonLog, "log", FlagPower, {4, 5, 1}, "Common logarithm"},
    {CmdNaturalLog, "ln", FlagPower, {4, 6, 1}, "Natural logarithm"},
    {CmdPower, "x\x1ey", FlagPower, {3, 7, 1}, "Power"},
    {CmdPowerOfTen, "10\x1ex", FlagPower, {3, 5, 1}, "Ten to the power"},
    {CmdExponential, "e\x1ex", FlagPower, {3, 6, 1}, "E to the power"},
    {CmdRoot, "x\x1e" "1/y", FlagPower, {4, 7, 1}, "Root"},
    {CmdSine, "sin", FlagTrig, {5, 5, 1}, "Sine"},
    {CmdCosine, "cos", FlagTrig, {5, 6, 1}, "Cosine"},
    {CmdTangent, "tan", FlagTrig, {5, 7, 1}, "Tangent"},
    {CmdArcSine, "sin\x1e-1", FlagTrig, {6, 5, 1}, "Arc sine"},
    {CmdArcCosine, "cos\x1e-1", FlagTrig, {6, 6, 1}, "Arc cosine"},
    {CmdArcTangent, "tan\x1e-1", FlagTrig, {6, 7, 1}, "Arc tangent"},
};

namespace keypad_checks {

constexpr bool EveryCommandOnce() {
  for (CommandId command : AllCommands) {
    int rows = 0;
    for (const ButtonDef& b : ButtonTable) rows += b.command == command ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}

constexpr bool EveryFieldOnce() {
  for (std::size_t i = 0; i < FieldCount; ++i) {
    int rows = 0;
    for (const FieldDef& f : FieldTable) rows += FieldIndex(f.id) == i ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}

// No two controls share a grid cell: each row of the grid is covered at most once per column.
constexpr bool CellsApart() {
  for (int row = 0; row < 10; ++row) {
    int used[9] = {};
    auto cover = [&](const GridCell& c) {
      if (c.row != row) return true;
      if (c.span < 1 || c.column + c.span > 9) return false;
      for (int k = c.column; k < c.column + c.span; ++k) {
        if (used[k]++) return false;
      }
      return true;
    };
    for (const ButtonDef& b : ButtonTable) {
      if (!cover(b.cell)) return false;
    }
    for (const FieldDef& f : FieldTable) {
      if (!cover(f.cell)) return false;
    }
  }
  return true;
}

}  // namespace keypad_checks

static_assert(std::size(ButtonTable) == ButtonCount, "one button per command");
static_assert(keypad_checks::EveryCommandOnce(), "every command of AllCommands has exactly one button");
static_assert(std::size(FieldTable) == FieldCount && keypad_checks::EveryFieldOnce(), "one row per field");
static_assert(keypad_checks::CellsApart(), "every control has a cell of its own on the 9 x 10 grid");
