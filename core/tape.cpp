#include "core/tape.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/calculator_view.h"
#include "core/codepage437.h"
#include "core/display_markup.h"
#include "core/display_model.h"
#include "core/state.h"

namespace {

constexpr std::string_view Ellipsis = "\u2026";
constexpr std::string_view Equals = " = ";

struct TapeName {
  CommandId command;
  const char* text;
};

// Operators as people write them, the rest by their key labels; functions by their names.
constexpr TapeName TapeNames[] = {
    {CmdPlus, "+"},       {CmdMinus, "\u2212"},     {CmdMultiply, "\u00d7"}, {CmdDivide, "\u00f7"},
    {CmdPower, "^"},      {CmdRoot, "root"},        {CmdModulo, "mod"},      {CmdAnd, "And"},
    {CmdOr, "Or"},        {CmdXor, "Xor"},          {CmdNand, "Nand"},       {CmdNor, "Nor"},
    {CmdSine, "sin"},     {CmdCosine, "cos"},       {CmdTangent, "tan"},     {CmdArcSine, "asin"},
    {CmdArcCosine, "acos"}, {CmdArcTangent, "atan"}, {CmdReciprocal, "1/"},  {CmdSquare, "sqr"},
    {CmdSquareRoot, "\u221a"}, {CmdNaturalLog, "ln"}, {CmdExponential, "exp"}, {CmdCommonLog, "log"},
    {CmdPowerOfTen, "10^"}, {CmdIntegerPart, "int"}, {CmdFractionalPart, "frac"}, {CmdNot, "Not"},
};

struct OperatorName {
  OperatorCode code;
  CommandId command;
};
constexpr OperatorName OperatorCommands[] = {
    {OpAdd, CmdPlus}, {OpSubtract, CmdMinus}, {OpMultiply, CmdMultiply}, {OpDivide, CmdDivide},
    {OpPower, CmdPower}, {OpRoot, CmdRoot}, {OpModulo, CmdModulo}, {OpAnd, CmdAnd},
    {OpOr, CmdOr}, {OpXor, CmdXor}, {OpNand, CmdNand}, {OpNor, CmdNor},
};

TapeRecord& Tape() { return State.Tape; }

// Appends text; what does not fit is left out and marks the calculation overflowed.
void Append(std::string_view text) {
  TapeRecord& t = Tape();
  if (text.size() > static_cast<std::size_t>(TapeTextCapacity - t.Length)) {
    t.Overflow = 1;
    return;
  }
  std::memcpy(t.Text + t.Length, text.data(), text.size());
  t.Length += static_cast<std::int32_t>(text.size());
}

// Inserts text at offset at (at most Length).
void Insert(std::int32_t at, std::string_view text) {
  TapeRecord& t = Tape();
  if (text.size() > static_cast<std::size_t>(TapeTextCapacity - t.Length)) {
    t.Overflow = 1;
    return;
  }
  const auto size = static_cast<std::int32_t>(text.size());
  std::memmove(t.Text + at + size, t.Text + at, static_cast<std::size_t>(t.Length - at));
  std::memcpy(t.Text + at, text.data(), text.size());
  t.Length += size;
}

std::string_view Written(std::int32_t from) {
  const TapeRecord& t = Tape();
  return {t.Text + from, static_cast<std::size_t>(t.Length - from)};
}

// The entry field's text as the user reads it: UTF-8, without the size marks or the blanks
// that align it.
std::string ShownText() {
  std::string text = FieldTextOf(EntryField);
  std::erase_if(text, IsMarkupByte);
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  return Cp437ToUtf8(text);
}

// The current operand's text ends the written text: the one it already has, or the value as
// shown. It is settled: replacing the value no longer removes it.
void SettleOperand() {
  TapeRecord& t = Tape();
  if (!t.OperandWritten) {
    t.Length = t.OperandStart;
    Append(ShownText());
  }
  t.OperandWritten = 0;
}

// Whether text is one group from its first character to its last: "(2 + 3)" is, and
// "(1) + (2)" is not.
bool IsOneGroup(std::string_view text) {
  if (text.size() < 2 || text.front() != '(' || text.back() != ')') return false;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i + 1 == text.size();
  }
  return false;
}

// Sends the line of the whole written calculation with the shown result, and starts the next.
// A value that only met equals ("5 =", or "2 + 3 =" then "=") was not calculated: no line.
void Complete() {
  TapeRecord& t = Tape();
  const std::string result = ShownText();
  const bool calculated = t.Overflow || Written(0) != result;
  std::string line = t.Overflow ? std::string(Ellipsis) : std::string(Written(0));
  line += Equals;
  line += result;
  TapeReset();
  if (calculated) View().TapeLineAdded(line);
}

}  // namespace

std::string TapeSymbol(CommandId command) {
  for (const TapeName& name : TapeNames) {
    if (name.command == command) return name.text;
  }
  return {};
}

std::string TapeOperatorSymbol(OperatorCode code) {
  for (const OperatorName& op : OperatorCommands) {
    if (op.code == code) return TapeSymbol(op.command);
  }
  return "?";
}

void TapeReset() {
  TapeRecord& t = Tape();
  t.Length = 0;
  t.OperandStart = 0;
  t.OperandWritten = 0;
  t.Overflow = 0;
}

void TapeOperandReplaced() {
  TapeRecord& t = Tape();
  if (!t.OperandWritten) return;
  t.Length = t.OperandStart;
  t.OperandWritten = 0;
}

void TapeBeginOperator(OperatorCode code, bool valueShown, int depth) {
  TapeRecord& t = Tape();
  if (code == OpOpenParen) {
    t.Length = t.OperandStart;
    t.OperandWritten = 0;
    return;
  }
  if (valueShown) return SettleOperand();
  // 2, +, ×: the "+" goes, and "2" is the operand of the "×".
  if (depth < StackSlots && t.EntryStart[depth] <= t.OperatorStart[depth] && t.OperatorStart[depth] <= t.Length) {
    t.OperandStart = t.EntryStart[depth];
    t.Length = t.OperatorStart[depth];
  }
  t.OperandWritten = 0;
}

void TapeEndOperator(OperatorCode code, int from, int to) {
  TapeRecord& t = Tape();
  if (code == OpPercent) Append("%");
  for (int k = from - 1; k >= to && k >= 0; --k) {
    t.OperandStart = t.EntryStart[k];
    if (State.OperatorStack[k] == OpOpenParen) Append(")");
  }
  if (code == OpOpenParen) {
    t.EntryStart[to] = t.OperatorStart[to] = t.Length;
    Append("(");
  } else if (code == OpCloseParen || code == OpPercent || code == OpEquals) {
    t.OperandWritten = 1;
    if (to == 0 && code != OpCloseParen) return Complete();
    return;
  } else {
    t.EntryStart[to] = t.OperandStart;
    t.OperatorStart[to] = t.Length;
    Append(" " + TapeOperatorSymbol(code) + " ");
  }
  t.OperandStart = t.Length;
  t.OperandWritten = 0;
}

void TapeBeginFunction() { SettleOperand(); }

void TapeEndFunction(CommandId command) {
  TapeRecord& t = Tape();
  // A sign change is part of the number: the value is written as shown from now on.
  if (command == CmdChangeSign) {
    t.Length = t.OperandStart;
    t.OperandWritten = 0;
    return;
  }
  const std::string name = TapeSymbol(command);
  if (IsOneGroup(Written(t.OperandStart))) {
    Insert(t.OperandStart, name);
  } else {
    Insert(t.OperandStart, name + "(");
    Append(")");
  }
  t.OperandWritten = 1;
  if (State.StackDepth == 0) Complete();
}

void TapeStored(int index) {
  TapeRecord& t = Tape();
  if (State.StackDepth != 0 || !State.ResultShown) return;
  SettleOperand();
  const char digit = "0123456789ABCDEF"[index & 15];
  Insert(t.OperandStart, std::string("Store ") + digit + "(");
  Append(")");
  Complete();
}

std::string TapeLineResult(const std::string& line) {
  const std::size_t at = line.rfind(Equals);
  std::string result = at == std::string::npos ? line : line.substr(at + Equals.size());
  const std::size_t first = result.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return result.substr(first, result.find_last_not_of(" \t\r\n") - first + 1);
}
