// The keys' tooltips name the command and every key that gives it, from the tables.
#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "ui/tooltips.h"

namespace {

// A command and the tooltip its key is expected to show.
struct TooltipRow {
  CommandId command;
  const char* tooltip;
};

TEST(Tooltips, NameTheCommandAndItsKeys) {
  // Sine's tooltip also names Arc sine with its Shift key, while Arc sine's own tooltip names only
  // its key.
  const TooltipRow rows[] = {
      {CmdSine, "Sine: S; Arc sine: Shift+S"},
      {CmdArcSine, "Arc sine: Shift+S"},
      {CmdEquals, "Equals: Keypad Enter, Enter, ="},
      {CmdCopy, "Copy: Delete, Ctrl+Insert, Ctrl+C"},
      {CmdDigit1, "Digit 1: Keypad 1, 1"},
      {CmdDigitC, "Digit C: C (hexadecimal)"},
      {CmdOpenParen, "Open parenthesis: (, [, {"},
      {CmdEntryMode, "Next entry mode: F2; backwards: Shift+F2, right click"},
      {CmdReset, "Reset: Esc, Alt+Backspace"},
  };
  for (const TooltipRow& row : rows) EXPECT_EQ(KeyTooltip(row.command), row.tooltip);
}

TEST(Tooltips, EveryKeyHasOneWithAKey) {
  // Each command must be reachable by at least one key; on failure the tooltip shows which command
  // it is.
  for (const CommandId command : AllCommands) {
    SCOPED_TRACE(command);
    EXPECT_FALSE(KeysOfCommand(command).empty()) << KeyTooltip(command);
  }
}

}  // namespace
