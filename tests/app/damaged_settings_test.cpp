// A hand-edited profile may hold any mode or count: the calculator shows "???" for a mode it
// does not know and keeps working.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/state.h"
#include "core/modes.h"
#include "support/calc_fixture.h"
#include "ui/controls.h"

namespace {

class DamagedSettingsTest : public CalculatorTest {};

TEST_F(DamagedSettingsTest, OutOfRangeModesShowQuestionMarksAndNothingBreaks) {
  struct Modes {
    std::int32_t entry, display, angle;
    std::uint32_t decimals;
  };
  for (const Modes& m : {Modes{99, -5, 7, 4000000000u}, Modes{-1, 18, -2147483647 - 1, 13}}) {
    SCOPED_TRACE(m.entry);
    ResetCalculatorForTest();
    State.Settings.EntryMode = m.entry;
    State.Settings.DisplayMode = m.display;
    State.Settings.AngleMode = m.angle;
    State.Settings.Decimals = m.decimals;
    ResetCalculator();
    ShowModeNames();
    EXPECT_EQ(FieldText(EntryModeField), "???");
    EXPECT_EQ(FieldText(DisplayModeField), "???");
    EXPECT_EQ(FieldText(AngleModeField), "???");

    // Typing, operators, a function, a register, the clipboard and every mode command: none
    // may end the program with an internal error or touch memory outside the mode tables.
    RunCommands({CmdDigit1, CmdPlus, CmdDigit2, CmdEquals, CmdSine, CmdStore, CmdDigit3, CmdCopy, CmdDecimals,
                 CmdEntryMode, CmdDisplayMode, CmdAngleMode, Reversed(CmdDisplayMode), CmdDigit7});
  }
}

}  // namespace
