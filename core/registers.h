// Memory registers 0..F: Store or Recall, then the register's digit.
#pragma once

#include "core/state.h"

// Store (a typed entry is parsed first) or Recall waits for its digit with its button
// highlighted; the same key again cancels, the other one switches.
void BeginRegisterOper(RegisterOper kind);
// Completes the waiting operation with register index (0..15).
void CompleteRegisterOper(int index);
// Sets the Register mark of each digit whose register holds a value, clears the others.
void UpdateRegisterMarks();
