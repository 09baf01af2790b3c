// The calculator engine's entry points: one way in for every command.
#pragma once

#include <cstdint>

#include "core/commands.h"

// Sets Pi and the other values computed once at start-up.
void InitCalculatorConstants();

// Called before every command and key press: empties the status line and clears an error.
void PrepareForCommand();
// Carries out one command; bit 15 of command asks a mode command to step backwards.
void DispatchCommand(std::uint32_t command);

// A user error: the text on the status line and the error alarm.
void ShowStatusError(const char* text);
// Makes value the current value and shows it; infinities and default NaNs become EmptyValue.
void ShowResult(double value);
void ClearEntry();
void ClearCalculator();
void ResetCalculator();

// The math library reported an error: five pairs of tones. Answers 0.
int MathErrorAlarm();

// Parses a typed entry (when it holds a digit) into CurrentValue through ShowResult.
void ParseEntry();
// While Store or Recall waits for its register: reports it and answers true.
bool RegisterPromptPending();

// The pending-operator and pending-register highlights (the Operation mark on the button of
// the command).
void SetPendingOperator(CommandId command);
void ClearPendingOperator();
void SetPendingRegister(CommandId command);
void ClearPendingRegister();

// Appends text to the number being typed (a new entry replaces what the field showed).
// Answers false, changing nothing, while a register digit is awaited or when the entry
// would pass the field's capacity ("Entry is too long").
bool AppendToEntry(const char* text);
