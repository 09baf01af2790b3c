// How values, user errors and clearing reach the display.
#include <cmath>

#include "core/engine.h"
#include "core/state.h"
#include "core/format.h"
#include "core/calculator_view.h"
#include "core/display_model.h"
#include "core/tape.h"

namespace {
constexpr const char* RegisterPromptMessage = "Specify register 0-9 or A-F";
constexpr const char* ComputationErrorMessage = "Result of computation generated an error";
}  // namespace

void InitCalculatorConstants() { State.Pi = 2.0 * std::acos(0.0); }

void ShowStatusError(const char* text) {
  SetFieldText(StatusField, text);
  View().ErrorAlarm();
}

void PrepareForCommand() {
  SetFieldText(StatusField, "");
  if (State.CurrentValue == EmptyValue) ClearCalculator();
}

bool RegisterPromptPending() {
  if (State.PendingRegisterOper == RegisterNone) return false;
  ShowStatusError(RegisterPromptMessage);
  return true;
}

void ShowResult(double value) {
  // Every infinity and every NaN (whatever its payload: a pasted "nan(7)" has one) is the
  // error value; no result may stay one of them.
  if (std::isinf(value) || std::isnan(value)) value = EmptyValue;
  const double previous = State.CurrentValue;
  ClearEntry();
  State.ResultShown = 1;
  State.CurrentValue = value;
  FormatValue();
  // A failed parse followed by the operation that needed it reports the error once.
  if (value == EmptyValue && previous != EmptyValue) ShowStatusError(ComputationErrorMessage);
}

void ClearEntry() {
  SetFieldText(EntryField, "");
  TapeOperandReplaced();
  State.EntryActive = 0;
  State.DigitEntered = 0;
  State.DecimalPointEntered = 0;
  State.ExponentEntered = 0;
  State.ExponentStarted = 0;
  State.SeparatorCount = 0;
  State.ResultShown = 0;
}

void ClearCalculator() {
  // While Store or Recall waits, Clear only cancels it: the number being typed survives.
  if (State.PendingRegisterOper != RegisterNone) {
    State.PendingRegisterOper = RegisterNone;
    ClearPendingRegister();
    return;
  }
  // The pending operations stay: 5, +, 3, Clear, 4, = gives 9.
  ClearEntry();
  State.CurrentValue = 0.0;
  FormatValue();
}

void ResetCalculator() {
  State.PendingRegisterOper = RegisterNone;
  ClearPendingRegister();
  State.StackDepth = 0;
  State.OpenParenCount = 0;
  TapeReset();
  ClearCalculator();
  ClearPendingOperator();
}
