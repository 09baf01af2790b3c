// A Qt key event as the key the frame receives.
#pragma once

#include <QKeyEvent>

#include "ui/keys.h"

// Shift, Ctrl and Alt come from the modifiers alone: Caps Lock changes the text, not Shift.
// The character is set only for printable text, so Backspace, Enter, Esc and Tab are keys
// by their name whatever text they carry (Ctrl+Backspace still has "\x08").
// Keypad keys carry their keypad key with NumLock on (Key_1) and off (Key_End) alike.
// Letter keys carry their name A to Z besides their text, so Ctrl+C (text "\x03") is still
// the key C.
Key TranslateKey(const QKeyEvent& event);
