// Drops delivered through Qt events reach the drop handler, decoded, with the window they land on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDropEvent>
#include <QMimeData>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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
std::unique_ptr<QMimeData> TextMime(const char* text) {
  auto m = std::make_unique<QMimeData>();
  m->setText(QString::fromLatin1(text));
  return m;
}
// What another program's drag carries: 16-bit red, green, blue, alpha.
std::unique_ptr<QMimeData> RawColorMime(std::uint16_t r, std::uint16_t g, std::uint16_t b) {
  const std::uint16_t rgba[4] = {r, g, b, 0xFFFF};
  auto m = std::make_unique<QMimeData>();
  m->setData(QStringLiteral("application/x-color"), QByteArray(reinterpret_cast<const char*>(rgba), sizeof rgba));
  return m;
}

class DragDropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = plat::CreateControl(nullptr, plat::WindowClass::Button, 0x2007, 0);
    plat::qt::WidgetOf(window_)->resize(40, 30);
    plat::SetDropHandler(RecordingHandler);
    g_received.clear();
  }
  void TearDown() override {
    plat::SetDropHandler(nullptr);
    delete plat::qt::WidgetOf(window_);
  }

  // Offers the data like a drag passing over the window; true when the window would take it.
  bool Enter(const QMimeData& mime) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plat::qt::WidgetOf(window_), &enter);
    return enter.isAccepted();
  }
  void Drop(const QMimeData& mime, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ASSERT_TRUE(Enter(mime));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, mods);
    QApplication::sendEvent(plat::qt::WidgetOf(window_), &drop);
    EXPECT_TRUE(drop.isAccepted());
  }

  plat::Hwnd window_ = nullptr;
};

struct ColorDropCase {
  const char* name;
  std::unique_ptr<QMimeData> (*mime)();
  Qt::KeyboardModifiers modifiers;
  plat::Dropped::Layer layer;
  std::uint32_t rgb;
};

const ColorDropCase kColorDrops[] = {
    {"QColor red", [] { return ColorMime(QColor(255, 0, 0)); }, Qt::NoModifier, plat::Dropped::Layer::Background, 0xFF0000},
    {"QColor with Ctrl", [] { return ColorMime(QColor(0x12, 0x34, 0x56)); }, Qt::ControlModifier,
     plat::Dropped::Layer::Foreground, 0x123456},
    {"text #12ab3F", [] { return TextMime(" #12ab3F\n"); }, Qt::NoModifier, plat::Dropped::Layer::Background, 0x12AB3F},
    {"outside drag, 16-bit RGBA", [] { return RawColorMime(0xFFFF, 0x80FF, 0x00FF); }, Qt::NoModifier,
     plat::Dropped::Layer::Background, 0xFF8000},
    {"palette swatch", [] { return std::unique_ptr<QMimeData>(plat::qt::ColorMimeData(QColor(0x7F00FF))); },
     Qt::ShiftModifier, plat::Dropped::Layer::Background, 0x7F00FF},
};

TEST_F(DragDropTest, ColourDropsSetBackgroundOrWithCtrlForeground) {
  for (const ColorDropCase& c : kColorDrops) {
    SCOPED_TRACE(c.name);
    g_received.clear();
    const auto mime = c.mime();
    Drop(*mime, c.modifiers);
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].target, window_);
    EXPECT_EQ(g_received[0].drop.kind, plat::Dropped::Kind::Color);
    EXPECT_EQ(g_received[0].drop.layer, c.layer);
    EXPECT_EQ(g_received[0].drop.rgb, c.rgb);
  }
}

TEST_F(DragDropTest, FontDropCarriesTheSizeAndFace) {
  const std::unique_ptr<QMimeData> mime(plat::qt::FontMimeData(QStringLiteral("Liberation Mono")));
  Drop(*mime, Qt::ControlModifier);
  ASSERT_EQ(g_received.size(), 1u);
  EXPECT_EQ(g_received[0].target, window_);
  EXPECT_EQ(g_received[0].drop.kind, plat::Dropped::Kind::Face);
  EXPECT_EQ(g_received[0].drop.faceText, "10.Liberation Mono");  // no terminator
}

TEST_F(DragDropTest, DataThatIsNoColourOrFaceIsRefused) {
  const char* texts[] = {"red", "#12345", "#1234567", "#12345g", "# 12345", ""};
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(Enter(*TextMime(t)));
  }
  auto shortColor = std::make_unique<QMimeData>();
  shortColor->setData(QStringLiteral("application/x-color"), QByteArray(6, '\xff'));
  EXPECT_FALSE(Enter(*shortColor));
  auto emptyFont = std::make_unique<QMimeData>();
  emptyFont->setData(QString::fromLatin1(plat::qt::FontMimeType), QByteArray());
  EXPECT_FALSE(Enter(*emptyFont));
}

}  // namespace
