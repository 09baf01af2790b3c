// The steps of start-up and shutdown that act on the window and the settings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/startup.h"
#include "core/registers.h"
#include "core/state.h"
#include "platform/frame.h"
#include "support/calc_fixture.h"
#include "ui/control_text.h"
#include "ui/controls.h"

namespace {

struct AskedQuestion {
  int count = 0;
  std::string text, title;
  std::uint32_t style = 0;
};
AskedQuestion g_asked;

int AnswerNo(const std::string& text, const std::string& title, std::uint32_t style) {
  ++g_asked.count;
  g_asked.text = text;
  g_asked.title = title;
  g_asked.style = style;
  return plat::MBID_NO;
}

class StartupTest : public CalculatorTest {
 protected:
  void SetUp() override {
    CalculatorTest::SetUp();
    g_asked = {};
    plat::SetMessageBoxHook(AnswerNo);
  }
  void TearDown() override { plat::SetMessageBoxHook(nullptr); }
};

TEST_F(StartupTest, RegisterMarksFollowTheLoadedRegisters) {
  State.Settings.Registers[0] = 5;
  State.Settings.Registers[0xA] = NAN;  // a NaN is a value, not an empty register
  State.Settings.Registers[0xF] = -0.0;
  SetControlFlags(ControlWindow(CmdDigit3), FlagDigit | FlagRegister);  // left from before
  UpdateRegisterMarks();
  for (int i = 0; i < RegisterCount; ++i) {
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
  EXPECT_EQ(g_asked.style, 0x0014u);
  EXPECT_EQ(State.Settings.FirstUse, 0);

  AskFirstUseQuestion("/opt/zentally");
  EXPECT_EQ(g_asked.count, 1);
}

TEST_F(StartupTest, ClosingMaximisedRecordsTheRestoreRectangleWithItsNegativeCorner) {
  const plat::FrameRect normal{-30, -10, 420, 310};  // partly off the left and bottom edges
  plat::SetFramePos(FrameWindow, normal);
  plat::MaximizeFrame(FrameWindow);
  RecordWindowRect();
  plat::RestoreFrame(FrameWindow);
  EXPECT_EQ(State.Settings.PosX, normal.x);
  EXPECT_EQ(State.Settings.PosY, normal.y);
  EXPECT_EQ(State.Settings.Width, normal.width);
  EXPECT_EQ(State.Settings.Height, normal.height);
}

TEST(StartRect, StoredRectangleIsKeptUnlessAbsurd) {
  struct Case {
    const char* name;
    std::int32_t x, y, width, height;
    plat::FrameRect expected;
  };
  const Case cases[] = {
      {"defaults", 20, 20, 400, 300, {20, 20, 400, 300}},
      {"off the left and bottom edges", -150, -40, 400, 300, {-150, -40, 400, 300}},
      {"zero and negative sizes", 0, 0, 0, -5, {0, 0, 1, 1}},
      {"huge values", 2147483647, -2147483647 - 1, 2147483647, 100000, {4096, -3072, 4096, 3072}},
  };
  for (const Case& c : cases) {
    PersistedSettings s{};
    s.PosX = c.x;
    s.PosY = c.y;
    s.Width = c.width;
    s.Height = c.height;
    const plat::FrameRect r = StartRect(s, 1024, 768);
    EXPECT_EQ(r.x, c.expected.x) << c.name;
    EXPECT_EQ(r.y, c.expected.y) << c.name;
    EXPECT_EQ(r.width, c.expected.width) << c.name;
    EXPECT_EQ(r.height, c.expected.height) << c.name;
  }
}

}  // namespace
