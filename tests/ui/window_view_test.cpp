// The window's view of the calculator: every field control shows the text the calculator
// wrote, and every button's flag word carries the calculator's marks beside the window's
// own bits (pressed, colour category).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/display_model.h"
#include "core/state.h"
#include "support/calc_fixture.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"

namespace {

struct ViewRow {
  const char* name;
  std::vector<std::uint32_t> commands;
};

// Sessions that leave highlights, marks, a status message, a typed entry or open groups.
const ViewRow ViewRows[] = {
    {"2 + waits with + highlighted", {CmdDigit2, CmdPlus}},
    {"2 + x moves the highlight", {CmdDigit2, CmdPlus, CmdMultiply}},
    {"Store waits for its digit", {CmdDigit5, CmdStore}},
    {"5 stored in 3 marks 3", {CmdDigit5, CmdStore, CmdDigit3}},
    {"Recall then Store switches", {CmdRecall, CmdStore}},
    {"open group and typed exponent", {CmdOpenParen, CmdDigit1, CmdExponent, CmdMinus, CmdDigit2}},
    {"error with status message", {CmdDigit5, CmdDivide, CmdDigit0, CmdEquals}},
    {"modes stepped", {CmdEntryMode, Reversed(CmdDisplayMode), CmdDecimals, CmdAngleMode}},
};

TEST(WindowView, ControlsShowTheModel) {
  for (const ViewRow& row : ViewRows) {
    SCOPED_TRACE(row.name);
    ResetCalculatorForTest();
    for (std::uint32_t c : row.commands) RunCommand(c);
    for (const FieldDef& f : FieldTable) {
      const auto id = static_cast<FieldId>(f.id);
      EXPECT_EQ(FieldText(id), FieldTextOf(id)) << std::hex << f.id;
    }
    for (const ButtonDef& b : ButtonTable) {
      const std::uint32_t flags = ButtonFlags(b.command);
      EXPECT_EQ(flags & ButtonMarkBits, ButtonMarksOf(b.command)) << std::hex << b.command;
      EXPECT_EQ(flags & ~ButtonMarkBits, b.category) << "the category stays: " << std::hex << b.command;
    }
  }
}

// A button held down keeps its press while the calculator marks and unmarks it.
TEST(WindowView, MarksLeaveThePressAlone) {
  ResetCalculatorForTest();
  KeyButton* plus = FindButton(CmdPlus);
  plus->changeFlags(FlagPressed, true);
  RunCommands({CmdDigit2, CmdPlus});
  EXPECT_EQ(plus->flags(), FlagPressed | FlagOperator | FlagOperation);
  RunCommands({CmdDigit3, CmdEquals});
  EXPECT_EQ(plus->flags(), FlagPressed | FlagOperator);
  plus->changeFlags(FlagPressed, false);
}

}  // namespace
