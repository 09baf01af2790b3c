// The one way in: every click, key, paste or test reaches the engine as a command here.
#include <cstdint>

#include "engine/clipboard.h"
#include "engine/commands.h"
#include "engine/engine.h"
#include "engine/help_command.h"
#include "engine/number_entry.h"
#include "engine/operation.h"
#include "engine/registers.h"
#include "engine/state.h"
#include "format/functions.h"
#include "format/modes.h"

namespace {

enum class ActionKind : std::uint8_t {
  Plain,      // no argument
  Button,     // takes the button window (operators, signs, Store, Recall)
  Mode,       // takes the direction, -1 with the reverse bit
  Function,   // ApplyFunction with the function
  Operator,   // Operation with the operator code
};

struct CommandAction {
  CommandId command;
  ActionKind kind;
  void (*plain)() = nullptr;
  void (*withButton)(plat::Hwnd) = nullptr;
  void (*mode)(int) = nullptr;
  UnaryFunction function = nullptr;
  OperatorCode op = OpEquals;
};

constexpr CommandAction Plain(CommandId c, void (*f)()) { return {c, ActionKind::Plain, f}; }
constexpr CommandAction WithButton(CommandId c, void (*f)(plat::Hwnd)) {
  return {c, ActionKind::Button, nullptr, f};
}
constexpr CommandAction Mode(CommandId c, void (*f)(int)) { return {c, ActionKind::Mode, nullptr, nullptr, f}; }
constexpr CommandAction Function(CommandId c, UnaryFunction f) {
  return {c, ActionKind::Function, nullptr, nullptr, nullptr, f};
}
constexpr CommandAction Operator(CommandId c, OperatorCode op) {
  return {c, ActionKind::Operator, nullptr, nullptr, nullptr, nullptr, op};
}

void EnterPi() { EnterConstant(State.Pi); }
void BeginStore(plat::Hwnd button) { BeginRegisterOper(button, RegisterStore); }
void BeginRecall(plat::Hwnd button) { BeginRegisterOper(button, RegisterRecall); }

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
    WithButton(CmdStore, BeginStore),
    WithButton(CmdRecall, BeginRecall),
    Mode(CmdEntryMode, CycleEntryMode),
    Mode(CmdDisplayMode, CycleDisplayMode),
    Mode(CmdAngleMode, CycleAngleMode),
    Mode(CmdDecimals, CycleDecimals),
    Plain(CmdCopy, CopyToClipboard),
    Plain(CmdPaste, PasteFromClipboard),

    WithButton(CmdPlus, EnterPlus),
    WithButton(CmdMinus, EnterMinus),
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

const CommandAction* FindAction(CommandId command) {
  for (const CommandAction& action : CommandTable) {
    if (action.command == command) return &action;
  }
  return nullptr;
}

void Perform(const CommandAction& action, plat::Hwnd button, int direction) {
  switch (action.kind) {
    case ActionKind::Plain: action.plain(); break;
    case ActionKind::Button: action.withButton(button); break;
    case ActionKind::Mode: action.mode(direction); break;
    case ActionKind::Function: ApplyFunction(action.function); break;
    case ActionKind::Operator: Operation(button, action.op); break;
  }
}

}  // namespace

void DispatchCommand(plat::Hwnd button, std::uint32_t command) {
  // Only the four mode commands look at the direction; a right click on a digit or an
  // operator is an ordinary click.
  const int direction = (command & ReverseBit) ? -1 : +1;
  const auto id = static_cast<CommandId>(command & 0xFFFFu & ~std::uint32_t{ReverseBit});

  if (IsDigitCommand(id)) {
    const int digit = id - CmdDigit0;
    // While Store or Recall waits, every digit names a register, whatever the entry mode.
    if (State.PendingRegisterOper != RegisterNone) return CompleteRegisterOper(button, digit);
    return EnterDigit(digit);
  }
  if (const CommandAction* action = FindAction(id)) return Perform(*action, button, direction);
  ShowStatusError("Invalid function");
}
