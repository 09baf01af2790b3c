// The display model: field texts, the Operation highlight on the operator that waits for its
// right operand and on Store or Recall while they wait for a register digit, and the
// Register marks of the digits.
#include "core/display_model.h"

#include <cstring>

#include "core/calculator_view.h"
#include "core/engine.h"
#include "core/state.h"

namespace {

void ShowMarks(CommandId command) {
  if (command != 0) View().ButtonMarksChanged(command, ButtonMarksOf(command));
}

// Moves the highlight of one slot: 2, +, x takes it from + to x.
void SetHighlight(CommandId& slot, CommandId command) {
  const CommandId previous = slot;
  slot = command;
  if (previous != command) ShowMarks(previous);
  ShowMarks(command);
}

}  // namespace

void SetFieldText(FieldId field, const char* text) {
  char* stored = State.Model.Fields[FieldIndex(field)];
  const std::size_t length = strnlen(text, FieldCapacity(field));
  std::memmove(stored, text, length);
  stored[length] = '\0';
  View().FieldChanged(field, stored);
}

const char* FieldTextOf(FieldId field) { return State.Model.Fields[FieldIndex(field)]; }

std::uint32_t ButtonMarksOf(CommandId command) {
  std::uint32_t marks = 0;
  if (command != 0 && (command == State.Model.PendingOperator || command == State.Model.PendingRegister)) {
    marks |= FlagOperation;
  }
  if (IsDigitCommand(command) && (State.Model.RegisterMarks >> (command - CmdDigit0)) & 1u) marks |= FlagRegister;
  return marks;
}

void SetRegisterMark(int index, bool marked) {
  const auto bit = static_cast<std::uint16_t>(1u << index);
  State.Model.RegisterMarks = static_cast<std::uint16_t>(marked ? State.Model.RegisterMarks | bit
                                                                : State.Model.RegisterMarks & ~bit);
  ShowMarks(DigitCommand(index));
}

void ShowWholeModel() {
  for (std::size_t i = 0; i < FieldCount; ++i) {
    const auto field = static_cast<FieldId>(EntryField + 0x10 * i);
    View().FieldChanged(field, FieldTextOf(field));
  }
  for (CommandId command : AllCommands) ShowMarks(command);
}

void SetPendingOperator(CommandId command) { SetHighlight(State.Model.PendingOperator, command); }
void ClearPendingOperator() { SetHighlight(State.Model.PendingOperator, 0); }
void SetPendingRegister(CommandId command) { SetHighlight(State.Model.PendingRegister, command); }
void ClearPendingRegister() { SetHighlight(State.Model.PendingRegister, 0); }
