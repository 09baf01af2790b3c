// Editing the number being typed. The entry is the text of EntryField in the display model
// (with the display markup that raises exponents and numerators) plus the flags in State that
// say what the text already holds, so each key can be accepted or refused.
#include "core/number_entry.h"

#include <cstring>
#include <string>

#include "core/operation.h"
#include "core/state.h"
#include "core/display_markup.h"
#include "core/display_model.h"

namespace {

constexpr const char* ExponentMarker = "e\x1e";

bool IsDigitChar(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Characters that one separator press appended (the mark itself, not its markup).
bool IsSeparatorChar(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0xF8: case 0x27: case 0x22: case 0x3A: case 0xFA: case 0x2F: return true;
    default: return false;
  }
}

// Successive separator presses by entry mode; a null entry means a further press is ignored.
struct SeparatorRow {
  EntryMode mode;
  const char* marks[3];
};
constexpr SeparatorRow SeparatorTable[] = {
    {EntryDecimal, {"\xfa\x1e", "\x16/\x1f", nullptr}},         // 3 1/4: fraction start, bar
    {EntryTime, {":", ":", nullptr}},                           // 1:30:15
    {EntryAngle, {"\xf8", "'", nullptr}},                       // 45°30'15
    {EntryFeetInches, {"'", "\xfa\x1e", "\x16/\x1f"}},          // 5'6 1/2
};

// The largest digit each entry mode takes; other modes take none.
struct DigitRange {
  EntryMode mode;
  int largest;
};
constexpr DigitRange DigitRanges[] = {
    {EntryDecimal, 9}, {EntryTime, 9},  {EntryAngle, 9},        {EntryFeetInches, 9},
    {EntryBinary, 1},  {EntryOctal, 7}, {EntryHexadecimal, 15},
};

std::string CurrentEntry() { return FieldTextOf(EntryField); }

bool IsDecimalFamily(std::int32_t mode) {
  return mode == EntryDecimal || mode == EntryTime || mode == EntryAngle || mode == EntryFeetInches;
}

}  // namespace

bool AppendToEntry(const char* text) {
  if (RegisterPromptPending()) return false;
  // A new number replaces whatever the field showed; the text kept so far is empty then.
  std::string entry = State.EntryActive ? CurrentEntry() : std::string();
  entry += text;
  if (entry.size() > FieldCapacity(EntryField)) {
    ShowStatusError(EntryTooLongMessage);
    return false;
  }
  if (!State.EntryActive) ClearEntry();
  State.EntryActive = 1;
  SetFieldText(EntryField, entry.c_str());
  return true;
}

void EnterDigit(int digit) {
  const char c = static_cast<char>(digit < 10 ? '0' + digit : 'A' + (digit - 10));
  bool valid = false;
  for (const DigitRange& range : DigitRanges) {
    if (range.mode == State.Settings.EntryMode) valid = digit <= range.largest;
  }
  if (!valid) {
    ShowStatusError("Invalid digit");
    return;
  }
  const char text[] = {c, '\0'};
  if (!AppendToEntry(text)) return;
  if (State.ExponentEntered) State.ExponentStarted = 1;
  State.DigitEntered = 1;
}

void EnterExponent() {
  if (RegisterPromptPending()) return;
  if (State.Settings.EntryMode != EntryDecimal) return ShowStatusError("Exponent only valid in decimal entry mode");
  if (!State.DigitEntered) return ShowStatusError("Exponent must be preceded by a number");
  if (State.ExponentEntered) return ShowStatusError("Exponent has already been entered");
  if (State.SeparatorCount != 0) return ShowStatusError("Exponent not valid for fractional entry");
  if (AppendToEntry(ExponentMarker)) State.ExponentEntered = 1;
}

void EnterDecimalPoint() {
  if (RegisterPromptPending()) return;
  if (!IsDecimalFamily(State.Settings.EntryMode)) return ShowStatusError("Decimal point not valid in this mode");
  if (State.ExponentEntered) return ShowStatusError("Decimal point not allowed in exponent");
  if (State.DecimalPointEntered) return ShowStatusError("Decimal point already entered");
  // Only the first component (whole number, hours, degrees, feet) takes a point.
  if (State.SeparatorCount != 0) return ShowStatusError("Decimal point not valid for fractional entry");
  if (AppendToEntry(".")) State.DecimalPointEntered = 1;
}

void EnterSeparator() {
  if (RegisterPromptPending()) return;
  const SeparatorRow* row = nullptr;
  for (const SeparatorRow& r : SeparatorTable) {
    if (r.mode == State.Settings.EntryMode) row = &r;
  }
  if (!row) return ShowStatusError("Not valid in this entry mode");
  // A press beyond the mode's last separator does nothing and says nothing.
  if (State.SeparatorCount < 0 || State.SeparatorCount >= 3) return;
  const char* mark = row->marks[State.SeparatorCount];
  if (!mark) return;
  if (AppendToEntry(mark)) ++State.SeparatorCount;
}

namespace {

// 1, EE, - gives 1e-: the sign of the exponent. - after Clear, an operator or "(" starts a
// negative number. After a number or a result the key is the operator.
void EnterSign(CommandId command, const char* sign, OperatorCode op) {
  if (State.ExponentEntered && !State.ExponentStarted && State.SeparatorCount == 0) {
    if (AppendToEntry(sign)) State.ExponentStarted = 1;
  } else if (!State.EntryActive && !State.ResultShown && State.SeparatorCount == 0) {
    AppendToEntry(sign);
  } else {
    Operation(command, op);
  }
}

}  // namespace

void EnterPlus() { EnterSign(CmdPlus, "+", OpAdd); }
void EnterMinus() { EnterSign(CmdMinus, "-", OpSubtract); }

void DeleteLastCharacter() {
  if (RegisterPromptPending()) return;
  std::string text = CurrentEntry();
  if (text.empty()) return;
  // Backspace on a shown result clears it, as Clear does.
  if (!State.EntryActive) return ClearCalculator();

  // The last character, stepping back over the markup that follows it.
  std::size_t last = text.size() - 1;
  while (last > 0 && IsSizeMark(text[last])) --last;
  const char c = text[last];

  if (IsSeparatorChar(c) && State.SeparatorCount > 0) --State.SeparatorCount;
  if (c == '.') State.DecimalPointEntered = 0;
  if (c == 'e') State.ExponentEntered = 0;
  if (last >= 2 && text[last - 2] == 'e' && text[last - 1] == MarkSuperscript) State.ExponentStarted = 0;
  // The fraction bar is 0x16 '/' 0x1F: its leading markup goes with it.
  if (c == '/' && last >= 1 && text[last - 1] == MarkNormal) --last;
  text.erase(last);

  if (text.empty()) State.EntryActive = 0;
  State.DigitEntered = 0;
  for (char ch : text) {
    if (IsDigitChar(ch)) State.DigitEntered = 1;
  }
  SetFieldText(EntryField, text.c_str());
}
