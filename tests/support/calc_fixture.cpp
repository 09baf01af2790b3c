/*
 * Builds one hidden calculator window per test program and puts the calculator back to a known
 * start before each test. The reset copies the current settings, sets decimal modes, 3 decimals
 * and empty registers, and wipes State while keeping Pi. It then restores button flags, resets the
 * engine and clears the status line. Commands take PrepareForCommand then DispatchCommand.
 */
#include "support/calc_fixture.h"

#include <cstring>

#include "core/engine.h"
#include "core/format.h"
#include "core/display_model.h"
#include "core/modes.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"

void EnsureCalculatorWindow() {
  // A non-null FrameWindow means the window already exists, so setup runs only once.
  if (FrameWindow) return;
  InitCalculatorConstants();
  for (double& r : State.Settings.Registers) r = EmptyValue;
  State.Settings.Decimals = 3;
  CreateFrameWindow();
}

void ResetCalculatorForTest() {
  EnsureCalculatorWindow();
  PersistedSettings settings = State.Settings;
  settings.EntryMode = EntryDecimal;
  settings.DisplayMode = DisplayDecimal;
  settings.AngleMode = AngleDeg;
  settings.Decimals = 3;
  for (double& r : settings.Registers) r = EmptyValue;
  // Pi is saved because the memset below zeroes it with the rest of State.
  const double pi = State.Pi;
  std::memset(&State, 0, sizeof State);
  State.Settings = settings;
  State.Snapshot = settings;
  State.Pi = pi;
  for (const ButtonDef& b : ButtonTable) FindButton(b.command)->setFlags(b.category);
  ResetCalculator();
  SetFieldText(StatusField, "");
  ShowModeNames();
}

void RunCommand(std::uint32_t command) {
  PrepareForCommand();
  DispatchCommand(command);
}

void RunCommands(std::initializer_list<std::uint32_t> commands) {
  for (std::uint32_t c : commands) RunCommand(c);
}

std::string FieldText(std::uint16_t id) { return FindControl(id)->text(); }
std::string EntryText() { return FieldText(EntryField); }
std::string StatusText() { return FieldText(StatusField); }
std::uint32_t ButtonFlags(CommandId id) { return FindButton(id)->flags(); }
