// The one way in: every click, key, paste or test reaches the engine as a command here.
#include <cstdint>

#include "core/clipboard.h"
#include "core/commands.h"
#include "core/engine.h"
#include "core/calculator_view.h"
#include "core/number_entry.h"
#include "core/operation.h"
#include "core/registers.h"
#include "core/state.h"
#include "core/math_functions.h"
#include "core/modes.h"

namespace {

enum class ActionKind : std::uint8_t {
  Plain,      // no argument
  Mode,       // takes the direction, -1 with the reverse bit
  Function,   // ApplyFunction with the function
  Operator,   // Operation with the operator code
};

struct CommandAction {
  CommandId command;
  ActionKind kind;
  void (*plain)() = nullptr;
  void (*mode)(int) = nullptr;
  UnaryFunction function = nullptr;
  OperatorCode op = OpEquals;
};

constexpr CommandAction Plain(CommandId c, void (*f)()) { return {c, ActionKind::Plain, f}; }
constexpr CommandAction Mode(CommandId c, void (*f)(int)) { return {c, ActionKind::Mode, nullptr, f}; }
constexpr CommandAction Function(CommandId c, UnaryFunction f) {
  return {c, ActionKind::Function, nullptr, nullptr, f};
}
constexpr CommandAction Operator(CommandId c, OperatorCode op) {
  return {c, ActionKind::Operator, nullptr, nullptr, nullptr, op};
}

void EnterPi() { EnterConstant(State.Pi); }
void BeginStore() { BeginRegisterOper(RegisterStore); }
void BeginRecall() { BeginRegisterOper(RegisterRecall); }

// The help contents, or a "Help Error" box when no help was found at start-up.
void ShowHelp() {
  if (View().ShowHelp()) return;
  View().ShowMessage("Help file not found at program startup.", "Help Error", MessageOk | MessageError);
}

// Every command but the digits, which are one range handled before this table.
constexpr CommandAction CommandTable[] = {
    Plain(CmdExponent, EnterExponent),
    Plain(CmdDecimalPoint, EnterDecimalPoint),
    Function(CmdChangeSign, ChangeSign),
    Plain(CmdPi, EnterPi),
    Plain(CmdSeparator, EnterSeparator),
    Operator(CmdPercent, OpPercent),

    Plain(CmdReset, ResetCalculator),
    Plain(CmdClear, ClearCalculator),
    Plain(CmdBackspace, DeleteLastCharacter),
    Plain(CmdHelp, ShowHelp),
    Plain(CmdStore, BeginStore),
    Plain(CmdRecall, BeginRecall),
    Mode(CmdEntryMode, CycleEntryMode),
    Mode(CmdDisplayMode, CycleDisplayMode),
    Mode(CmdAngleMode, CycleAngleMode),
    Mode(CmdDecimals, CycleDecimals),
    Plain(CmdCopy, CopyToClipboard),
    Plain(CmdPaste, PasteFromClipboard),

    Plain(CmdPlus, EnterPlus),
    Plain(CmdMinus, EnterMinus),
    Operator(CmdMultiply, OpMultiply),
    Operator(CmdDivide, OpDivide),
    Operator(CmdEquals, OpEquals),
    Operator(CmdOpenParen, OpOpenParen),
    Operator(CmdCloseParen, OpCloseParen),

    Function(CmdSine, Sine),
    Function(CmdCosine, Cosine),
    Function(CmdTangent, Tangent),
    Function(CmdArcSine, ArcSine),
    Function(CmdArcCosine, ArcCosine),
    Function(CmdArcTangent, ArcTangent),
    Function(CmdReciprocal, Reciprocal),
    Function(CmdSquare, Square),
    Function(CmdSquareRoot, SquareRoot),
    Function(CmdNaturalLog, NaturalLog),
    Function(CmdExponential, Exponential),
    Function(CmdCommonLog, CommonLog),
    Function(CmdPowerOfTen, PowerOfTen),
    Operator(CmdPower, OpPower),
    Operator(CmdRoot, OpRoot),
    Function(CmdIntegerPart, IntegerPart),
    Function(CmdFractionalPart, FractionalPart),
    Operator(CmdModulo, OpModulo),

    Operator(CmdAnd, OpAnd),
    Operator(CmdOr, OpOr),
    Function(CmdNot, BitwiseNot),
    Operator(CmdXor, OpXor),
    Operator(CmdNand, OpNand),
    Operator(CmdNor, OpNor),
    // User1 and User2 have no action: they report "Invalid function" like any unknown command.
};

constexpr bool HasNoAction(CommandId command) {
  return IsDigitCommand(command) || command == CmdUser1 || command == CmdUser2;
}

// Every command of AllCommands has one row, apart from the digits and the two user commands;
// no row names a command outside AllCommands.
constexpr bool OneActionPerCommand() {
  for (CommandId command : AllCommands) {
    int rows = 0;
    for (const CommandAction& action : CommandTable) rows += action.command == command ? 1 : 0;
    if (rows != (HasNoAction(command) ? 0 : 1)) return false;
  }
  for (const CommandAction& action : CommandTable) {
    bool listed = false;
    for (CommandId command : AllCommands) listed = listed || command == action.command;
    if (!listed) return false;
  }
  return true;
}
static_assert(OneActionPerCommand(), "each command but the digits and User1/User2 has exactly one action");

const CommandAction* FindAction(CommandId command) {
  for (const CommandAction& action : CommandTable) {
    if (action.command == command) return &action;
  }
  return nullptr;
}

void Perform(const CommandAction& action, int direction) {
  switch (action.kind) {
    case ActionKind::Plain: action.plain(); break;
    case ActionKind::Mode: action.mode(direction); break;
    case ActionKind::Function: ApplyFunction(action.command, action.function); break;
    case ActionKind::Operator: Operation(action.command, action.op); break;
  }
}

}  // namespace

void DispatchCommand(std::uint32_t command) {
  // Only the four mode commands look at the direction; a right click on a digit or an
  // operator is an ordinary click.
  const int direction = (command & ReverseBit) ? -1 : +1;
  const auto id = static_cast<CommandId>(command & 0xFFFFu & ~std::uint32_t{ReverseBit});

  if (IsDigitCommand(id)) {
    const int digit = id - CmdDigit0;
    // While Store or Recall waits, every digit names a register, whatever the entry mode.
    if (State.PendingRegisterOper != RegisterNone) return CompleteRegisterOper(digit);
    return EnterDigit(digit);
  }
  if (const CommandAction* action = FindAction(id)) return Perform(*action, direction);
  ShowStatusError("Invalid function");
}
