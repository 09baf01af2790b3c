// Memory registers 0..F: Store or Recall, then the register's digit.
#pragma once

#include "engine/state.h"
#include "platform/window.h"

// Store (a typed entry is parsed first) or Recall waits for its digit with button
// highlighted; the same key again cancels, the other one switches.
void BeginRegisterOper(plat::Hwnd button, RegisterOper kind);
// Completes the waiting operation with register index (0..15); button is the digit's.
void CompleteRegisterOper(plat::Hwnd button, int index);
// Sets the Register mark of each digit button whose register holds a value, clears the others.
void UpdateRegisterMarks();
