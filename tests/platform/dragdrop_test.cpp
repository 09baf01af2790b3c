// Drops on the frame delivered through Qt events reach the drop handler, decoded, with the
// frame's client as their window. (Drops on the controls: tests/ui/control_drops_test.cpp.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDropEvent>
#include <QMimeData>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/frame.h"
#include "platform/qt/drop_data.h"
#include "platform/qt/qt_window.h"
#include "platform/window.h"

namespace {

// What the drop handler was given, in order.
struct ReceivedDrop {
  plat::Hwnd target;
  plat::Dropped drop;
};
std::vector<ReceivedDrop> g_received;

void RecordingHandler(plat::Hwnd target, const plat::Dropped& drop) { g_received.push_back({target, drop}); }

std::unique_ptr<QMimeData> ColorMime(const QColor& c) {
  auto m = std::make_unique<QMimeData>();
  m->setColorData(c);
  return m;
}

TEST(DragDropFrameTest, DropOnTheFrameGoesToItsClient) {
  const plat::Hwnd frame = plat::CreateFrame(plat::WindowHandlers{});
  const plat::Hwnd client = plat::FrameClient(frame);
  plat::qt::WidgetOf(frame)->resize(100, 80);
  plat::SetDropHandler(RecordingHandler);
  g_received.clear();
  const auto mime = ColorMime(QColor(0, 0, 255));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(plat::qt::WidgetOf(frame), &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(plat::qt::WidgetOf(frame), &drop);
  ASSERT_EQ(g_received.size(), 1u);
  EXPECT_EQ(g_received[0].target, client);  // never the frame itself
  EXPECT_EQ(g_received[0].drop.layer, plat::Dropped::Layer::Background);
  EXPECT_EQ(g_received[0].drop.rgb, 0x0000FFu);
  plat::SetDropHandler(nullptr);
  delete plat::qt::WidgetOf(frame);
}

}  // namespace
