// Keys as the frame sees them, and accelerator tables that turn matching keys into commands.
// No Qt type appears here: ui/key_translation.h makes a Key of a Qt key event.
#pragma once

#include <cstddef>
#include <cstdint>

// A key by the name on its keycap, whatever text it types.
enum class KeyName : std::uint8_t {
  None = 0,
  Backspace,
  Tab,
  BackTab,   // Shift+Tab
  Enter,     // main keyboard
  NumEnter,  // keypad
  Esc,
  Space,
  PageUp,
  PageDown,
  End,
  Home,
  Left,
  Up,
  Right,
  Down,
  Insert,
  Delete,
  Clear,  // keypad 5 with NumLock off
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Shift,
  Ctrl,
  Alt,
  CapsLock,
  NumLock,
  ScrollLock,
  Pause,
  PrintScreen,
  // The letter keys, by the letter the keyboard layout puts on them, whatever text they type:
  // Ctrl+C types the control character 3 and is still the key C.
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Menu,  // the context menu key
};

static_assert(static_cast<int>(KeyName::Z) - static_cast<int>(KeyName::A) == 'Z' - 'A',
              "the letter keys run A to Z without a gap");

// The letter key of an upper-case letter 'A' to 'Z'.
constexpr KeyName LetterKeyName(char upper) {
  return static_cast<KeyName>(static_cast<int>(KeyName::A) + (upper - 'A'));
}

// A key of the numeric keypad, the same whatever the state of NumLock: keypad 1 is Digit1
// whether it types "1" or moves to the end.
enum class KeypadKey : std::uint8_t {
  None = 0,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Point,  // the decimal point (or comma) key
};

static_assert(static_cast<int>(KeypadKey::Digit9) - static_cast<int>(KeypadKey::Digit0) == 9,
              "the keypad digits run 0 to 9 without a gap");

// One key going down or up. A key may have a name, a character and a keypad key at once:
// keypad 1 with NumLock off is the key End on the keypad's Digit1.
struct Key {
  bool released = false;  // the key went up
  bool shift = false;     // the Shift key is down (Caps Lock does not count)
  bool ctrl = false;
  bool alt = false;
  char32_t character = 0;  // the printable character typed, 0 for none
  KeyName name = KeyName::None;
  KeypadKey keypad = KeypadKey::None;
};

// --- Accelerators ----------------------------------------------------------------------------
enum class AccelKind : std::uint8_t {
  Char,    // key holds a character
  Named,   // key holds a KeyName
  Keypad,  // key holds a KeypadKey
};

enum AccelModifier : std::uint8_t {
  AccelNone = 0,
  AccelShift = 1,
  AccelCtrl = 2,
  AccelAlt = 4,
};

struct AccelEntry {
  AccelKind kind;
  std::uint8_t modifiers;  // AccelModifier bits
  std::uint32_t key;       // character code, KeyName or KeypadKey value, by kind
  std::uint16_t command;   // the command it produces
};

// The first entry of the table that the key matches, or null. A key release matches nothing.
// Ctrl and Alt must be exactly as the entry asks. Shift must be too for named and keypad keys
// (Shift+F2 is not F2); for characters it is not compared, because the character already
// tells it ("+" is Shift+= on one keyboard and a key of its own on another).
const AccelEntry* FindAccelerator(const AccelEntry* table, std::size_t count, const Key& key);
