// The frame's own background through real Qt events: colours and faces dropped on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDropEvent>
#include <QMimeData>

#include <cstdint>
#include <cstring>
#include <memory>

#include "core/state.h"
#include "ui/drop_data.h"
#include "ui/calculator_frame.h"

namespace {

// Each row names the drop's data factory, its modifiers and the colour and face expected
// afterwards.
struct BackgroundDropCase {
  const char* name;
  // A factory makes new data for each case, so no case reuses another's.
  std::unique_ptr<QMimeData> (*mime)();
  Qt::KeyboardModifiers modifiers;
  std::uint32_t clientColor;  // what the background colour is afterwards
  const char* face;           // what the face is afterwards
};

std::unique_ptr<QMimeData> Blue() {
  auto m = std::make_unique<QMimeData>();
  m->setColorData(QColor(0, 0, 255));
  return m;
}
std::unique_ptr<QMimeData> Mono() {
  // The unique_ptr takes ownership of the data FontMimeData returns.
  return std::unique_ptr<QMimeData>(FontMimeData(QStringLiteral("Liberation Mono")));
}

// Every case starts with this colour; finding it afterwards means the drop left the background
// alone.
constexpr std::uint32_t Before = 0x1F007F;

const BackgroundDropCase kBackgroundDrops[] = {
    {"blue: the background", Blue, Qt::NoModifier, 0x0000FF, "Times New Roman"},
    {"blue with Ctrl: the background has no text", Blue, Qt::ControlModifier, Before, "Times New Roman"},
    {"a face: every control's", Mono, Qt::NoModifier, Before, "Liberation Mono"},
};

TEST(CalculatorFrameTest, DropOnTheBackgroundSetsTheBackgroundColourOrTheFace) {
  const PersistedSettings saved = State.Settings;
  CalculatorFrame frame;
  frame.resize(100, 80);
  for (const BackgroundDropCase& c : kBackgroundDrops) {
    SCOPED_TRACE(c.name);
    State.Settings.ClientColor = Before;
    // Clearing the whole buffer first keeps bytes of a longer earlier face from lingering after
    // the new terminator.
    std::memset(State.Settings.FontFace, 0, FontFaceSize);
    std::strcpy(State.Settings.FontFace, "Times New Roman");
    const auto mime = c.mime();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, c.modifiers);
    QApplication::sendEvent(&frame, &enter);
    // As in a real drag, the drop is sent only after the enter was accepted.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, c.modifiers);
    QApplication::sendEvent(&frame, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(State.Settings.ClientColor, c.clientColor);
    EXPECT_STREQ(State.Settings.FontFace, c.face);
  }
  // The global settings are put back for the tests that follow.
  State.Settings = saved;
}

TEST(CalculatorFrameTest, DataThatIsNoColourOrFaceIsRefused) {
  CalculatorFrame frame;
  QMimeData text;
  // Plain text is neither a colour nor a face, so the frame refuses it at the drag's enter.
  text.setText(QStringLiteral("red"));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&frame, &enter);
  EXPECT_FALSE(enter.isAccepted());
}

}  // namespace
