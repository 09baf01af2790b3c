// A Qt key event as the key record the frame's key handler receives.
#pragma once

#include <QKeyEvent>

#include "platform/keys.h"

namespace plat::qt {

// Shift, Ctrl and Alt come from the modifiers alone: Caps Lock changes the text, not Shift.
// The character is set only for printable text, so Backspace, Enter, Esc and Tab are keys
// by their virtual key whatever text they carry (Ctrl+Backspace still has "\x08").
// Keypad keys carry their PC scan code with NumLock on (Key_1) and off (Key_End) alike.
// Letter keys carry their virtual key A to Z besides their text, so Ctrl+C (text "\x03") is
// still the key C.
KeyEvent TranslateKey(const QKeyEvent& event);

}  // namespace plat::qt
