// The calculation tape: the calculator writes each calculation as people write it while it is
// keyed in, and tells the view the line when the calculation is complete
// (CalculatorView::TapeLineAdded): "2 + 3 × 4 = 14", "(2 + 3) × 4 = 20", "200 + 10% = 220",
// "sin(30) = 0.5", "5 ÷ 0 = error".
//
// The text grows beside the operation stack (State.Tape): entry k of the stack has its text
// at Text[EntryStart[k]..], and the current operand's text, when it has one of its own (a
// closed group, a function of a value), follows the last entry. Operands are written as the
// display showed them. A calculation is complete after equals or percent leave no operation
// pending, and after a function or Store applied to a value when none is pending; a value
// that only meets equals ("5 =") was not calculated and gives no line.
#pragma once

#include <string>

#include "core/commands.h"
#include "core/operator_codes.h"

// The operand of code is settled. valueShown: a value was shown, and it is the operand;
// otherwise the operator replaces the pending one at depth (2, +, × gives 2 ×) and that
// one's left operand is the operand again. depth is the stack's depth after a replacement.
// An open parenthesis has no operand.
void TapeBeginOperator(OperatorCode code, bool valueShown, int depth);
// After the collapse of code from depth from down to depth to, and after the result is
// shown: pushes the operator's text, or completes the calculation.
void TapeEndOperator(OperatorCode code, int from, int to);

// A function is about to be applied to the shown value, its operand.
void TapeBeginFunction();
// The function of command was applied and its result shown.
void TapeEndFunction(CommandId command);

// The shown value was stored in register index (0..15).
void TapeStored(int index);

// The current value was replaced (a new entry, a constant, a recall, a paste, Clear): the
// text that stood for it is gone.
void TapeOperandReplaced();
// Reset: no calculation is pending.
void TapeReset();

// How the tape writes an operator or a function: "×", "÷", "And", "sin"; empty for a
// command that is neither.
std::string TapeSymbol(CommandId command);
std::string TapeOperatorSymbol(OperatorCode code);

// The result of a tape line: the text after its last " = " ("14" of "2 + 3 × 4 = 14"),
// without surrounding blanks; the whole line when it has none.
std::string TapeLineResult(const std::string& line);
