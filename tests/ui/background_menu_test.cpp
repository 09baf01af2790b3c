// The background menu through real key events to the open menu, offscreen: the schemes,
// a colour for a group and a face chosen without dragging, Reset, Always on top, the tape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <cstring>
#include <optional>
#include <string>

#include "core/state.h"
#include "settings/colour_schemes.h"
#include "settings/settings_table.h"
#include "ui/background_menu.h"
#include "ui/tape.h"

namespace {

class BackgroundMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from the 1024x768 defaults with the extra settings cleared.
    State.Settings = DefaultSettings(1024, 768);
    State.Extras = ExtraSettings{};
    hooks_.repaint = [this] { ++repaints_; };
    hooks_.setOnTop = [this](bool on) { onTop_ = on; };
    hooks_.showColorPalette = [this] { ++palettes_; };
    // This records the colour and title the chooser was opened with. An empty answer_ acts as a
    // cancelled dialog.
    hooks_.chooseColour = [this](const QColor& initial, const QString& title) -> std::optional<QColor> {
      initial_ = initial;
      title_ = title;
      return answer_;
    };
    // The face chooser always answers with the same face.
    hooks_.chooseFace = [](const QString&) -> std::optional<QString> { return QStringLiteral("DejaVu Sans"); };
    parent_.resize(200, 200);
  }
  void TearDown() override {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    ShowTapeWindow(false);
  }

  // Opens the menu as the frame does and types the keys into whichever menu is open.
  void Choose(std::initializer_list<int> keys) {
    ShowBackgroundMenu(&parent_, parent_.mapToGlobal(QPoint(10, 10)), hooks_);
    for (const int key : keys) {
      // Each key goes to whichever popup is open now, so a key that opens a submenu sends the next
      // key into it.
      QWidget* popup = QApplication::activePopupWidget();
      ASSERT_NE(popup, nullptr) << "no menu open for key " << key;
      // Qt's codes for letter keys match the upper-case letters, so lowering gives the text a real
      // key press would carry.
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)).toLower());
      QApplication::sendEvent(popup, &press);
      QApplication::processEvents();
    }
  }

  BackgroundMenuHooks hooks_;
  QWidget parent_;
  int repaints_ = 0;
  int palettes_ = 0;
  bool onTop_ = false;
  std::optional<QColor> answer_;
  QColor initial_;
  QString title_;
};

TEST_F(BackgroundMenuTest, SchemesSetEveryColourItem) {
  Choose({Qt::Key_D});
  SchemeColours dark = ColoursOfScheme(ColourScheme::Dark);
  EXPECT_EQ(State.Settings.ClientColor, dark.client);
  EXPECT_EQ(std::memcmp(State.Settings.Colors, dark.colors, sizeof dark.colors), 0);
  // A scheme repaints exactly once.
  EXPECT_EQ(repaints_, 1);
  Choose({Qt::Key_H});
  EXPECT_EQ(State.Settings.ClientColor, ColoursOfScheme(ColourScheme::HighContrast).client);
  Choose({Qt::Key_C});
  // C brings every setting back to the defaults, not only the colour it replaced.
  EXPECT_TRUE(SameSettings(State.Settings, DefaultSettings(1024, 768)));
}

TEST_F(BackgroundMenuTest, PaletteItemsComeFirst) {
  // The test deletes the menu it built itself.
  QMenu* menu = BuildBackgroundMenu(&parent_, hooks_);
  ASSERT_GE(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text(), "Color palette...");
  EXPECT_EQ(menu->actions()[1]->text(), "Font palette...");
  menu->actions()[0]->trigger();
  EXPECT_EQ(palettes_, 1);
  delete menu;
}

TEST_F(BackgroundMenuTest, GroupColourChosenWithoutDragging) {
  answer_ = QColor(0x12, 0x34, 0x56);
  // The chooser's answer becomes the Digit foreground, while the Digit background keeps its
  // default.
  Choose({Qt::Key_G, Qt::Key_D, Qt::Key_T});  // Colour of a group, Digits, Text...
  EXPECT_EQ(CategoryColorsOf(State.Settings, ColorCategory::Digit).Foreground, 0x123456u);
  EXPECT_EQ(CategoryColorsOf(State.Settings, ColorCategory::Digit).Background, 0x00FFFFu);
  EXPECT_EQ(initial_, QColor(0, 0, 0)) << "the chooser starts at the group's colour";
  EXPECT_EQ(title_, "Digits text");
  EXPECT_EQ(repaints_, 1);

  Choose({Qt::Key_G, Qt::Key_K, Qt::Key_B});  // Background group, Background...
  // The background group's background item sets the client colour.
  EXPECT_EQ(State.Settings.ClientColor, 0x123456u);

  answer_.reset();  // cancelled: nothing changes
  Choose({Qt::Key_G, Qt::Key_Y, Qt::Key_B});
  EXPECT_EQ(CategoryColorsOf(State.Settings, ColorCategory::Entry).Background, 0xFFFFFFu);
  // The cancelled choice added no repaint, so the count stays at two.
  EXPECT_EQ(repaints_, 2);
}

TEST_F(BackgroundMenuTest, FaceChosenAndResetWithTheColours) {
  Choose({Qt::Key_F});
  EXPECT_STREQ(State.Settings.FontFace, "DejaVu Sans");
  // Dark first, so that Reset has colours as well as the face to undo.
  Choose({Qt::Key_D});
  Choose({Qt::Key_R});
  EXPECT_STREQ(State.Settings.FontFace, DefaultFontFace);
  EXPECT_TRUE(SameSettings(State.Settings, DefaultSettings(1024, 768)));
}

TEST_F(BackgroundMenuTest, AlwaysOnTopIsCheckableAndRemembered) {
  Choose({Qt::Key_W});
  EXPECT_TRUE(onTop_);
  EXPECT_EQ(State.Extras.OnTop, 1);
  // A freshly built menu shows the item checked, so its state comes from State.Extras and not from
  // the earlier menu.
  QMenu* menu = BuildBackgroundMenu(&parent_, hooks_);
  const QList<QAction*> actions = menu->actions();
  const auto item = std::find_if(actions.begin(), actions.end(), [](QAction* a) { return a->text() == "Al&ways on top"; });
  ASSERT_NE(item, actions.end());
  EXPECT_TRUE((*item)->isCheckable());
  EXPECT_TRUE((*item)->isChecked());
  delete menu;
  Choose({Qt::Key_W});
  EXPECT_FALSE(onTop_);
  EXPECT_EQ(State.Extras.OnTop, 0);
}

TEST_F(BackgroundMenuTest, TapeOpensAndCloses) {
  Choose({Qt::Key_T});
  EXPECT_TRUE(TapeWindowShown());
  // The same item closes the tape when it is shown.
  Choose({Qt::Key_T});
  EXPECT_FALSE(TapeWindowShown());
}

}  // namespace
