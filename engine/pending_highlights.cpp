// The Operation highlight on the operator that waits for its right operand, and on Store or
// Recall while they wait for a register digit.
#include "engine/engine.h"
#include "engine/state.h"
#include "ui/control_text.h"
#include "ui/controls.h"

namespace {

void SetHighlight(plat::Hwnd& slot, plat::Hwnd button) {
  slot = button;
  if (button) ChangeControlFlags(button, FlagOperation, true);
}

void ClearHighlight(plat::Hwnd& slot) {
  if (slot) ChangeControlFlags(slot, FlagOperation, false);
  slot = nullptr;
}

}  // namespace

void SetPendingOperatorButton(plat::Hwnd button) { SetHighlight(State.PendingOperatorButton, button); }
void ClearPendingOperatorButton() { ClearHighlight(State.PendingOperatorButton); }
void SetPendingRegisterButton(plat::Hwnd button) { SetHighlight(State.PendingRegisterButton, button); }
void ClearPendingRegisterButton() { ClearHighlight(State.PendingRegisterButton); }
