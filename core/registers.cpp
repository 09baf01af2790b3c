// Memory registers: Store or Recall waits, highlighted, for the register's digit; every
// digit names a register then, in every entry mode (Store, F stores into register 15).
#include "core/registers.h"

#include "core/commands.h"
#include "core/engine.h"
#include "core/report_error.h"
#include "core/display_model.h"
#include "core/tape.h"

namespace {

// The Register mark: set exactly when the register holds a value.
void MarkRegister(int index) { SetRegisterMark(index, State.Settings.Registers[index] != EmptyValue); }

CommandId CommandOf(RegisterOper kind) { return kind == RegisterStore ? CmdStore : CmdRecall; }

}  // namespace

void BeginRegisterOper(RegisterOper kind) {
  if (kind == RegisterStore) ParseEntry();  // a number being typed can be stored
  ClearPendingRegister();
  if (State.PendingRegisterOper == kind) {
    State.PendingRegisterOper = RegisterNone;  // the same key twice cancels
    return;
  }
  State.PendingRegisterOper = kind;
  SetPendingRegister(CommandOf(kind));
}

void CompleteRegisterOper(int index) {
  if (index < 0 || index >= RegisterCount) ReportError("CompleteRegisterOper", __LINE__, "Register index too large.");
  double& reg = State.Settings.Registers[index];
  switch (State.PendingRegisterOper) {
    case RegisterStore:
      // Right after an operator, or on a blank display, nothing counts as shown: the
      // register is emptied.
      reg = State.ResultShown ? State.CurrentValue : EmptyValue;
      MarkRegister(index);
      TapeStored(index);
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
  ClearPendingRegister();
}

void UpdateRegisterMarks() {
  for (int index = 0; index < RegisterCount; ++index) MarkRegister(index);
}
