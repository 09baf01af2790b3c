// The calculator's program-wide state: everything the calculator remembers lives here, so
// that Reset really resets it and tests can inspect it.
#pragma once

#include <cstdint>
#include <limits>

#include "core/commands.h"
#include "core/fields.h"
#include "core/persisted.h"

enum EntryMode : std::int32_t {
  EntryDecimal = 0,
  EntryTime = 1,
  EntryAngle = 2,
  EntryFeetInches = 3,
  EntryBinary = 4,
  EntryOctal = 5,
  EntryHexadecimal = 6,
};
constexpr std::int32_t EntryModeCount = 7;

enum DisplayMode : std::int32_t {
  DisplayDecimal = 0,
  DisplayFixed = 1,
  DisplayScientific = 2,
  DisplayEngineering = 3,
  DisplayComma = 4,
  DisplayCurrency = 5,
  DisplayTime = 6,
  DisplayAngle = 7,
  DisplayFeetInches = 8,
  DisplayFraction = 9,
  DisplayBinary = 10,
  DisplayPaddedBinary = 11,
  DisplayOctal = 12,
  DisplayPaddedOctal = 13,
  DisplayHexadecimal = 14,
  DisplayPaddedHex = 15,
  DisplaySegmentOffset = 16,
  DisplayIeeeDouble = 17,
};
constexpr std::int32_t DisplayModeCount = 18;

enum AngleMode : std::int32_t { AngleDeg = 0, AngleRad = 1, AngleGrad = 2 };
constexpr std::int32_t AngleModeCount = 3;
constexpr std::uint32_t MaxDecimals = 12;

// The single marker for "no value": an empty register, a failed parse or computation.
inline constexpr double EmptyValue = std::numeric_limits<double>::infinity();

enum RegisterOper : std::int32_t { RegisterNone = 0, RegisterStore = 1, RegisterRecall = 2 };

constexpr int StackSlots = 256;

// What the display shows, as the calculator wrote it (core/display_model.h): every change is
// also told to the view, which the window draws from.
struct DisplayModel {
  char Fields[FieldCount][LargestFieldCapacity + 1];  // by FieldIndex, zero-terminated
  CommandId PendingOperator;  // the operator waiting for its right operand; 0 when none
  CommandId PendingRegister;  // Store or Recall while it waits for a digit; 0 when none
  std::uint16_t RegisterMarks;  // bit i: digit i carries the Register mark
};

// The calculation being written for the tape (core/tape.h): UTF-8 text beside the operation
// stack. Text that does not fit is left out and the line shows "…" for its calculation.
constexpr int TapeTextCapacity = 2048;
struct TapeRecord {
  char Text[TapeTextCapacity];  // not terminated; Length bytes are used
  std::int32_t Length;
  std::int32_t OperandStart;    // where the current operand's text begins
  std::int32_t OperandWritten;  // Text[OperandStart..Length) stands for the current value
  std::int32_t Overflow;        // some text did not fit
  std::int32_t EntryStart[StackSlots];     // where stack entry k's text begins
  std::int32_t OperatorStart[StackSlots];  // where its operator's text begins
};

struct CalculatorState {
  double CurrentValue;
  double OperandStack[StackSlots];
  std::uint16_t OperatorStack[StackSlots];
  std::int32_t StackDepth;
  std::int32_t OpenParenCount;

  std::int32_t EntryActive;
  std::int32_t DigitEntered;
  std::int32_t DecimalPointEntered;
  std::int32_t ExponentEntered;
  std::int32_t ExponentStarted;
  std::int32_t SeparatorCount;
  std::int32_t ResultShown;

  std::int32_t PendingRegisterOper;  // RegisterOper
  DisplayModel Model;
  TapeRecord Tape;

  double Pi;

  // The persisted settings: colours, face, window rectangle, modes, decimals, registers.
  // Settings.EntryMode, Settings.DisplayMode, Settings.AngleMode, Settings.Decimals and
  // Settings.Registers are the calculator's modes and memory registers.
  PersistedSettings Settings;
  // What LoadSettings read; SaveSettings writes only when Settings differs from it.
  PersistedSettings Snapshot;
  // The settings of the additions (tape, window on top), and what LoadSettings read of them.
  ExtraSettings Extras;
  ExtraSettings ExtrasSnapshot;
};

extern CalculatorState State;
