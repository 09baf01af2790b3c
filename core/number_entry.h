// Editing the number being typed: digits, exponent, point, separators, signs, backspace.
#pragma once

#include "core/engine.h"  // AppendToEntry

// A digit 0..15 typed in the current entry mode ("Invalid digit" when it does not fit).
void EnterDigit(int digit);
void EnterExponent();
void EnterDecimalPoint();
void EnterSeparator();
// A sign at the start of a number or of its exponent, else the add / subtract operator.
void EnterPlus();
void EnterMinus();
void DeleteLastCharacter();

// The entry's status messages.
inline constexpr const char* EntryTooLongMessage = "Entry is too long";
