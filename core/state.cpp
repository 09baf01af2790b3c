#include "core/state.h"

// Zero at process start; start-up loads the settings and then resets the engine.
CalculatorState State;
