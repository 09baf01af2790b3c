// The steps of start-up and shutdown that act on the window and the settings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/registers.h"
#include "core/state.h"
#include "ui/calculator_frame.h"
#include "support/calc_fixture.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/message_box.h"

namespace {

// The last message box put to the recording hook, and how many were put to it.
struct AskedQuestion {
  int count = 0;
  std::string text, title;
  std::uint32_t style = 0;
};
AskedQuestion g_asked;

// Stands in for the message box so tests run with no user; the answer is always No.
MessageAnswer RecordAndAnswerNo(const std::string& text, const std::string& title, std::uint32_t style) {
  ++g_asked.count;
  g_asked.text = text;
  g_asked.title = title;
  g_asked.style = style;
  return AnswerNo;
}

class StartupTest : public CalculatorTest {
 protected:
  // g_asked is cleared before the hook goes in, so each test counts its questions from zero.
  void SetUp() override {
    CalculatorTest::SetUp();
    g_asked = {};
    SetMessageBoxHook(RecordAndAnswerNo);
  }
  // Removing the hook keeps this recorder from answering for tests outside this fixture.
  void TearDown() override { SetMessageBoxHook(nullptr); }
};

TEST_F(StartupTest, RegisterMarksFollowTheLoadedRegisters) {
  State.Settings.Registers[0] = 5;
  State.Settings.Registers[0xA] = NAN;  // a NaN is a value, not an empty register
  State.Settings.Registers[0xF] = -0.0;
  FindButton(CmdDigit3)->setFlags(FlagDigit | FlagRegister);  // left from before
  // The fixture starts every register at EmptyValue. A digit button gains FlagRegister only where
  // its register holds a value, and the stale mark on digit 3 is cleared. Its FlagDigit is kept,
  // as the last check shows.
  UpdateRegisterMarks();
  for (int i = 0; i < RegisterCount; ++i) {
    // DigitCommand maps a register index 0 to 0xF onto its digit button.
    const bool marked = (ButtonFlags(DigitCommand(i)) & FlagRegister) != 0;
    EXPECT_EQ(marked, i == 0 || i == 0xA || i == 0xF) << "register " << i;
  }
  EXPECT_TRUE(ButtonFlags(CmdDigit3) & FlagDigit);
}

TEST_F(StartupTest, FirstUseQuestionIsAskedOnceAndClearsFirstUse) {
  State.Settings.FirstUse = 1;
  AskFirstUseQuestion("/opt/zentally");
  EXPECT_EQ(g_asked.count, 1);
  EXPECT_EQ(g_asked.text, "Do you want a Zentally program object to be created on your desktop?");
  EXPECT_EQ(g_asked.title, "Hello New User!!");
  // The style is compared as the raw number the hook received.
  EXPECT_EQ(g_asked.style, 0x0014u);
  EXPECT_EQ(State.Settings.FirstUse, 0);

  // FirstUse is now 0, so the second call asks nothing and the count stays at 1.
  AskFirstUseQuestion("/opt/zentally");
  EXPECT_EQ(g_asked.count, 1);
}

// Recorded while maximised, the settings keep the restore rectangle, including its negative x and
// y.
TEST_F(StartupTest, ClosingMaximisedRecordsTheRestoreRectangleWithItsNegativeCorner) {
  const FrameRect normal{-30, -10, 420, 310};  // partly off the left and bottom edges
  SetFramePos(*FrameWindow, normal);
  MaximizeFrame(*FrameWindow);
  RecordWindowRect();
  RestoreFrame(*FrameWindow);
  EXPECT_EQ(State.Settings.PosX, normal.x);
  EXPECT_EQ(State.Settings.PosY, normal.y);
  EXPECT_EQ(State.Settings.Width, normal.width);
  EXPECT_EQ(State.Settings.Height, normal.height);
}

// One 1024 x 768 screen, and a second one of 800 x 600 to its right (lower-left coordinates,
// bottoms aligned).
TEST(StartRect, StoredRectangleIsKeptWhenUsableElseTheDefault) {
  // As the cases show, a stored rectangle is kept only if it is at least 100 by 75 and overlaps
  // some screen. For example, x = -399 and width 400 reach pixel 0, but x = -400 stops at 0. On
  // the second screen, x = 1824 = 1024 + 800 starts past its right edge, and y = 600 starts at its
  // top. A huge size on a screen is cut to 4096 by 3072.
  const std::vector<FrameRect> screens{{0, 0, 1024, 768}, {1024, 0, 800, 600}};
  const FrameRect defaults{20, 20, 400, 300};
  struct Case {
    const char* name;
    std::int32_t x, y, width, height;
    FrameRect expected;
  };
  const Case cases[] = {
      {"defaults", 20, 20, 400, 300, defaults},
      {"off the left and bottom edges", -150, -40, 400, 300, {-150, -40, 400, 300}},
      {"smallest with room", 0, 0, 100, 75, {0, 0, 100, 75}},
      {"on the second screen", 1500, 100, 300, 200, {1500, 100, 300, 200}},
      {"one pixel on the screen", -399, -299, 400, 300, {-399, -299, 400, 300}},
      {"zero size", 300, 200, 0, 0, defaults},
      {"negative height", 0, 0, 400, -5, defaults},
      {"too narrow", 10, 10, 99, 300, defaults},
      {"too low", 10, 10, 400, 74, defaults},
      {"left of every screen", -400, 10, 400, 300, defaults},
      {"below every screen", 10, -300, 400, 300, defaults},
      {"above the second screen", 1100, 600, 300, 200, defaults},
      {"right of the second screen", 1824, 0, 300, 200, defaults},
      {"huge values", 2147483647, -2147483647 - 1, 2147483647, 100000, defaults},
      {"huge size on the screen", 0, 0, 2147483647, 100000, {0, 0, 4096, 3072}},
  };
  for (const Case& c : cases) {
    // Value-initialised, so every setting but the four under test is zero.
    PersistedSettings s{};
    s.PosX = c.x;
    s.PosY = c.y;
    s.Width = c.width;
    s.Height = c.height;
    const FrameRect r = StartRect(s, screens);
    EXPECT_EQ(r.x, c.expected.x) << c.name;
    EXPECT_EQ(r.y, c.expected.y) << c.name;
    EXPECT_EQ(r.width, c.expected.width) << c.name;
    EXPECT_EQ(r.height, c.expected.height) << c.name;
  }
}

}  // namespace
