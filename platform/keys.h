// Keys as the frame's key handler sees them, and accelerator tables that turn matching keys
// into commands. No Qt type appears here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/window.h"

namespace plat {

// What a key record carries: any combination of these.
enum KeyFlag : std::uint16_t {
  KC_CHAR = 0x0001,        // character holds the typed character
  KC_VIRTUALKEY = 0x0002,  // virtualKey names the key
  KC_SCANCODE = 0x0004,    // scanCode holds the PC scan code (keypad keys)
  KC_SHIFT = 0x0008,       // the Shift key is down (Caps Lock does not count)
  KC_CTRL = 0x0010,
  KC_ALT = 0x0020,
  KC_KEYUP = 0x0040,  // the key went up
};

enum class VirtualKey : std::uint16_t {
  None = 0,
  Backspace,
  Tab,
  BackTab,  // Shift+Tab
  Enter,    // main keyboard
  NumEnter, // keypad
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

static_assert(static_cast<int>(VirtualKey::Z) - static_cast<int>(VirtualKey::A) == 'Z' - 'A',
              "the letter keys run A to Z without a gap");

// The letter key of an upper-case letter 'A' to 'Z'.
constexpr VirtualKey VirtualKeyOfLetter(char upper) {
  return static_cast<VirtualKey>(static_cast<int>(VirtualKey::A) + (upper - 'A'));
}

// PC scan codes of the keypad keys, the same whatever the state of NumLock.
enum ScanCode : std::uint8_t {
  ScanKeypad7 = 0x47,
  ScanKeypad8 = 0x48,
  ScanKeypad9 = 0x49,
  ScanKeypad4 = 0x4B,
  ScanKeypad5 = 0x4C,
  ScanKeypad6 = 0x4D,
  ScanKeypad1 = 0x4F,
  ScanKeypad2 = 0x50,
  ScanKeypad3 = 0x51,
  ScanKeypad0 = 0x52,
  ScanKeypadPoint = 0x53,
};

struct KeyEvent {
  std::uint16_t flags = 0;       // KeyFlag bits
  std::uint8_t scanCode = 0;     // valid with KC_SCANCODE
  std::uint32_t character = 0;   // Unicode code point, valid with KC_CHAR
  VirtualKey virtualKey = VirtualKey::None;  // valid with KC_VIRTUALKEY
};

// --- Accelerators ----------------------------------------------------------------------------
enum class AccelKind : std::uint8_t { Char, VirtualKey, ScanCode };

enum AccelModifier : std::uint8_t {
  AccelNone = 0,
  AccelShift = 1,
  AccelCtrl = 2,
  AccelAlt = 4,
};

struct AccelEntry {
  AccelKind kind;
  std::uint8_t modifiers;  // AccelModifier bits
  std::uint32_t key;       // character code, VirtualKey value or scan code
  std::uint16_t command;   // the command it produces
};

// The first entry of the table that the key matches, or null. A key release matches nothing.
// Ctrl and Alt must be exactly as the entry asks. Shift must be too for virtual keys and scan
// codes (Shift+F2 is not F2); for characters it is not compared, because the character
// already tells it ("+" is Shift+= on one keyboard and a key of its own on another).
const AccelEntry* FindAccelerator(const AccelEntry* table, std::size_t count, const KeyEvent& key);

}  // namespace plat
