// Drops delivered through Qt events set the presentation parameters of the window they land on.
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

#include "platform/frame.h"
#include "platform/qt/drop_data.h"
#include "platform/qt/qt_window.h"
#include "platform/window.h"

namespace {

std::vector<std::uint32_t> g_changed;  // WM_PRESPARAMCHANGED identifiers, in order

plat::MsgResult RecordingProc(plat::Hwnd, std::uint32_t msg, plat::MsgParam mp1, plat::MsgParam) {
  if (msg == plat::WM_PRESPARAMCHANGED) g_changed.push_back(static_cast<std::uint32_t>(mp1));
  return 0;
}

std::uint32_t ColorParam(plat::Hwnd w, std::uint32_t id) {
  std::uint32_t rgb = 0;
  EXPECT_EQ(plat::QueryPresParam(w, id, &rgb, sizeof rgb), sizeof rgb);
  return rgb;
}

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
    plat::SubclassWindow(window_, RecordingProc);
    plat::qt::WidgetOf(window_)->resize(40, 30);
    g_changed.clear();
  }
  void TearDown() override { delete plat::qt::WidgetOf(window_); }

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
  std::uint32_t param;
  std::uint32_t rgb;
};

const ColorDropCase kColorDrops[] = {
    {"QColor red", [] { return ColorMime(QColor(255, 0, 0)); }, Qt::NoModifier, plat::PP_BACKGROUNDCOLOR, 0xFF0000},
    {"QColor with Ctrl", [] { return ColorMime(QColor(0x12, 0x34, 0x56)); }, Qt::ControlModifier,
     plat::PP_FOREGROUNDCOLOR, 0x123456},
    {"text #12ab3F", [] { return TextMime(" #12ab3F\n"); }, Qt::NoModifier, plat::PP_BACKGROUNDCOLOR, 0x12AB3F},
    {"outside drag, 16-bit RGBA", [] { return RawColorMime(0xFFFF, 0x80FF, 0x00FF); }, Qt::NoModifier,
     plat::PP_BACKGROUNDCOLOR, 0xFF8000},
    {"palette swatch", [] { return std::unique_ptr<QMimeData>(plat::qt::ColorMimeData(QColor(0x7F00FF))); },
     Qt::ShiftModifier, plat::PP_BACKGROUNDCOLOR, 0x7F00FF},
};

TEST_F(DragDropTest, ColourDropsSetBackgroundOrWithCtrlForeground) {
  for (const ColorDropCase& c : kColorDrops) {
    SCOPED_TRACE(c.name);
    g_changed.clear();
    const auto mime = c.mime();
    Drop(*mime, c.modifiers);
    ASSERT_EQ(g_changed, std::vector<std::uint32_t>{c.param});
    EXPECT_EQ(ColorParam(window_, c.param), c.rgb);
  }
}

TEST_F(DragDropTest, FontDropSetsTheTerminatedSizeAndFace) {
  const std::unique_ptr<QMimeData> mime(plat::qt::FontMimeData(QStringLiteral("Liberation Mono")));
  Drop(*mime, Qt::ControlModifier);
  ASSERT_EQ(g_changed, std::vector<std::uint32_t>{plat::PP_FONTNAMESIZE});
  char text[64] = {};
  const std::uint32_t n = plat::QueryPresParam(window_, plat::PP_FONTNAMESIZE, text, sizeof text);
  EXPECT_EQ(std::string(text, n), std::string("10.Liberation Mono", 19));  // terminator included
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

TEST(DragDropFrameTest, DropOnTheFrameGoesToItsClient) {
  const plat::Hwnd frame = plat::CreateFrame(RecordingProc);
  const plat::Hwnd client = plat::FrameClient(frame);
  plat::qt::WidgetOf(frame)->resize(100, 80);
  g_changed.clear();
  const auto mime = ColorMime(QColor(0, 0, 255));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(plat::qt::WidgetOf(frame), &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(plat::qt::WidgetOf(frame), &drop);
  EXPECT_EQ(ColorParam(client, plat::PP_BACKGROUNDCOLOR), 0x0000FFu);
  std::uint32_t none = 0;
  EXPECT_EQ(plat::QueryPresParam(frame, plat::PP_BACKGROUNDCOLOR, &none, sizeof none), 0u);
  delete plat::qt::WidgetOf(frame);
}

}  // namespace
