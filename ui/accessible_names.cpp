// Spoken names of the keypad and the display fields, one row per control.
#include "ui/accessible_names.h"

#include <iterator>
#include <string_view>

#include "core/commands.h"
#include "core/codepage437.h"
#include "core/display_markup.h"
#include "ui/control_text.h"
#include "ui/controls.h"

namespace {

struct AccessibleNameDef {
  std::uint16_t id;  // window identifier: a CommandId or a FieldId
  const char* name;  // UTF-8
};

constexpr AccessibleNameDef AccessibleNameTable[] = {
    {CmdEntryMode, "Next entry mode"},
    {CmdDisplayMode, "Next display mode"},
    {CmdAngleMode, "Next angle mode"},
    {CmdDecimals, "Number of decimals"},
    {CmdHelp, "Help"},
    {CmdClear, "Clear"},
    {CmdReset, "Reset"},
    {CmdStore, "Store"},
    {CmdRecall, "Recall"},
    {CmdCopy, "Copy"},
    {CmdPaste, "Paste"},
    {CmdUser1, "User 1"},
    {CmdUser2, "User 2"},
    {CmdDigit0, "Digit 0"},
    {CmdDigit1, "Digit 1"},
    {CmdDigit2, "Digit 2"},
    {CmdDigit3, "Digit 3"},
    {CmdDigit4, "Digit 4"},
    {CmdDigit5, "Digit 5"},
    {CmdDigit6, "Digit 6"},
    {CmdDigit7, "Digit 7"},
    {CmdDigit8, "Digit 8"},
    {CmdDigit9, "Digit 9"},
    {CmdDigitA, "Digit A"},
    {CmdDigitB, "Digit B"},
    {CmdDigitC, "Digit C"},
    {CmdDigitD, "Digit D"},
    {CmdDigitE, "Digit E"},
    {CmdDigitF, "Digit F"},
    {CmdDecimalPoint, "Decimal point"},
    {CmdSeparator, "Separator"},
    {CmdBackspace, "Backspace"},
    {CmdPi, "Pi"},
    {CmdExponent, "Exponent"},
    {CmdPercent, "Percent"},
    {CmdOpenParen, "Open parenthesis"},
    {CmdCloseParen, "Close parenthesis"},
    {CmdMultiply, "Multiply"},
    {CmdDivide, "Divide"},
    {CmdPlus, "Plus"},
    {CmdMinus, "Minus"},
    {CmdChangeSign, "Change sign"},
    {CmdEquals, "Equals"},
    {CmdAnd, "And"},
    {CmdOr, "Or"},
    {CmdNot, "Not"},
    {CmdNand, "Nand"},
    {CmdNor, "Nor"},
    {CmdXor, "Xor"},
    {CmdReciprocal, "Reciprocal"},
    {CmdSquare, "Square"},
    {CmdSquareRoot, "Square root"},
    {CmdIntegerPart, "Integer part"},
    {CmdFractionalPart, "Fractional part"},
    {CmdModulo, "Modulo"},
    {CmdCommonLog, "Common logarithm"},
    {CmdNaturalLog, "Natural logarithm"},
    {CmdPower, "Power"},
    {CmdPowerOfTen, "Ten to the power"},
    {CmdExponential, "E to the power"},
    {CmdRoot, "Root"},
    {CmdSine, "Sine"},
    {CmdCosine, "Cosine"},
    {CmdTangent, "Tangent"},
    {CmdArcSine, "Arc sine"},
    {CmdArcCosine, "Arc cosine"},
    {CmdArcTangent, "Arc tangent"},

    {EntryField, "Display"},
    {ParenField, "Open parentheses"},
    {StatusField, "Status"},
    {EntryModeField, "Entry mode"},
    {DisplayModeField, "Display mode"},
    {AngleModeField, "Angle mode"},
};
static_assert(std::size(AccessibleNameTable) == ButtonCount + FieldCount,
              "one spoken name for every button and every field");


bool IsField(std::uint16_t id) {
  for (const FieldDef& f : FieldTable) {
    if (f.id == id) return true;
  }
  return false;
}

}  // namespace

const char* AccessibleName(std::uint16_t id) {
  id = static_cast<std::uint16_t>(id & ~ReverseBit);
  for (const AccessibleNameDef& row : AccessibleNameTable) {
    if (row.id == id) return row.name;
  }
  return nullptr;
}

plat::AccessibleDescription DescribeControl(plat::Hwnd window) {
  if (!window || plat::QueryParent(window) != FrameWindow || !FrameWindow) return {};
  const std::uint16_t id = plat::QueryWindowId(window);
  const char* name = AccessibleName(id);
  if (!name) return {};
  if (!IsField(id)) return {plat::AccessibleRole::Button, name};
  const auto role = id == EntryField ? plat::AccessibleRole::DisplayText : plat::AccessibleRole::Label;
  return {role, name};
}

std::string AccessibleControlText(plat::Hwnd window) {
  std::string bytes = ControlText(window);
  std::string plain;
  plain.reserve(bytes.size());
  for (char c : bytes) {
    if (!IsMarkupByte(c)) plain += c;
  }
  return Cp437ToUtf8(plain);
}

void InstallAccessibleNames() { plat::InstallAccessibility(DescribeControl, AccessibleControlText); }
