// The operation stack. Entry k (k < StackDepth) pairs the left operand OperandStack[k] with
// the operator OperatorStack[k] that follows it, so the pending expression reads
// V[0] P[0] V[1] P[1] ... and the operand still to come is CurrentValue. Slot StackDepth is
// scratch: each Operation writes the current value and its code there first, so at most
// StackSlots - 1 entries may ever be pending.
#include "core/operation.h"

#include <cmath>

#include "core/engine.h"
#include "core/math_library.h"
#include "core/report_error.h"
#include "core/state.h"
#include "core/tape.h"
#include "core/math_functions.h"

namespace {

constexpr double PercentScale = 100.0;
constexpr int DeepestDepth = StackSlots - 1;

bool IsWhole(double x) { return x == std::trunc(x); }

// A negative base needs a whole exponent: -8 power 3 is -512, -8 root 3 is an error.
double Power(double base, double exponent) {
  if (base < 0 && !IsWhole(exponent)) return EmptyValue;
  return LibraryPower(base, exponent);
}

double Logical(double left, OperatorCode op, double right) {
  const std::uint32_t l = TruncateTo32Bits(left);
  const std::uint32_t r = TruncateTo32Bits(right);
  std::uint32_t bits = 0;
  switch (op) {
    case OpAnd: bits = l & r; break;
    case OpNand: bits = ~(l & r); break;
    case OpOr: bits = l | r; break;
    case OpNor: bits = ~(l | r); break;
    default: bits = l ^ r; break;
  }
  return static_cast<double>(bits);
}

// Whether the pending entry below depth gives way to code: equal precedence collapses too,
// so operators of one level are left-associative.
bool Collapses(int depth, OperatorCode code) {
  return depth > 0 && OperatorPrecedence(State.OperatorStack[depth - 1]) >= OperatorPrecedence(code);
}

// The depth that the collapse for code would leave, without combining anything.
int DepthAfterCollapse(int depth, OperatorCode code) {
  if (code == OpOpenParen) return depth;
  while (Collapses(depth, code)) {
    --depth;
    if (State.OperatorStack[depth] == OpOpenParen) break;
  }
  return depth;
}

bool PushesEntry(OperatorCode code) {
  return code != OpCloseParen && code != OpPercent && code != OpEquals;
}

}  // namespace

double CombineOperands(double left, OperatorCode op, double right) {
  // An error inside an expression spreads to its result.
  if (left == EmptyValue || right == EmptyValue) return EmptyValue;
  switch (op) {
    case OpAdd: return left + right;
    case OpSubtract: return left - right;
    case OpMultiply: return left * right;
    case OpDivide: return right == 0 ? EmptyValue : left / right;
    case OpAnd:
    case OpNand:
    case OpOr:
    case OpNor:
    case OpXor: return Logical(left, op, right);
    case OpPower: return Power(left, right);
    case OpRoot: return right == 0 ? EmptyValue : Power(left, 1.0 / right);
    // 7 mod 3 is 1, -7 mod 3 is -1: the quotient is truncated toward zero.
    case OpModulo: return right == 0 ? EmptyValue : left - right * std::trunc(left / right);
    // The value of the closed group takes the place of the parenthesis entry.
    case OpOpenParen: return right;
    case OpPercent: return left;  // never stored
    default: ReportError("Operation", __LINE__, "Invalid operation on stack.");
  }
}

void Operation(CommandId command, OperatorCode code) {
  if (RegisterPromptPending()) return;
  ParseEntry();

  double* const V = State.OperandStack;
  std::uint16_t* const P = State.OperatorStack;
  int n = State.StackDepth;
  const bool valueShown = State.ResultShown != 0;
  V[n] = State.CurrentValue;
  P[n] = code;

  if (code == OpEquals && State.OpenParenCount > 0) return ShowStatusError("Open parentheses pending");
  if (code == OpCloseParen && State.OpenParenCount == 0) return ShowStatusError("No open parentheses pending");
  if (code == OpOpenParen && State.ResultShown)
    return ShowStatusError("Open parentheses must be preceded by operator");
  if (code != OpOpenParen && !State.ResultShown) {
    if (n == 0 || P[n - 1] == OpOpenParen) return ShowStatusError("Operand must be entered");
    // No operand since the last operator: 2, +, x gives 2 x, the new operator replaces the
    // pending one and its left operand becomes the left operand of the new one.
    --n;
  }
  if (PushesEntry(code) && DepthAfterCollapse(n, code) >= DeepestDepth)
    return ShowStatusError("Too many pending operations");
  State.StackDepth = n;
  TapeBeginOperator(code, valueShown, n);
  const int before = n;

  if (code == OpOpenParen) ++State.OpenParenCount;
  if (code == OpCloseParen) --State.OpenParenCount;

  // 200 + 10 % gives 220: a percentage of the left operand of an addition or subtraction.
  if (code == OpPercent) {
    V[n] /= PercentScale;
    if (n > 0 && (P[n - 1] == OpAdd || P[n - 1] == OpSubtract)) V[n] *= V[n - 1];
  }

  // One close parenthesis, percent or equals removes at most one open parenthesis.
  if (code != OpOpenParen) {
    while (Collapses(n, code)) {
      const auto op = static_cast<OperatorCode>(P[n - 1]);
      V[n - 1] = CombineOperands(V[n - 1], op, V[n]);
      --n;
      if (op == OpOpenParen) break;
    }
  }
  State.StackDepth = n;

  // The value of the innermost pending group: after 2, +, 3, x it shows 3; after 2, x, 3, +
  // it shows 6.
  ShowResult(V[n]);
  TapeEndOperator(code, before, n);
  if (code == OpOpenParen) ClearCalculator();  // blank inside the new group

  if (PushesEntry(code)) {
    P[n] = code;
    State.StackDepth = n + 1;
    State.ResultShown = 0;  // the shown value is no longer an operand
  }

  ClearPendingOperator();
  if (PushesEntry(code) && code != OpOpenParen) SetPendingOperator(command);
}

void ApplyFunction(CommandId command, UnaryFunction function) {
  if (RegisterPromptPending()) return;
  ParseEntry();
  if (!State.ResultShown) return ShowStatusError("Operand must be entered");
  TapeBeginFunction();
  // The function never sees the error value. Within 2 + 3 sqrt it applies to 3 only.
  ShowResult(State.CurrentValue == EmptyValue ? EmptyValue : function(State.CurrentValue));
  TapeEndFunction(command);
}

void EnterConstant(double value) {
  if (RegisterPromptPending()) return;
  ShowResult(value);
}
