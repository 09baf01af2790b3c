// The frame: the press flash of a command, the idle timer, and the layout that
// follows the frame's size and state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <vector>

#include "core/state.h"
#include "ui/calculator_frame.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/idle_timer.h"
#include "ui/layout.h"
#include "ui/ui_state.h"
#include "ui/window_handlers.h"
#include "window_input_support.h"

namespace {

// What the "7" button's flags show at its own paints and at the entry field's while a command runs.
std::vector<bool> g_pressedStates;  // Pressed whenever the button repaints (each change repaints it at once)
std::vector<bool> g_pressedAtPaint;  // Pressed whenever the entry field repaints

bool SevenPressed() { return (FindButton(CmdDigit7)->flags() & FlagPressed) != 0; }

// While it lives, every paint of the control records whether "7" shows pressed, just before
// the control paints itself.
class PaintSpy : public QObject {
 public:
  PaintSpy(std::uint16_t id, std::vector<bool>& record) : control_(FindControl(id)), record_(record) {
    control_->installEventFilter(this);
  }
  ~PaintSpy() override { control_->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) record_.push_back(SevenPressed());
    return false;
  }

 private:
  QWidget* control_;
  std::vector<bool>& record_;
};

class FrameHandlersTest : public ShownWindowTest {
 protected:
  void SetUp() override {
    ShownWindowTest::SetUp();
    saved_ = State.Settings;
    g_pressedStates.clear();
    g_pressedAtPaint.clear();
  }
  void TearDown() override {
    FrameWindow->stopIdleTimer();
    State.Settings.Timeout = saved_.Timeout;
    State.Settings.FlashDelay = saved_.FlashDelay;
    State.Settings.HideStatus = saved_.HideStatus;
    ShownWindowTest::TearDown();
  }
  static void Command(std::uint32_t command) { DeliverCommand(command); }
  static void Tick() { IdleTimerTick(*FrameWindow); }

  PersistedSettings saved_{};
};

TEST_F(FrameHandlersTest, ACommandShowsItsButtonPressedWhileItRuns) {
  State.Settings.FlashDelay = 0;
  PaintSpy button(CmdDigit7, g_pressedStates);
  PaintSpy entry(EntryField, g_pressedAtPaint);
  Command(CmdDigit7);
  EXPECT_EQ(EntryText(), "7");
  EXPECT_EQ(g_pressedStates, (std::vector<bool>{true, false}));
  ASSERT_FALSE(g_pressedAtPaint.empty()) << "the entry repaints inside the command";
  EXPECT_TRUE(g_pressedAtPaint.front());
}

TEST_F(FrameHandlersTest, FlashDelayMinusOneNeverPresses) {
  State.Settings.FlashDelay = -1;
  PaintSpy button(CmdDigit7, g_pressedStates);
  Command(CmdDigit7);
  EXPECT_EQ(EntryText(), "7");
  EXPECT_TRUE(g_pressedStates.empty());
}

TEST_F(FrameHandlersTest, DefaultFlashEndsReleased) {
  State.Settings.FlashDelay = 65536;
  Command(Reversed(CmdDigit7));
  EXPECT_FALSE(SevenPressed());
}

TEST_F(FrameHandlersTest, IdleTimerMinimisesAtTimeoutTicksAndStops) {
  State.Settings.Timeout = 2;
  Command(CmdDigit1);
  EXPECT_TRUE(FrameWindow->idleTimerRunning());
  Tick();
  EXPECT_FALSE(IsMinimized(*FrameWindow));
  Command(CmdDigit2);  // a command starts the count again
  Tick();
  EXPECT_FALSE(IsMinimized(*FrameWindow));
  Tick();
  EXPECT_TRUE(IsMinimized(*FrameWindow));
  EXPECT_FALSE(FrameWindow->idleTimerRunning());

  RestoreFrame(*FrameWindow);  // restoring starts a new count
  EXPECT_TRUE(FrameWindow->idleTimerRunning());
  EXPECT_EQ(Ui.IdleTicks, 0u);
}

TEST_F(FrameHandlersTest, TimeoutZeroRunsNoTimer) {
  State.Settings.Timeout = 0;
  Command(CmdDigit1);
  SetFramePos(*FrameWindow, {40, 40, 500, 400});
  EXPECT_FALSE(FrameWindow->idleTimerRunning());
}

TEST_F(FrameHandlersTest, UserMinimisedFrameStopsTheTimerAtTheNextTick) {
  State.Settings.Timeout = 100;
  Command(CmdDigit1);
  MinimizeFrame(*FrameWindow);
  Tick();
  EXPECT_FALSE(FrameWindow->idleTimerRunning());
}

TEST_F(FrameHandlersTest, LetterKeyRunsThroughTheCommandPath) {
  State.Settings.FlashDelay = 0;
  PaintSpy button(CmdDigit7, g_pressedStates);
  SendKey(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
  EXPECT_EQ(EntryText(), "7");
  EXPECT_EQ(g_pressedStates, (std::vector<bool>{true, false})) << "keys flash their button too";
}

// Where a control sits in the frame's interior, top-left origin, as Qt has it.
QRect Geometry(std::uint16_t id) { return FindControl(id)->geometry(); }

// The control's rectangle as the layout computes it for the frame's present outer size.
QRect ExpectedGeometry(std::uint16_t id) {
  const FrameRect outer = QueryFrameRect(*FrameWindow);
  const FrameDecoration decoration = QueryDecoration();
  const LayoutMetrics m{decoration.sizingBorderX, decoration.sizingBorderY, decoration.titleBar};
  const StatusLine status = State.Settings.HideStatus ? StatusLine::Hidden : StatusLine::Shown;
  for (const ControlRect& r : ComputeLayout(outer.width, outer.height, m, status)) {
    if (r.id != id) continue;
    const PlacedRect p = PlaceRect(r);
    const int interiorHeight = FrameWidget()->height();
    return QRect(p.x - m.bx, interiorHeight - (p.y - m.by) - p.height, p.width, p.height);
  }
  return {};
}

TEST_F(FrameHandlersTest, ControlsFollowTheFrameThroughResizeMaximiseAndRestore) {
  const std::uint16_t probes[] = {CmdDigit0, EntryField, CmdNot, StatusField};
  auto expectLaidOut = [&](const char* when) {
    for (std::uint16_t id : probes) EXPECT_EQ(Geometry(id), ExpectedGeometry(id)) << when << " 0x" << std::hex << id;
  };
  expectLaidOut("placed");
  SetFramePos(*FrameWindow, {40, 40, 623, 457});
  expectLaidOut("resized");
  MaximizeFrame(*FrameWindow);
  QApplication::processEvents();
  ASSERT_NE(QueryFrameRect(*FrameWindow).width, 623) << "offscreen, maximising fills the screen";
  expectLaidOut("maximised");
  RestoreFrame(*FrameWindow);
  QApplication::processEvents();
  expectLaidOut("restored");
  EXPECT_EQ(QueryFrameRect(*FrameWindow).width, 623);

  State.Settings.HideStatus = 1;
  SetFramePos(*FrameWindow, {40, 40, 404, 304});
  expectLaidOut("without the status line");
  EXPECT_TRUE(Geometry(StatusField).isEmpty());
}

}  // namespace
