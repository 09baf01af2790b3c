// The operation stack: binary operators by precedence, parentheses, percent and equals;
// unary functions and constants, which replace the current value.
#pragma once

#include "engine/operator_codes.h"
#include "format/functions.h"
#include "platform/window.h"

// Parses a typed entry, then pushes, replaces or collapses by code; button (may be null) is
// highlighted while its operator waits for the right operand.
void Operation(plat::Hwnd button, OperatorCode code);
// The function of the current value (a typed entry is parsed first); EmptyValue stays.
void ApplyFunction(UnaryFunction function);
// The value becomes the current operand; a number being typed is dropped, not parsed.
void EnterConstant(double value);

// L op R as the stack combines them; EmptyValue on either side or on failure.
double CombineOperands(double left, OperatorCode op, double right);
