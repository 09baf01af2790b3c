// Colours and faces dropped on the calculator land in the right category and in FontFace.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

#include <cstdint>
#include <memory>
#include <cstring>
#include <string>

#include "ui/calculator_frame.h"
#include "ui/drop_data.h"
#include "support/calc_fixture.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/drops.h"

namespace {

// UseKnownLook gives no category or ClientColor this value, so a slot that holds it afterwards can
// only have got it from the drop.
constexpr std::uint32_t Red = 0xFF0000;

// This is the test's own layer choice; it is mapped to DropLayer only at the call to the apply
// function.
enum class Layer { Foreground, Background };

class DropsTest : public CalculatorTest {
 protected:
  void SetUp() override {
    CalculatorTest::SetUp();
    // The settings are saved before the known look replaces them, and TearDown puts them back
    // whole, so these tests leave State.Settings as they found it.
    saved_ = State.Settings;
    UseKnownLook();
  }
  void TearDown() override { State.Settings = saved_; }

  // Every category in its usual colours and the usual face.
  static void UseKnownLook() {
    // ClientColor, every category pair and FontFace get fixed values, so a case can compare the
    // whole settings against a copy with one field changed.
    State.Settings.ClientColor = 0x1F007F;
    for (CategoryColors& c : State.Settings.Colors) c = {0x000000, 0x00FFFF};
    // FontFace is zeroed over its full size before the copy, so the bytes past the name carry
    // nothing an earlier drop wrote there.
    std::memset(State.Settings.FontFace, 0, FontFaceSize);
    std::strcpy(State.Settings.FontFace, "Times New Roman");
  }

  // A face dropped on a control, or on the background when control is null, as it arrives
  // decoded from the drop.
  static void DropFace(const ControlWidget* control, const std::string& text) {
    // The Dropped value is built by hand as a face, which skips decoding it from mime data; a null
    // control sends it to DropOnBackground.
    Dropped drop;
    drop.kind = Dropped::Kind::Face;
    drop.faceText = text;
    if (control) {
      DropOnControl(*control, drop);
    } else {
      DropOnBackground(drop);
    }
  }

  PersistedSettings saved_{};
};

struct ColorDropCase {
  const char* name;
  std::uint16_t target;        // a button's command or a field's identifier
  std::uint32_t extraFlags;    // highlights the button carries when the colour lands
  Layer layer;
  // This is ApplyButtonColorDrop for buttons and ApplyFieldColorDrop for fields; each case names
  // its own.
  void (*apply)(const ControlWidget&, DropLayer, std::uint32_t);
  ColorCategory expected;
};

// The same key can map to different categories depending on its flags. Plain 7 is Digit, 7 with
// FlagRegister is Register, and 7 with FlagPressed stays Digit. + and Store with FlagOperation go
// to Operation.
const ColorDropCase kColorDrops[] = {
    {"red on 7, register 7 empty", CmdDigit7, 0, Layer::Background, ApplyButtonColorDrop, ColorCategory::Digit},
    {"red on ., a digit too", CmdDecimalPoint, 0, Layer::Background, ApplyButtonColorDrop, ColorCategory::Digit},
    {"red on + while + is pending", CmdPlus, FlagOperation, Layer::Background, ApplyButtonColorDrop,
     ColorCategory::Operation},
    {"red on 7 holding register 7", CmdDigit7, FlagRegister, Layer::Background, ApplyButtonColorDrop,
     ColorCategory::Register},
    {"red on pressed 7", CmdDigit7, FlagPressed, Layer::Background, ApplyButtonColorDrop, ColorCategory::Digit},
    {"red text on sin", CmdSine, 0, Layer::Foreground, ApplyButtonColorDrop, ColorCategory::Trig},
    {"red text on Store while it waits", CmdStore, FlagOperation, Layer::Foreground, ApplyButtonColorDrop,
     ColorCategory::Operation},
    {"red on the entry", EntryField, 0, Layer::Background, ApplyFieldColorDrop, ColorCategory::Entry},
    {"red text on the parenthesis count", ParenField, 0, Layer::Foreground, ApplyFieldColorDrop,
     ColorCategory::Entry},
    {"red on the status line", StatusField, 0, Layer::Background, ApplyFieldColorDrop, ColorCategory::Status},
    {"red text on the angle mode", AngleModeField, 0, Layer::Foreground, ApplyFieldColorDrop,
     ColorCategory::ModeText},
};

TEST_F(DropsTest, ColourDropRecoloursOnlyTheCategoryOfTheControl) {
  for (const ColorDropCase& c : kColorDrops) {
    SCOPED_TRACE(c.name);
    // Each case resets the calculator and the look, so flags or colours from an earlier case do
    // not carry over.
    ResetCalculatorForTest();
    UseKnownLook();
    ControlWidget* w = FindControl(c.target);
    ASSERT_NE(w, nullptr);
    if (c.extraFlags) w->changeFlags(c.extraFlags, true);
    // The expected settings are taken after the flags are set. They are the present settings with
    // exactly one slot set to Red, so SameSettings fails if the drop touched another category, the
    // other layer or ClientColor.
    PersistedSettings expected = State.Settings;
    CategoryColors& slot = CategoryColorsOf(expected, c.expected);
    (c.layer == Layer::Background ? slot.Background : slot.Foreground) = Red;

    c.apply(*w, c.layer == Layer::Background ? DropLayer::Background : DropLayer::Foreground, Red);
    EXPECT_TRUE(SameSettings(State.Settings, expected));
    EXPECT_EQ(CategoryColorsOf(State.Settings, c.expected).Background, slot.Background);
    EXPECT_EQ(CategoryColorsOf(State.Settings, c.expected).Foreground, slot.Foreground);
  }
}

TEST_F(DropsTest, ColourDropKeepsOnlyTheRgbBits) {
  // The top byte of 0xAB123456 is discarded, and the stored background is 0x123456.
  ApplyButtonColorDrop(*FindControl(CmdDigit7), DropLayer::Background, 0xAB123456);
  EXPECT_EQ(CategoryColorsOf(State.Settings, ColorCategory::Digit).Background, 0x123456u);
}

TEST_F(DropsTest, ClientTakesABackgroundButNoForeground) {
  PersistedSettings before = State.Settings;
  // A foreground drop on the client changes no setting, while a background drop changes
  // ClientColor and nothing else.
  ApplyClientColorDrop(DropLayer::Foreground, Red);
  EXPECT_TRUE(SameSettings(State.Settings, before));

  ApplyClientColorDrop(DropLayer::Background, Red);
  before.ClientColor = Red;
  EXPECT_TRUE(SameSettings(State.Settings, before));
}

struct FontDropCase {
  const char* name;
  std::string param;
  std::string face;
};

// The text splits at its first point into a size and a face, so "10.Foo.Bar" gives "Foo.Bar". With
// no point, the whole text is the face. An empty face, after a point or alone, keeps Times New
// Roman.
const FontDropCase kFontDrops[] = {
    {"size and face", "12.Courier", "Courier"},
    {"no size: taken whole", "Courier", "Courier"},
    {"only the first point splits", "10.Foo.Bar", "Foo.Bar"},
    {"size without a face changes nothing", "12.", "Times New Roman"},
    {"empty text changes nothing", "", "Times New Roman"},
    {"overlong face cut to 127", "12." + std::string(300, 'x'), std::string(FontFaceSize - 1, 'x')},
};

TEST_F(DropsTest, FontDropSetsTheFaceOfEveryControl) {
  // The targets are a button, a field and the background, and every one must leave the same face.
  const ControlWidget* targets[] = {FindControl(CmdSine), FindControl(EntryField), nullptr};  // null: background
  for (const FontDropCase& c : kFontDrops) {
    for (const ControlWidget* w : targets) {
      SCOPED_TRACE(c.name);
      // Each drop starts again from Times New Roman, which the rows that change nothing rely on.
      UseKnownLook();
      DropFace(w, c.param);
      // The last byte must hold the terminator even when the face fills every byte before it, as
      // in the overlong row.
      EXPECT_EQ(State.Settings.FontFace[FontFaceSize - 1], '\0');
      EXPECT_EQ(std::string(State.Settings.FontFace), c.face);
    }
  }
}

TEST_F(DropsTest, FontDropTerminatesAFaceLoadedWithoutTerminator) {
  // A profile item of 128 bytes or more fills FontFace to the last byte.
  std::memset(State.Settings.FontFace, 'x', FontFaceSize);
  // The dropped face has FontFaceSize characters, one more than fits, so the result is
  // FontFaceSize - 1 x's and a zero in the last byte, whatever filled FontFace before.
  DropFace(FindControl(CmdDigit7), "12." + std::string(FontFaceSize, 'x'));
  EXPECT_EQ(std::string(State.Settings.FontFace), std::string(FontFaceSize - 1, 'x'));
}

// The whole way from a Qt drop on a control to the settings.
struct QtDropCase {
  const char* name;
  std::uint16_t target;  // 0: the frame's background
  std::unique_ptr<QMimeData> (*mime)();
  Qt::KeyboardModifiers modifiers;
  // This runs after both events are sent and holds the expectation for its case.
  void (*check)();
};

std::unique_ptr<QMimeData> RedColor() {
  auto m = std::make_unique<QMimeData>();
  m->setColorData(QColor(255, 0, 0));
  return m;
}
std::unique_ptr<QMimeData> GreenText() {
  auto m = std::make_unique<QMimeData>();
  m->setText(QStringLiteral("#00ff00"));
  return m;
}
std::unique_ptr<QMimeData> CourierFace() { return std::unique_ptr<QMimeData>(FontMimeData("Courier")); }

const QtDropCase kQtDrops[] = {
    {"red on 7", CmdDigit7, RedColor, Qt::NoModifier,
     [] { EXPECT_EQ(CategoryColorsOf(State.Settings, ColorCategory::Digit).Background, Red); }},
    {"#00ff00 with Ctrl on the entry", EntryField, GreenText, Qt::ControlModifier,
     [] { EXPECT_EQ(CategoryColorsOf(State.Settings, ColorCategory::Entry).Foreground, 0x00FF00u); }},
    {"red on the background", 0, RedColor, Qt::NoModifier, [] { EXPECT_EQ(State.Settings.ClientColor, Red); }},
    {"Courier on the background", 0, CourierFace, Qt::NoModifier,
     [] { EXPECT_STREQ(State.Settings.FontFace, "Courier"); }},
};

TEST_F(DropsTest, QtDropOnAControlReachesTheSettings) {
  for (const QtDropCase& c : kQtDrops) {
    SCOPED_TRACE(c.name);
    UseKnownLook();
    // A target of 0 sends the events to FrameWindow itself, so the background drop goes through
    // the same Qt event path as a control drop.
    QWidget* w = c.target ? static_cast<QWidget*>(FindControl(c.target)) : FrameWindow;
    const auto mime = c.mime();
    // The enter event is sent first and must be accepted before the drop. Both carry the case's
    // modifiers, since Ctrl selects the foreground in the entry case.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, mime.get(), Qt::LeftButton, c.modifiers);
    QApplication::sendEvent(w, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, mime.get(), Qt::LeftButton, c.modifiers);
    QApplication::sendEvent(w, &drop);
    c.check();
  }
}

}  // namespace
