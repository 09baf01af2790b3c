// The dispatcher: unknown commands, the reverse bit, the error state and its clearing, the
// math-error alarm, Help, and the internal errors that end the program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/calculator_view.h"
#include "core/engine.h"
#include "core/math_library.h"
#include "core/registers.h"
#include "core/state.h"
#include "keys.h"

using namespace keys;

namespace {

// The view records boxes and tones (each tone with the display it sounded over), and prints
// an internal error on the standard error, where a death test matches it.
using DispatchTest = CalculatorTest;

TEST_F(DispatchTest, CommandsWithoutActionAreInvalidFunctions) {
  for (std::uint32_t c : {std::uint32_t{CmdUser1}, std::uint32_t{CmdUser2}, 0x2999u, 0x0000u}) {
    SCOPED_TRACE(c);
    RunSequence({K4, c});
    EXPECT_EQ(StatusText(), "Invalid function");
    RunCommand(K2);
    EXPECT_EQ(StatusText(), "");  // the next command empties the status line
  }
}

TEST_F(DispatchTest, ReverseBitStepsModesBackAndIsIgnoredElsewhere) {
  RunCommand(Reversed(CmdDisplayMode));
  EXPECT_EQ(State.Settings.DisplayMode, DisplayIeeeDouble);
  RunCommand(CmdDisplayMode);
  EXPECT_EQ(State.Settings.DisplayMode, DisplayDecimal);

  RunSequence({Reversed(CmdDigit5), Reversed(CmdPlus), K2, Reversed(CmdEquals)});
  EXPECT_EQ(State.CurrentValue, 7.0);
}

TEST_F(DispatchTest, NextCommandClearsTheErrorFirst) {
  RunSequence({K5, Div, K0, Eq});
  ASSERT_EQ(EntryText(), "error");
  RunCommand(K7);
  EXPECT_EQ(State.CurrentValue, 0.0);
  EXPECT_EQ(EntryText(), "7");
  EXPECT_EQ(StatusText(), "");
}

// The library power reports overflow, underflow and poles: the alarm sounds once per
// failing call, before the result reaches the display.
struct AlarmRow {
  const char* name;
  KeySequence keys;
  bool alarm;
  bool error;
};

TEST_F(DispatchTest, MathErrorAlarmSoundsForFailingPower) {
  const AlarmRow rows[] = {
      {"2^10", {K2, Pow, K1, K0, Eq}, false, false},
      {"10^400 overflows", {K1, K0, Pow, K4, K0, K0, Eq}, true, true},
      {"10^-400 underflows to 0", {K1, K0, Pow, Minus, K4, K0, K0, Eq}, true, false},
      {"0^-1 is a pole", {K0, Pow, Minus, K1, Eq}, true, true},
      {"-8 root 3 never reaches the library", {Minus, K8, Root, K3, Eq}, false, true},
  };
  for (const AlarmRow& row : rows) {
    SCOPED_TRACE(row.name);
    ResetCalculatorForTest();
    RunSequence(row.keys);
    const std::vector<FakeView::PlayedTone>& tones = Fake().tones;
    EXPECT_EQ(State.CurrentValue == EmptyValue, row.error);
    if (!row.alarm) {
      EXPECT_TRUE(tones.empty());
      continue;
    }
    ASSERT_EQ(tones.size(), 10u);
    for (std::size_t i = 0; i < tones.size(); ++i) {
      EXPECT_EQ(tones[i].frequencyHz, i % 2 == 0 ? 1500u : 1200u);
      EXPECT_EQ(tones[i].durationMs, 50u);
      EXPECT_NE(tones[i].entryAtTone, "error");
    }
  }
}

TEST_F(DispatchTest, LibrarySineAlarmsOutsideItsDomain) {
  EXPECT_EQ(LibrarySine(0.5), std::sin(0.5));
  EXPECT_TRUE(Fake().tones.empty());
  EXPECT_TRUE(std::isnan(LibrarySine(EmptyValue)));
  EXPECT_EQ(Fake().tones.size(), 10u);
}

TEST_F(DispatchTest, HelpWithoutHelpLibrary) {
  ASSERT_FALSE(Fake().helpAvailable);
  RunSequence({K3, CmdHelp});
  const std::vector<FakeView::ShownMessage>& boxes = Fake().messages;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Help file not found at program startup.");
  EXPECT_EQ(boxes[0].title, "Help Error");
  EXPECT_EQ(boxes[0].style, MessageOk | MessageError);
  EXPECT_EQ(EntryText(), "3");
  EXPECT_EQ(StatusText(), "");
}

TEST_F(DispatchTest, HelpWithHelpLibrary) {
  Fake().helpAvailable = true;
  RunSequence({K3, CmdHelp});
  EXPECT_EQ(Fake().helpShown, 1);
  EXPECT_TRUE(Fake().messages.empty());
  EXPECT_EQ(EntryText(), "3");
}

using DispatchDeathTest = DispatchTest;

TEST_F(DispatchDeathTest, InternalErrorsEndTheProgram) {
  EXPECT_EXIT(
      {
        State.OperatorStack[0] = 0x0999;  // no such operator
        State.StackDepth = 1;
        RunSequence({K1, Eq});
      },
      ::testing::ExitedWithCode(1), "\\[Internal Error\\] Operation\\([0-9]+\\):  Invalid operation on stack\\.");
  EXPECT_EXIT(
      {
        State.PendingRegisterOper = 3;
        RunCommand(K1);
      },
      ::testing::ExitedWithCode(1), "CompleteRegisterOper\\([0-9]+\\):  Invalid register operation\\.");
  EXPECT_EXIT(
      {
        State.PendingRegisterOper = RegisterStore;
        CompleteRegisterOper(RegisterCount);
      },
      ::testing::ExitedWithCode(1), "CompleteRegisterOper\\([0-9]+\\):  Register index too large\\.");
}

}  // namespace
