// Stepping of the entry mode, display mode, angle mode and decimals, and the mode names.
#include "core/modes.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

#include "core/display_model.h"
#include "core/engine.h"
#include "core/state.h"
#include "core/format.h"

namespace {

constexpr const char* UnknownModeName = "???";

constexpr const char* EntryModeNames[] = {
    "Decimal", "Time", "Angle", "Feet-Inches", "Binary", "Octal", "Hexadecimal",
};
static_assert(std::size(EntryModeNames) == EntryModeCount);

// Fixed, Scientific and Engineering carry the count of decimals: "Fixed 3".
constexpr const char* DisplayModeNames[] = {
    "Decimal",     "Fixed %u",      "Scientific %u", "Engineering %u", "Comma",         "Currency",
    "Time",        "Angle",         "Feet-Inches",   "Fraction",       "Binary",        "Padded Binary",
    "Octal",       "Padded Octal",  "Hexadecimal",   "Padded Hex",     "Segment:Offset", "IEEE Double",
};
static_assert(std::size(DisplayModeNames) == DisplayModeCount);

constexpr const char* AngleModeNames[] = {"Deg", "Rad", "Grad"};
static_assert(std::size(AngleModeNames) == AngleModeCount);

// The one buffer DisplayModeName answers; "Engineering 4294967295" still fits.
char DisplayModeText[32];

template <std::size_t N>
const char* NameOf(const char* const (&names)[N], std::int32_t mode) {
  if (mode < 0 || static_cast<std::size_t>(mode) >= N) return UnknownModeName;
  return names[mode];
}

enum class Direction { Forward, Backward };
Direction DirectionOf(int direction) { return direction > 0 ? Direction::Forward : Direction::Backward; }

// Forward from count - 1 wraps to 0, backward from 0 wraps to count - 1. A value out of range
// (a damaged settings profile) wraps only on reaching count exactly, so forward from 20
// stays out of range while backward walks down into it. The arithmetic wraps like the
// machine word, so even the extremes never overflow.
std::int32_t StepMode(std::int32_t mode, std::int32_t count, Direction direction) {
  auto value = static_cast<std::uint32_t>(mode);
  if (direction == Direction::Forward) {
    ++value;
    if (value == static_cast<std::uint32_t>(count)) value = 0;
  } else {
    if (value == 0) value = static_cast<std::uint32_t>(count);
    --value;
  }
  return static_cast<std::int32_t>(value);
}

// Decimals run 0..12; forward from anything above 12 comes back to 0 at once.
std::uint32_t StepDecimals(std::uint32_t decimals, Direction direction) {
  if (direction == Direction::Forward) {
    ++decimals;
    if (decimals > MaxDecimals) decimals = 0;
  } else {
    if (decimals == 0) decimals = MaxDecimals + 1;
    --decimals;
  }
  return decimals;
}

}  // namespace

const char* EntryModeName() { return NameOf(EntryModeNames, State.Settings.EntryMode); }

const char* DisplayModeName() {
  const char* name = NameOf(DisplayModeNames, State.Settings.DisplayMode);
  std::snprintf(DisplayModeText, sizeof DisplayModeText, name, static_cast<unsigned>(State.Settings.Decimals));
  return DisplayModeText;
}

const char* AngleModeName() { return NameOf(AngleModeNames, State.Settings.AngleMode); }

void ShowModeNames() {
  SetFieldText(EntryModeField, EntryModeName());
  SetFieldText(DisplayModeField, DisplayModeName());
  SetFieldText(AngleModeField, AngleModeName());
}

// A number being typed is dropped, not converted: its digits belong to the old mode.
void CycleEntryMode(int direction) {
  State.Settings.EntryMode = StepMode(State.Settings.EntryMode, EntryModeCount, DirectionOf(direction));
  SetFieldText(EntryModeField, EntryModeName());
  if (State.EntryActive) ClearCalculator();
  FormatValue();
}

// A number being typed is completed first, so typing 12.5 and pressing Disp shows 12.5 in
// the next format.
void CycleDisplayMode(int direction) {
  if (RegisterPromptPending()) return;
  ParseEntry();
  State.Settings.DisplayMode = StepMode(State.Settings.DisplayMode, DisplayModeCount, DirectionOf(direction));
  SetFieldText(DisplayModeField, DisplayModeName());
  FormatValue();
}

void CycleDecimals(int direction) {
  if (RegisterPromptPending()) return;
  ParseEntry();
  State.Settings.Decimals = StepDecimals(State.Settings.Decimals, DirectionOf(direction));
  SetFieldText(DisplayModeField, DisplayModeName());
  FormatValue();
}

// Only the next trigonometric function sees the new mode: the shown value and a number
// being typed stay as they are.
void CycleAngleMode(int direction) {
  State.Settings.AngleMode = StepMode(State.Settings.AngleMode, AngleModeCount, DirectionOf(direction));
  SetFieldText(AngleModeField, AngleModeName());
}
