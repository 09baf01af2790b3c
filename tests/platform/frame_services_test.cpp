// The frame on the desktop: outer rectangles in lower-left screen coordinates, the restore
// rectangle across maximise and minimise, the notices the frame's change handler gets, timers and
// the close that ends the message loop. Offscreen, Qt frames a window with a 2-pixel border.
#include <gtest/gtest.h>

#include <limits>

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "platform/app.h"
#include "platform/frame.h"
#include "platform/qt/qt_window.h"
#include "platform/window.h"

namespace {

struct Notice {
  std::uint32_t flags;
  int cx, cy;
};
std::vector<Notice> g_notices;
std::vector<std::uint16_t> g_timers;

void RecordTimer(plat::Hwnd, std::uint16_t id) { g_timers.push_back(id); }

void RecordingChangeHandler(plat::Hwnd, const plat::FrameNotice& notice) {
  g_notices.push_back({notice.changes, notice.outer.width, notice.outer.height});
}

bool SameRect(const plat::FrameRect& a, const plat::FrameRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool HasNotice(std::uint32_t flag) {
  for (const Notice& n : g_notices) {
    if (n.flags & flag) return true;
  }
  return false;
}

class FrameServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = plat::CreateFrame(plat::WindowHandlers{});
    plat::SetFrameChangeHandler(frame_, RecordingChangeHandler);
    g_notices.clear();
    g_timers.clear();
  }
  void TearDown() override { plat::DestroyFrame(frame_); }

  QWidget* Widget() const { return plat::qt::WidgetOf(frame_); }

  plat::Hwnd frame_ = nullptr;
};

TEST_F(FrameServicesTest, OuterRectangleFromTheLowerLeftCornerAroundAnInteriorOfOurOwn) {
  const plat::FrameRect rect{30, 40, 404, 304};
  plat::SetFramePos(frame_, rect);

  EXPECT_TRUE(SameRect(plat::QueryFrameRect(frame_), rect));
  const int border = plat::QuerySysValue(plat::SV_CXSIZEBORDER);
  EXPECT_EQ(plat::QuerySysValue(plat::SV_CYSIZEBORDER), border);
  // The interior is the outer rectangle less the decoration, its top counted from the screen's top.
  const QRect interior = Widget()->geometry();
  EXPECT_EQ(interior.width(), 404 - 2 * border);
  EXPECT_EQ(interior.height(), 304 - 2 * border - plat::QuerySysValue(plat::SV_CYTITLEBAR));
  EXPECT_EQ(interior.x(), 30 + border);
  EXPECT_EQ(interior.y() + interior.height() + border, plat::ScreenHeight() - 40);

  ASSERT_FALSE(g_notices.empty());
  EXPECT_EQ(g_notices.back().flags, plat::FrameMoved | plat::FrameSized);
  EXPECT_EQ(g_notices.back().cx, 404);
  EXPECT_EQ(g_notices.back().cy, 304);
}

TEST_F(FrameServicesTest, NegativePositionsOffTheLeftAndBottomEdgeComeBack) {
  const plat::FrameRect rect{-50, -20, 300, 200};
  plat::SetFramePos(frame_, rect);
  plat::ShowFrame(frame_);
  EXPECT_TRUE(SameRect(plat::QueryFrameRect(frame_), rect));
  EXPECT_TRUE(SameRect(plat::QueryRestoreRect(frame_), rect));
}

// A hand-edited profile or any caller may pass extremes: nothing overflows on the way to Qt.
TEST_F(FrameServicesTest, ExtremeRectanglesStayWithinWhatAWidgetTakes) {
  constexpr int Max = std::numeric_limits<int>::max();
  constexpr int Min = std::numeric_limits<int>::min();
  for (const plat::FrameRect rect : {plat::FrameRect{0, Max, Max, -5}, plat::FrameRect{Min, Min, Max, Max}}) {
    plat::SetFramePos(frame_, rect);
    const QRect g = Widget()->geometry();
    EXPECT_GE(g.width(), 0);
    EXPECT_LE(g.width(), QWIDGETSIZE_MAX);
    EXPECT_GE(g.height(), 0);
    EXPECT_LE(g.height(), QWIDGETSIZE_MAX);
  }
}

// Qt's own normal geometry is not to be trusted after maximise then minimise.
TEST_F(FrameServicesTest, RestoreRectangleSurvivesMaximiseThenMinimise) {
  const plat::FrameRect rect{20, 60, 400, 300};
  plat::SetFramePos(frame_, rect);
  plat::ShowFrame(frame_);

  plat::MaximizeFrame(frame_);
  QApplication::processEvents();
  EXPECT_TRUE(plat::IsMaximized(frame_));
  EXPECT_TRUE(HasNotice(plat::FrameMaximized));
  plat::MinimizeFrame(frame_);
  QApplication::processEvents();
  EXPECT_TRUE(plat::IsMinimized(frame_));
  EXPECT_FALSE(plat::IsMaximized(frame_));
  EXPECT_TRUE(HasNotice(plat::FrameMinimized));
  EXPECT_TRUE(SameRect(plat::QueryRestoreRect(frame_), rect));

  g_notices.clear();
  plat::RestoreFrame(frame_);
  QApplication::processEvents();
  EXPECT_FALSE(plat::IsMinimized(frame_));
  EXPECT_TRUE(HasNotice(plat::FrameRestored));
  EXPECT_TRUE(SameRect(plat::QueryFrameRect(frame_), rect));
}

TEST_F(FrameServicesTest, MinimiseThenMaximiseEndsMaximised) {
  plat::SetFramePos(frame_, {10, 10, 300, 200});
  plat::MinimizeFrame(frame_);
  plat::MaximizeFrame(frame_);
  EXPECT_TRUE(plat::IsMaximized(frame_));
  EXPECT_FALSE(plat::IsMinimized(frame_));
  EXPECT_TRUE(SameRect(plat::QueryRestoreRect(frame_), {10, 10, 300, 200}));
}

// Showing must not undo a minimised start (raising or activating would restore the window).
TEST_F(FrameServicesTest, MinimisedFrameStaysMinimisedWhenShown) {
  plat::SetFramePos(frame_, {10, 10, 300, 200});
  plat::MinimizeFrame(frame_);
  plat::ShowFrame(frame_);
  QApplication::processEvents();
  EXPECT_TRUE(plat::IsMinimized(frame_));
  EXPECT_TRUE(SameRect(plat::QueryRestoreRect(frame_), {10, 10, 300, 200}));
}

// The icon is the launcher's SVG built into the program; drawing it needs Qt's SVG icon engine
// (package libqt6svg6). The drawing is a calculator body: opaque in the middle.
TEST_F(FrameServicesTest, FrameCarriesTheCalculatorIconAtEverySize) {
  const QIcon icon = Widget()->windowIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 32, 64, 128}) {
    const QImage image = icon.pixmap(size, size).toImage();
    ASSERT_EQ(image.size(), QSize(size, size)) << size;
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
  }
}

TEST_F(FrameServicesTest, TimerTicksWithItsIdentifierUntilStopped) {
  plat::StartTimer(frame_, 7, 1, RecordTimer);
  EXPECT_TRUE(plat::IsTimerRunning(frame_, 7));
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!g_timers.empty()) loop.quit();
  });
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
  poll.start(1);
  giveUp.start(5000);
  loop.exec();
  ASSERT_FALSE(g_timers.empty());
  EXPECT_EQ(g_timers.front(), 7);

  plat::StopTimer(frame_, 7);
  EXPECT_FALSE(plat::IsTimerRunning(frame_, 7));
}

TEST_F(FrameServicesTest, ClosingTheFrameEndsTheMessageLoop) {
  plat::SetFramePos(frame_, {10, 10, 300, 200});
  plat::ShowFrame(frame_);
  QTimer::singleShot(0, [this] { plat::CloseFrame(frame_); });
  QTimer giveUp;  // a loop that never ends fails the test instead of hanging it
  bool gaveUp = false;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [&] {
    gaveUp = true;
    plat::QuitMessageLoop();
  });
  giveUp.start(5000);
  plat::RunMessageLoop();
  giveUp.stop();
  EXPECT_FALSE(gaveUp);
  EXPECT_FALSE(plat::IsWindowVisible(frame_));
}

}  // namespace
