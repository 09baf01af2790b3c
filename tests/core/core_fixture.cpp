/*
 * One recording view serves every core test, and the calculator is rebuilt around it: the view is
 * cleared and attached, and State is zeroed and given default settings with empty registers. Then
 * the engine is reset and the display drawn. Commands run as PrepareForCommand then
 * DispatchCommand, and the text helpers read fields back from the view.
 */
#include "core_fixture.h"

#include <cstring>

#include "core/calculator_view.h"
#include "core/display_model.h"
#include "core/engine.h"
#include "core/modes.h"

namespace {
FakeView g_view;
}  // namespace

FakeView& Fake() { return g_view; }

void ResetCalculatorForTest() {
  g_view.Clear();
  SetCalculatorView(&g_view);
  InitCalculatorConstants();
  const double pi = State.Pi;
  // The memset wipes all of State, so Pi, set by InitCalculatorConstants just before, is saved and
  // put back.
  std::memset(&State, 0, sizeof State);
  State.Pi = pi;
  PersistedSettings& settings = State.Settings;
  settings.EntryMode = EntryDecimal;
  settings.DisplayMode = DisplayDecimal;
  settings.AngleMode = AngleDeg;
  settings.Decimals = 3;
  for (double& r : settings.Registers) r = EmptyValue;
  // Snapshot starts equal to the defaults just set.
  State.Snapshot = settings;
  ResetCalculator();
  SetFieldText(StatusField, "");
  ShowModeNames();
  ShowWholeModel();
}

void RunCommand(std::uint32_t command) {
  PrepareForCommand();
  DispatchCommand(command);
}

void RunCommands(std::initializer_list<std::uint32_t> commands) {
  for (std::uint32_t c : commands) RunCommand(c);
}

std::string FieldText(std::uint16_t id) { return g_view.Field(static_cast<FieldId>(id)); }
std::string EntryText() { return FieldText(EntryField); }
std::string StatusText() { return FieldText(StatusField); }
std::uint32_t ButtonFlags(CommandId id) { return g_view.Marks(id); }
