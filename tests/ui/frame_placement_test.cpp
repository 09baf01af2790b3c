// The frame on the desktop: outer rectangles in lower-left screen coordinates, the restore
// rectangle across maximise and minimise, the notices the frame's change handler gets, the idle
// timer and the close that ends the event loop. Offscreen, Qt frames a window with a 2-pixel
// border.
#include <gtest/gtest.h>

#include <limits>

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/state.h"
#include "platform/app.h"
#include "ui/calculator_frame.h"
#include "ui/frame_placement.h"
#include "ui/ui_state.h"

namespace {

struct Notice {
  std::uint32_t flags;
  int cx, cy;
};
std::vector<Notice> g_notices;

void RecordingChangeHandler(CalculatorFrame&, const FrameNotice& notice) {
  g_notices.push_back({notice.changes, notice.outer.width, notice.outer.height});
}

bool SameRect(const FrameRect& a, const FrameRect& b) { return a == b; }

bool HasNotice(std::uint32_t flag) {
  for (const Notice& n : g_notices) {
    if (n.flags & flag) return true;
  }
  return false;
}

// A frame of its own (not the calculator's), hearing its notices.
class FramePlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = std::make_unique<CalculatorFrame>();
    frame_->setChangeHandler(RecordingChangeHandler);
    g_notices.clear();
  }

  CalculatorFrame& Frame() const { return *frame_; }
  QWidget* Widget() const { return frame_.get(); }

  std::unique_ptr<CalculatorFrame> frame_;
};

TEST_F(FramePlacementTest, OuterRectangleFromTheLowerLeftCornerAroundAnInteriorOfOurOwn) {
  const FrameRect rect{30, 40, 404, 304};
  SetFramePos(Frame(), rect);

  EXPECT_TRUE(SameRect(QueryFrameRect(Frame()), rect));
  const FrameDecoration decoration = QueryDecoration();
  const int border = decoration.sizingBorderX;
  EXPECT_EQ(decoration.sizingBorderY, border);
  // The interior is the outer rectangle less the decoration, its top counted from the screen's top.
  const QRect interior = Widget()->geometry();
  EXPECT_EQ(interior.width(), 404 - 2 * border);
  EXPECT_EQ(interior.height(), 304 - 2 * border - decoration.titleBar);
  EXPECT_EQ(interior.x(), 30 + border);
  EXPECT_EQ(interior.y() + interior.height() + border, QueryScreenSize().height - 40);

  ASSERT_FALSE(g_notices.empty());
  EXPECT_EQ(g_notices.back().flags, FrameMoved | FrameSized);
  EXPECT_EQ(g_notices.back().cx, 404);
  EXPECT_EQ(g_notices.back().cy, 304);
}

TEST_F(FramePlacementTest, NegativePositionsOffTheLeftAndBottomEdgeComeBack) {
  const FrameRect rect{-50, -20, 300, 200};
  SetFramePos(Frame(), rect);
  ShowFrame(Frame());
  EXPECT_TRUE(SameRect(QueryFrameRect(Frame()), rect));
  EXPECT_TRUE(SameRect(QueryRestoreRect(Frame()), rect));
}

// A hand-edited profile or any caller may pass extremes: nothing overflows on the way to Qt.
TEST_F(FramePlacementTest, ExtremeRectanglesStayWithinWhatAWidgetTakes) {
  constexpr int Max = std::numeric_limits<int>::max();
  constexpr int Min = std::numeric_limits<int>::min();
  for (const FrameRect rect : {FrameRect{0, Max, Max, -5}, FrameRect{Min, Min, Max, Max}}) {
    SetFramePos(Frame(), rect);
    const QRect g = Widget()->geometry();
    EXPECT_GE(g.width(), 0);
    EXPECT_LE(g.width(), QWIDGETSIZE_MAX);
    EXPECT_GE(g.height(), 0);
    EXPECT_LE(g.height(), QWIDGETSIZE_MAX);
  }
}

// Qt's own normal geometry is not to be trusted after maximise then minimise.
TEST_F(FramePlacementTest, RestoreRectangleSurvivesMaximiseThenMinimise) {
  const FrameRect rect{20, 60, 400, 300};
  SetFramePos(Frame(), rect);
  ShowFrame(Frame());

  MaximizeFrame(Frame());
  QApplication::processEvents();
  EXPECT_TRUE(IsMaximized(Frame()));
  EXPECT_TRUE(HasNotice(FrameMaximized));
  MinimizeFrame(Frame());
  QApplication::processEvents();
  EXPECT_TRUE(IsMinimized(Frame()));
  EXPECT_FALSE(IsMaximized(Frame()));
  EXPECT_TRUE(HasNotice(FrameMinimized));
  EXPECT_TRUE(SameRect(QueryRestoreRect(Frame()), rect));

  g_notices.clear();
  RestoreFrame(Frame());
  QApplication::processEvents();
  EXPECT_FALSE(IsMinimized(Frame()));
  EXPECT_TRUE(HasNotice(FrameRestored));
  EXPECT_TRUE(SameRect(QueryFrameRect(Frame()), rect));
}

TEST_F(FramePlacementTest, MinimiseThenMaximiseEndsMaximised) {
  SetFramePos(Frame(), {10, 10, 300, 200});
  MinimizeFrame(Frame());
  MaximizeFrame(Frame());
  EXPECT_TRUE(IsMaximized(Frame()));
  EXPECT_FALSE(IsMinimized(Frame()));
  EXPECT_TRUE(SameRect(QueryRestoreRect(Frame()), {10, 10, 300, 200}));
}

// Showing must not undo a minimised start (raising or activating would restore the window).
TEST_F(FramePlacementTest, MinimisedFrameStaysMinimisedWhenShown) {
  SetFramePos(Frame(), {10, 10, 300, 200});
  MinimizeFrame(Frame());
  ShowFrame(Frame());
  QApplication::processEvents();
  EXPECT_TRUE(IsMinimized(Frame()));
  EXPECT_TRUE(SameRect(QueryRestoreRect(Frame()), {10, 10, 300, 200}));
}

// The icon is the launcher's drawing built into the program as pixels at 16, 32, 48 and 64:
// each of those sizes exactly, and a larger request the largest of them (Qt scales no icon
// up). The drawing is a calculator body: opaque in the middle.
TEST_F(FramePlacementTest, FrameCarriesTheCalculatorIconAtEverySize) {
  const QIcon icon = Widget()->windowIcon();
  ASSERT_FALSE(icon.isNull());
  struct Size {
    int asked;
    int drawn;
  };
  for (const Size size : {Size{16, 16}, Size{32, 32}, Size{48, 48}, Size{64, 64}, Size{128, 64}}) {
    const QImage image = icon.pixmap(size.asked, size.asked).toImage();
    ASSERT_EQ(image.size(), QSize(size.drawn, size.drawn)) << size.asked;
    EXPECT_EQ(qAlpha(image.pixel(size.drawn / 2, size.drawn / 2)), 255) << size.asked;
  }
}

// A short period stands in for the idle timer's second; the tick counts toward the Timeout.
TEST_F(FramePlacementTest, IdleTimerTicksUntilStopped) {
  const auto savedTimeout = State.Settings.Timeout;
  State.Settings.Timeout = 1000;  // far away: no tick minimises the frame
  Ui.IdleTicks = 0;
  frame_->startIdleTimer(1);
  EXPECT_TRUE(frame_->idleTimerRunning());
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (Ui.IdleTicks > 0) loop.quit();
  });
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
  poll.start(1);
  giveUp.start(5000);
  loop.exec();
  EXPECT_GT(Ui.IdleTicks, 0u);
  EXPECT_FALSE(IsMinimized(Frame()));

  frame_->stopIdleTimer();
  EXPECT_FALSE(frame_->idleTimerRunning());
  State.Settings.Timeout = savedTimeout;
}

// Shutdown runs after the loop: closing the frame ends it even while another of the
// program's windows (the help window, say) stays open.
TEST_F(FramePlacementTest, ClosingTheFrameEndsTheEventLoop) {
  for (const bool otherWindowOpen : {false, true}) {
    SCOPED_TRACE(otherWindowOpen ? "another window open" : "the frame alone");
    SetFramePos(Frame(), {10, 10, 300, 200});
    ShowFrame(Frame());
    QWidget other;
    if (otherWindowOpen) other.show();
    QTimer::singleShot(0, [this] { frame_->close(); });
    QTimer giveUp;  // a loop that never ends fails the test instead of hanging it
    bool gaveUp = false;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
      gaveUp = true;
      plat::QuitEventLoop();
    });
    giveUp.start(5000);
    plat::RunEventLoop();
    giveUp.stop();
    EXPECT_FALSE(gaveUp);
    EXPECT_FALSE(Widget()->isVisible());
  }
}

}  // namespace
