// Memory registers: Store or Recall waits, highlighted, for the register's digit; every
// digit names a register then, in every entry mode (Store, F stores into register 15).
#include "engine/registers.h"

#include "engine/commands.h"
#include "engine/engine.h"
#include "engine/report_error.h"
#include "ui/control_text.h"
#include "ui/controls.h"

namespace {

// The Register mark: set exactly when the register holds a value.
void MarkRegister(plat::Hwnd digitButton, int index) {
  ChangeControlFlags(digitButton, FlagRegister, State.Settings.Registers[index] != EmptyValue);
}

}  // namespace

void BeginRegisterOper(plat::Hwnd button, RegisterOper kind) {
  if (kind == RegisterStore) ParseEntry();  // a number being typed can be stored
  ClearPendingRegisterButton();
  if (State.PendingRegisterOper == kind) {
    State.PendingRegisterOper = RegisterNone;  // the same key twice cancels
    return;
  }
  State.PendingRegisterOper = kind;
  SetPendingRegisterButton(button);
}

void CompleteRegisterOper(plat::Hwnd button, int index) {
  if (index < 0 || index >= RegisterCount) ReportError("CompleteRegisterOper", __LINE__, "Register index too large.");
  double& reg = State.Settings.Registers[index];
  switch (State.PendingRegisterOper) {
    case RegisterStore:
      // Right after an operator, or on a blank display, nothing counts as shown: the
      // register is emptied.
      reg = State.ResultShown ? State.CurrentValue : EmptyValue;
      MarkRegister(button ? button : ControlWindow(DigitCommand(index)), index);
      break;
    case RegisterRecall:
      // A number being typed is dropped, not parsed; the recalled value is the operand.
      if (reg == EmptyValue) {
        ShowStatusError("Register empty");
      } else {
        ShowResult(reg);
      }
      break;
    default: ReportError("CompleteRegisterOper", __LINE__, "Invalid register operation.");
  }
  State.PendingRegisterOper = RegisterNone;
  ClearPendingRegisterButton();
}

void UpdateRegisterMarks() {
  for (int index = 0; index < RegisterCount; ++index) MarkRegister(ControlWindow(DigitCommand(index)), index);
}
