// Mode names and stepping: both directions, wrap-around, values a damaged profile could
// hold, and the register guard.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/commands.h"
#include "core/state.h"
#include "core/modes.h"
#include "core_fixture.h"
#include "core/fields.h"

namespace {

using ModesTest = CalculatorTest;

TEST_F(ModesTest, Names) {
  struct Row {
    std::int32_t mode;
    const char* name;
  };
  const Row entry[] = {{EntryDecimal, "Decimal"}, {EntryFeetInches, "Feet-Inches"},
                       {EntryHexadecimal, "Hexadecimal"}, {EntryModeCount, "???"}, {-1, "???"}};
  for (const Row& row : entry) {
    State.Settings.EntryMode = row.mode;
    EXPECT_STREQ(EntryModeName(), row.name) << row.mode;
  }
  const Row angle[] = {{AngleDeg, "Deg"}, {AngleRad, "Rad"}, {AngleGrad, "Grad"}, {AngleModeCount, "???"}};
  for (const Row& row : angle) {
    State.Settings.AngleMode = row.mode;
    EXPECT_STREQ(AngleModeName(), row.name) << row.mode;
  }
  // The Fixed, Scientific and Engineering display names add the decimals count, here 12.
  State.Settings.Decimals = 12;
  const Row display[] = {{DisplayDecimal, "Decimal"},       {DisplayFixed, "Fixed 12"},
                         {DisplayScientific, "Scientific 12"}, {DisplayEngineering, "Engineering 12"},
                         {DisplaySegmentOffset, "Segment:Offset"}, {DisplayIeeeDouble, "IEEE Double"},
                         {DisplayModeCount, "???"},          {-5, "???"}};
  for (const Row& row : display) {
    State.Settings.DisplayMode = row.mode;
    EXPECT_STREQ(DisplayModeName(), row.name) << row.mode;
  }
}

TEST_F(ModesTest, SteppingWrapsAndBringsOutOfRangeValuesBack) {
  enum class Mode { Entry, Display, Angle, Decimals };
  struct Row {
    const char* name;
    Mode mode;
    // The from and to values are 64-bit so one row type can hold both the int32 limits and the
    // largest uint32 decimals count.
    std::int64_t from;
    int direction;
    std::int64_t to;
  };
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  // These rows fix the stepping rules. An out-of-range entry mode stepped forward keeps rising (9
  // to 10), while stepping backward walks down into range (9 to 8). The lowest int32 stepped back
  // lands on the highest, with no signed overflow. Any negative direction is a single step back.
  // Decimals run from 0 to 12: past the top they go to 0, and 40 stepped back gives 39.
  const Row rows[] = {
      {"entry forward", Mode::Entry, EntryDecimal, +1, EntryTime},
      {"entry forward wraps", Mode::Entry, EntryHexadecimal, +1, EntryDecimal},
      {"entry backward wraps", Mode::Entry, EntryDecimal, -1, EntryHexadecimal},
      {"entry out of range forward stays out", Mode::Entry, 9, +1, 10},
      {"entry out of range backward walks in", Mode::Entry, 9, -1, 8},
      {"entry lowest backward does not overflow", Mode::Entry, Min, -1, Max},
      {"display forward wraps", Mode::Display, DisplayIeeeDouble, +1, DisplayDecimal},
      {"display backward wraps", Mode::Display, DisplayDecimal, -1, DisplayIeeeDouble},
      {"display any negative direction is backward", Mode::Display, DisplayFixed, -7, DisplayDecimal},
      {"angle forward", Mode::Angle, AngleRad, +1, AngleGrad},
      {"angle forward wraps", Mode::Angle, AngleGrad, +1, AngleDeg},
      {"angle backward wraps", Mode::Angle, AngleDeg, -1, AngleGrad},
      {"decimals forward wraps", Mode::Decimals, 12, +1, 0},
      {"decimals backward wraps", Mode::Decimals, 0, -1, 12},
      {"decimals out of range forward resets", Mode::Decimals, 40, +1, 0},
      {"decimals out of range backward walks in", Mode::Decimals, 40, -1, 39},
      {"decimals largest forward", Mode::Decimals, 4294967295, +1, 0},
  };
  for (const Row& row : rows) {
    // Each row starts from a fresh calculator so no earlier row's mode or field text remains.
    ResetCalculatorForTest();
    switch (row.mode) {
      case Mode::Entry:
        State.Settings.EntryMode = static_cast<std::int32_t>(row.from);
        CycleEntryMode(row.direction);
        EXPECT_EQ(State.Settings.EntryMode, row.to) << row.name;
        // Stepping also writes the new mode name into that mode's field, which is checked against
        // the name function.
        EXPECT_EQ(FieldText(EntryModeField), EntryModeName()) << row.name;
        break;
      case Mode::Display:
        State.Settings.DisplayMode = static_cast<std::int32_t>(row.from);
        CycleDisplayMode(row.direction);
        EXPECT_EQ(State.Settings.DisplayMode, row.to) << row.name;
        EXPECT_EQ(FieldText(DisplayModeField), DisplayModeName()) << row.name;
        break;
      case Mode::Angle:
        State.Settings.AngleMode = static_cast<std::int32_t>(row.from);
        CycleAngleMode(row.direction);
        EXPECT_EQ(State.Settings.AngleMode, row.to) << row.name;
        EXPECT_EQ(FieldText(AngleModeField), AngleModeName()) << row.name;
        break;
      case Mode::Decimals:
        // Decimals has no field of its own, so only the stored value is checked.
        State.Settings.Decimals = static_cast<std::uint32_t>(row.from);
        CycleDecimals(row.direction);
        EXPECT_EQ(State.Settings.Decimals, row.to) << row.name;
        break;
    }
  }
}

TEST_F(ModesTest, DecimalsRenameFixedAndReformatTheValue) {
  State.Settings.DisplayMode = DisplayFixed;
  State.Settings.Decimals = 12;
  // Stepping forward from 12 wraps to 0. This renames Fixed and reformats the typed 2; stepping
  // back to 12 shows twelve zeros.
  RunCommands({CmdDigit2, CmdDecimals});
  EXPECT_EQ(FieldText(DisplayModeField), "Fixed 0");
  EXPECT_EQ(EntryText(), "2");
  RunCommand(Reversed(CmdDecimals));
  EXPECT_EQ(FieldText(DisplayModeField), "Fixed 12");
  EXPECT_EQ(EntryText(), "2.000000000000");
}

TEST_F(ModesTest, DisplayStepCompletesTheTypedNumber) {
  // From the default Decimal mode one step gives Fixed with the default 3 decimals. The typed 12.5
  // becomes CurrentValue before it is shown as "12.500".
  RunCommands({CmdDigit1, CmdDigit2, CmdDecimalPoint, CmdDigit5, CmdDisplayMode});
  EXPECT_EQ(FieldText(DisplayModeField), "Fixed 3");
  EXPECT_EQ(EntryText(), "12.500");
  EXPECT_EQ(State.CurrentValue, 12.5);
  RunCommand(Reversed(CmdDisplayMode));
  EXPECT_EQ(EntryText(), "12.5");
}

TEST_F(ModesTest, EntryStepDropsTheTypedNumber) {
  // Stepping the entry mode from Decimal to Time throws the typed number away instead of
  // completing it. The value is 0 and no entry is active.
  RunCommands({CmdDigit1, CmdDigit2, CmdDecimalPoint, CmdDigit5, CmdEntryMode});
  EXPECT_EQ(FieldText(EntryModeField), "Time");
  EXPECT_EQ(EntryText(), "");
  EXPECT_EQ(State.CurrentValue, 0);
  EXPECT_EQ(State.EntryActive, 0);
}

TEST_F(ModesTest, AngleStepLeavesTheEntryAlone) {
  // Angle mode cycles Deg, Rad, Grad, back to Deg without touching a shown result. A number still
  // being typed stays active, so more digits would extend it.
  RunCommands({CmdDigit7, CmdEquals});
  const std::string shown = EntryText();
  for (const char* name : {"Rad", "Grad", "Deg"}) {
    RunCommand(CmdAngleMode);
    EXPECT_EQ(FieldText(AngleModeField), name);
    EXPECT_EQ(EntryText(), shown);
  }
  RunCommands({CmdDigit4, CmdAngleMode});
  EXPECT_EQ(EntryText(), "4");
  EXPECT_EQ(State.EntryActive, 1);
}

TEST_F(ModesTest, PendingStoreRefusesDisplayAndDecimalsButNotEntryOrAngle) {
  // While Store waits for a register, display and decimals steps are refused with the prompt, and
  // the defaults (Decimal, 3) stay. Entry and angle steps still take effect, and the prompt is
  // gone after them.
  RunCommands({CmdDigit5, CmdEquals, CmdStore, CmdDisplayMode});
  EXPECT_EQ(StatusText(), "Specify register 0-9 or A-F");
  EXPECT_EQ(State.Settings.DisplayMode, DisplayDecimal);
  RunCommand(CmdDecimals);
  EXPECT_EQ(StatusText(), "Specify register 0-9 or A-F");
  EXPECT_EQ(State.Settings.Decimals, 3u);
  RunCommands({CmdEntryMode, CmdAngleMode});
  EXPECT_EQ(State.Settings.EntryMode, EntryTime);
  EXPECT_EQ(State.Settings.AngleMode, AngleRad);
  EXPECT_EQ(StatusText(), "");
}

}  // namespace
