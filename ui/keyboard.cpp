// The accelerator table and the letter keys.
#include "ui/keyboard.h"

#include <iterator>

namespace {

// Keypad entries carry no modifiers. By FindAccelerator's rule, Shift, Ctrl and Alt must match
// exactly for keypad keys, so a keypad digit pressed with any of them down matches no entry built
// here.
constexpr AccelEntry Keypad(KeypadKey key, CommandId command) {
  return {AccelKind::Keypad, AccelNone, static_cast<std::uint32_t>(key), command};
}
// The key field holds the KeyName's enumerator value. LetterKeyName('C') is the value of
// KeyName::C, so Ctrl+C matches by its key even though its text is the control character 3.
constexpr AccelEntry Named(KeyName key, std::uint8_t modifiers, CommandId command) {
  return {AccelKind::Named, modifiers, static_cast<std::uint32_t>(key), command};
}
// The char goes through uint8_t before widening, so a byte above 0x7F is stored as 128 to 255
// rather than sign-extended. The table itself holds only ASCII characters.
constexpr AccelEntry Char(char c, std::uint8_t modifiers, CommandId command) {
  return {AccelKind::Char, modifiers, static_cast<std::uint8_t>(c), command};
}

// Each row gives the command without and with Shift; a row with the same command in both columns
// ignores Shift. LetterCommand takes the first row whose character equals the folded input. For
// example, 's' or 'S' gives CmdSine, and either one with Shift down gives CmdArcSine. '^' is not
// folded and matches only itself.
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

}  // namespace

// Order matters: the first matching entry wins. The keypad keys come before Insert and Delete
// (keypad 0 and the keypad point are those keys with NumLock off), and Shift+F2..F4 before
// F2..F4. Characters that keyboards type with Shift stand with and without it.
const AccelEntry AcceleratorTable[] = {
    Keypad(KeypadKey::Point, CmdDecimalPoint),
    Keypad(KeypadKey::Digit0, CmdDigit0),
    Keypad(KeypadKey::Digit1, CmdDigit1),
    Keypad(KeypadKey::Digit2, CmdDigit2),
    Keypad(KeypadKey::Digit3, CmdDigit3),
    Keypad(KeypadKey::Digit4, CmdDigit4),
    Keypad(KeypadKey::Digit5, CmdDigit5),
    Keypad(KeypadKey::Digit6, CmdDigit6),
    Keypad(KeypadKey::Digit7, CmdDigit7),
    Keypad(KeypadKey::Digit8, CmdDigit8),
    Keypad(KeypadKey::Digit9, CmdDigit9),
    Named(KeyName::F1, AccelNone, CmdHelp),
    Named(KeyName::Esc, AccelNone, CmdReset),
    Named(KeyName::Delete, AccelNone, CmdCopy),
    Named(KeyName::Insert, AccelCtrl, CmdCopy),
    Named(KeyName::Insert, AccelShift, CmdPaste),
    Named(KeyName::Insert, AccelNone, CmdPaste),
    // Ctrl alone: Ctrl+Shift+C and Ctrl+Alt+V are nothing, and plain C and V stay letter keys.
    Named(LetterKeyName('C'), AccelCtrl, CmdCopy),
    Named(LetterKeyName('V'), AccelCtrl, CmdPaste),
    Named(KeyName::Backspace, AccelAlt, CmdReset),
    Named(KeyName::Backspace, AccelCtrl, CmdClear),
    Named(KeyName::Backspace, AccelNone, CmdBackspace),
    Named(KeyName::NumEnter, AccelNone, CmdEquals),
    Named(KeyName::Enter, AccelNone, CmdEquals),
    Named(KeyName::PageDown, AccelNone, CmdStore),
    Named(KeyName::PageUp, AccelNone, CmdRecall),
    Named(KeyName::F2, AccelShift, Reversed(CmdEntryMode)),
    Named(KeyName::F3, AccelShift, Reversed(CmdDisplayMode)),
    Named(KeyName::F4, AccelShift, Reversed(CmdAngleMode)),
    Named(KeyName::F2, AccelNone, CmdEntryMode),
    Named(KeyName::F3, AccelNone, CmdDisplayMode),
    Named(KeyName::F4, AccelNone, CmdAngleMode),
    Named(KeyName::F11, AccelNone, CmdUser1),
    Named(KeyName::F12, AccelNone, CmdUser2),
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

// The header declares the array extern without a bound, so callers rely on AcceleratorCount for
// its length. Adding or removing a row without changing that constant stops the build here.
static_assert(std::size(AcceleratorTable) == AcceleratorCount, "one entry per key of the table");


// The span views a static table, so it stays valid for the whole run.
std::span<const LetterKey> LetterKeys() { return LetterKeyTable; }

CommandId LetterCommand(std::uint32_t character, ShiftState shift, HexLetters hex) {
  // No row holds a character beyond one byte, so anything above 0xFF returns early. The folding
  // and comparison below then deal only with byte values.
  if (character > 0xFF) return NoCommand;
  // Only a to z are folded: 'q' (0x71) becomes 'Q' (0x51). Every other byte passes unchanged,
  // including letters above 0x7F.
  const std::uint32_t upper = (character >= 'a' && character <= 'z') ? character - ('a' - 'A') : character;
  // "c" is the digit C in hexadecimal entry and cos otherwise.
  if (hex == HexLetters::Digits && upper >= 'A' && upper <= 'F') return DigitCommand(10 + static_cast<int>(upper - 'A'));
  // A linear scan that returns on the first match. In Digits mode, 'C', 'E' and 'F' have already
  // returned as digits above, so their rows are reached only in Functions mode.
  for (const LetterKey& k : LetterKeyTable) {
    // Casting the table's char through unsigned char keeps it non-negative where char is signed,
    // so it compares against the unsigned input by byte value.
    if (static_cast<std::uint32_t>(static_cast<unsigned char>(k.character)) == upper) {
      // For example, 'x' with Shift up gives CmdExponential, and with Shift down gives
      // CmdNaturalLog.
      return shift == ShiftState::Down ? k.shifted : k.plain;
    }
  }
  // Characters without a row, such as '1', a space, or 'B' in Functions mode, end here.
  return NoCommand;
}
