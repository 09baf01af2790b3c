// The operation stack: binary operators by precedence, parentheses, percent and equals;
// unary functions and constants, which replace the current value.
#pragma once

#include "core/operator_codes.h"
#include "core/math_functions.h"
#include "core/commands.h"

// Parses a typed entry, then pushes, replaces or collapses by code; the button of command
// (0: none) is highlighted while its operator waits for the right operand.
void Operation(CommandId command, OperatorCode code);
// The function of command applied to the current value (a typed entry is parsed first);
// EmptyValue stays.
void ApplyFunction(CommandId command, UnaryFunction function);
// The value becomes the current operand; a number being typed is dropped, not parsed.
void EnterConstant(double value);

// L op R as the stack combines them; EmptyValue on either side or on failure.
double CombineOperands(double left, OperatorCode op, double right);
