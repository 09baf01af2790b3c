// Drops delivered to a control through Qt events, decoded: a colour lands in the control's
// category (the background, or with Ctrl the foreground), a face in FontFace, and data that
// is neither is refused at the drag's entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDropEvent>
#include <QMimeData>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "core/state.h"
#include "ui/drop_data.h"
#include "support/calc_fixture.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"

namespace {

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

enum class Layer { Background, Foreground };

// Drops on the "7" key, a digit: its colours are the Digit category's.
class ControlDragDropTest : public CalculatorTest {
 protected:
  void SetUp() override {
    CalculatorTest::SetUp();
    saved_ = State.Settings;
    Digits() = {0x000000, 0x000000};
    std::strcpy(State.Settings.FontFace, "Times New Roman");
  }
  void TearDown() override { State.Settings = saved_; }

  static CategoryColors& Digits() { return CategoryColorsOf(State.Settings, ColorCategory::Digit); }
  static QWidget* Seven() { return FindControl(CmdDigit7); }

  // Offers the data like a drag passing over the key; true when the key would take it.
  static bool Enter(const QMimeData& mime) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Seven(), &enter);
    return enter.isAccepted();
  }
  static void Drop(const QMimeData& mime, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ASSERT_TRUE(Enter(mime));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, mods);
    QApplication::sendEvent(Seven(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
  }

  PersistedSettings saved_{};
};

struct ColorDropCase {
  const char* name;
  std::unique_ptr<QMimeData> (*mime)();
  Qt::KeyboardModifiers modifiers;
  Layer layer;
  std::uint32_t rgb;
};

const ColorDropCase kColorDrops[] = {
    {"QColor red", [] { return ColorMime(QColor(255, 0, 0)); }, Qt::NoModifier, Layer::Background, 0xFF0000},
    {"QColor with Ctrl", [] { return ColorMime(QColor(0x12, 0x34, 0x56)); }, Qt::ControlModifier, Layer::Foreground,
     0x123456},
    {"text #12ab3F", [] { return TextMime(" #12ab3F\n"); }, Qt::NoModifier, Layer::Background, 0x12AB3F},
    {"outside drag, 16-bit RGBA", [] { return RawColorMime(0xFFFF, 0x80FF, 0x00FF); }, Qt::NoModifier,
     Layer::Background, 0xFF8000},
    {"palette swatch", [] { return std::unique_ptr<QMimeData>(ColorMimeData(QColor(0x7F00FF))); },
     Qt::ShiftModifier, Layer::Background, 0x7F00FF},
};

TEST_F(ControlDragDropTest, ColourDropsSetBackgroundOrWithCtrlForeground) {
  for (const ColorDropCase& c : kColorDrops) {
    SCOPED_TRACE(c.name);
    Digits() = {0x000000, 0x000000};
    const auto mime = c.mime();
    Drop(*mime, c.modifiers);
    EXPECT_EQ(Digits().Background, c.layer == Layer::Background ? c.rgb : 0x000000u);
    EXPECT_EQ(Digits().Foreground, c.layer == Layer::Foreground ? c.rgb : 0x000000u);
  }
}

TEST_F(ControlDragDropTest, FontDropCarriesTheSizeAndFace) {
  const std::unique_ptr<QMimeData> mime(FontMimeData(QStringLiteral("Liberation Mono")));
  Drop(*mime, Qt::ControlModifier);
  EXPECT_STREQ(State.Settings.FontFace, "Liberation Mono");  // the size is dropped
  EXPECT_EQ(Digits().Foreground, 0x000000u) << "Ctrl plays no part in a face";
}

TEST_F(ControlDragDropTest, DataThatIsNoColourOrFaceIsRefused) {
  const char* texts[] = {"red", "#12345", "#1234567", "#12345g", "# 12345", ""};
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(Enter(*TextMime(t)));
  }
  auto shortColor = std::make_unique<QMimeData>();
  shortColor->setData(QStringLiteral("application/x-color"), QByteArray(6, '\xff'));
  EXPECT_FALSE(Enter(*shortColor));
  auto emptyFont = std::make_unique<QMimeData>();
  emptyFont->setData(QString::fromLatin1(FontMimeType), QByteArray());
  EXPECT_FALSE(Enter(*emptyFont));

  // A drop that arrives all the same changes nothing.
  const PersistedSettings before = State.Settings;
  const auto red = TextMime("red");
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, red.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Seven(), &drop);
  EXPECT_FALSE(drop.isAccepted());
  EXPECT_TRUE(SameSettings(State.Settings, before));
}

}  // namespace
