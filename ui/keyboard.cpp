// The accelerator table and the letter keys.
#include "ui/keyboard.h"

#include <iterator>

namespace {

using plat::AccelAlt;
using plat::AccelCtrl;
using plat::AccelEntry;
using plat::AccelKind;
using plat::AccelNone;
using plat::AccelShift;
using plat::VirtualKey;

constexpr AccelEntry Scan(plat::ScanCode code, CommandId command) {
  return {AccelKind::ScanCode, AccelNone, code, command};
}
constexpr AccelEntry Key(VirtualKey key, std::uint8_t modifiers, CommandId command) {
  return {AccelKind::VirtualKey, modifiers, static_cast<std::uint32_t>(key), command};
}
constexpr AccelEntry Char(char c, std::uint8_t modifiers, CommandId command) {
  return {AccelKind::Char, modifiers, static_cast<std::uint8_t>(c), command};
}

constexpr LetterKey LetterKeyTable[] = {
    {'C', CmdCosine, CmdArcCosine},
    {'E', CmdExponent, CmdExponent},
    {'F', CmdFractionalPart, CmdFractionalPart},
    {'I', CmdIntegerPart, CmdIntegerPart},
    {'L', CmdCommonLog, CmdCommonLog},
    {'M', CmdModulo, CmdModulo},
    {'N', CmdNaturalLog, CmdNaturalLog},
    {'P', CmdPowerOfTen, CmdCommonLog},
    {'Q', CmdSquare, CmdSquareRoot},
    {'R', CmdSquareRoot, CmdSquareRoot},
    {'S', CmdSine, CmdArcSine},
    {'T', CmdTangent, CmdArcTangent},
    {'V', CmdReciprocal, CmdReciprocal},
    {'X', CmdExponential, CmdNaturalLog},
    {'Y', CmdPower, CmdRoot},
    {'^', CmdPower, CmdPower},
};

constexpr VirtualKey SwallowedKeys[] = {
    VirtualKey::Tab,  VirtualKey::BackTab, VirtualKey::Home,  VirtualKey::End,
    VirtualKey::Left, VirtualKey::Up,      VirtualKey::Right, VirtualKey::Down,
};

}  // namespace

// Order matters: the first matching entry wins. The keypad's scan codes come before Insert
// and Delete (keypad 0 and the keypad point are those keys with NumLock off), and Shift+F2..F4
// before F2..F4. Characters that keyboards type with Shift stand with and without it.
const AccelEntry AcceleratorTable[] = {
    Scan(plat::ScanKeypadPoint, CmdDecimalPoint),
    Scan(plat::ScanKeypad0, CmdDigit0),
    Scan(plat::ScanKeypad1, CmdDigit1),
    Scan(plat::ScanKeypad2, CmdDigit2),
    Scan(plat::ScanKeypad3, CmdDigit3),
    Scan(plat::ScanKeypad4, CmdDigit4),
    Scan(plat::ScanKeypad5, CmdDigit5),
    Scan(plat::ScanKeypad6, CmdDigit6),
    Scan(plat::ScanKeypad7, CmdDigit7),
    Scan(plat::ScanKeypad8, CmdDigit8),
    Scan(plat::ScanKeypad9, CmdDigit9),
    Key(VirtualKey::F1, AccelNone, CmdHelp),
    Key(VirtualKey::Esc, AccelNone, CmdReset),
    Key(VirtualKey::Delete, AccelNone, CmdCopy),
    Key(VirtualKey::Insert, AccelCtrl, CmdCopy),
    Key(VirtualKey::Insert, AccelShift, CmdPaste),
    Key(VirtualKey::Insert, AccelNone, CmdPaste),
    // Ctrl alone: Ctrl+Shift+C and Ctrl+Alt+V are nothing, and plain C and V stay letter keys.
    Key(plat::VirtualKeyOfLetter('C'), AccelCtrl, CmdCopy),
    Key(plat::VirtualKeyOfLetter('V'), AccelCtrl, CmdPaste),
    Key(VirtualKey::Backspace, AccelAlt, CmdReset),
    Key(VirtualKey::Backspace, AccelCtrl, CmdClear),
    Key(VirtualKey::Backspace, AccelNone, CmdBackspace),
    Key(VirtualKey::NumEnter, AccelNone, CmdEquals),
    Key(VirtualKey::Enter, AccelNone, CmdEquals),
    Key(VirtualKey::PageDown, AccelNone, CmdStore),
    Key(VirtualKey::PageUp, AccelNone, CmdRecall),
    Key(VirtualKey::F2, AccelShift, Reversed(CmdEntryMode)),
    Key(VirtualKey::F3, AccelShift, Reversed(CmdDisplayMode)),
    Key(VirtualKey::F4, AccelShift, Reversed(CmdAngleMode)),
    Key(VirtualKey::F2, AccelNone, CmdEntryMode),
    Key(VirtualKey::F3, AccelNone, CmdDisplayMode),
    Key(VirtualKey::F4, AccelNone, CmdAngleMode),
    Key(VirtualKey::F11, AccelNone, CmdUser1),
    Key(VirtualKey::F12, AccelNone, CmdUser2),
    Char('+', AccelShift, CmdPlus),
    Char('*', AccelShift, CmdMultiply),
    Char('%', AccelShift, CmdPercent),
    Char('(', AccelShift, CmdOpenParen),
    Char('[', AccelShift, CmdOpenParen),
    Char('{', AccelShift, CmdOpenParen),
    Char(')', AccelShift, CmdCloseParen),
    Char(']', AccelShift, CmdCloseParen),
    Char('}', AccelShift, CmdCloseParen),
    Char('#', AccelShift, CmdPi),
    Char('&', AccelShift, CmdAnd),
    Char('|', AccelShift, CmdOr),
    Char('@', AccelShift, CmdNand),
    Char('!', AccelShift, CmdNor),
    Char('~', AccelShift, CmdNot),
    Char('>', AccelShift, CmdDecimals),
    Char('<', AccelShift, Reversed(CmdDecimals)),
    Char('.', AccelNone, CmdDecimalPoint),
    Char(',', AccelNone, CmdSeparator),
    Char('+', AccelNone, CmdPlus),
    Char('-', AccelNone, CmdMinus),
    Char('*', AccelNone, CmdMultiply),
    Char('/', AccelNone, CmdDivide),
    Char('%', AccelNone, CmdPercent),
    Char('=', AccelNone, CmdEquals),
    Char('`', AccelNone, CmdChangeSign),
    Char('(', AccelNone, CmdOpenParen),
    Char('[', AccelNone, CmdOpenParen),
    Char('{', AccelNone, CmdOpenParen),
    Char(')', AccelNone, CmdCloseParen),
    Char(']', AccelNone, CmdCloseParen),
    Char('}', AccelNone, CmdCloseParen),
    Char('#', AccelNone, CmdPi),
    Char('&', AccelNone, CmdAnd),
    Char('|', AccelNone, CmdOr),
    Char('\\', AccelNone, CmdXor),
    Char('@', AccelNone, CmdNand),
    Char('!', AccelNone, CmdNor),
    Char('~', AccelNone, CmdNot),
    Char('>', AccelNone, CmdDecimals),
    Char('<', AccelNone, Reversed(CmdDecimals)),
    Char('0', AccelNone, CmdDigit0),
    Char('1', AccelNone, CmdDigit1),
    Char('2', AccelNone, CmdDigit2),
    Char('3', AccelNone, CmdDigit3),
    Char('4', AccelNone, CmdDigit4),
    Char('5', AccelNone, CmdDigit5),
    Char('6', AccelNone, CmdDigit6),
    Char('7', AccelNone, CmdDigit7),
    Char('8', AccelNone, CmdDigit8),
    Char('9', AccelNone, CmdDigit9),
};

static_assert(std::size(AcceleratorTable) == AcceleratorCount, "one entry per key of the table");


std::span<const LetterKey> LetterKeys() { return LetterKeyTable; }

CommandId LetterCommand(std::uint32_t character, ShiftState shift, HexLetters hex) {
  if (character > 0xFF) return NoCommand;
  const std::uint32_t upper = (character >= 'a' && character <= 'z') ? character - ('a' - 'A') : character;
  // "c" is the digit C in hexadecimal entry and cos otherwise.
  if (hex == HexLetters::Digits && upper >= 'A' && upper <= 'F') return DigitCommand(10 + static_cast<int>(upper - 'A'));
  for (const LetterKey& k : LetterKeyTable) {
    if (static_cast<std::uint32_t>(static_cast<unsigned char>(k.character)) == upper) {
      return shift == ShiftState::Down ? k.shifted : k.plain;
    }
  }
  return NoCommand;
}

bool IsSwallowedKey(plat::VirtualKey key) {
  for (plat::VirtualKey k : SwallowedKeys) {
    if (k == key) return true;
  }
  return false;
}
