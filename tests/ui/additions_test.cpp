// The window's additions through real Qt events, offscreen: Ctrl+T opens and closes the tape
// (and no command runs), Shift+F10, the Menu key and a right click on the background open the
// background menu, and every key has its tooltip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <functional>

#include "core/state.h"
#include "settings/colour_schemes.h"
#include "settings/settings_table.h"
#include "ui/calculator_frame.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/tape.h"
#include "ui/tooltips.h"
#include "window_input_support.h"

namespace {

class AdditionsTest : public ShownWindowTest {
 protected:
  void TearDown() override {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QApplication::processEvents();
    ShowTapeWindow(false);
    ShownWindowTest::TearDown();
  }
  static void Press(int qtKey, Qt::KeyboardModifiers modifiers, const char* text) {
    SendKey(QEvent::KeyPress, qtKey, modifiers, text);
    SendKey(QEvent::KeyRelease, qtKey, modifiers, text);
  }
  // The menu that is open: its items' texts.
  static QStringList OpenMenu() {
    QStringList texts;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return texts;
    for (const QAction* a : menu->actions()) {
      if (!a->isSeparator()) texts << a->text();
    }
    return texts;
  }
};

TEST_F(AdditionsTest, CtrlTTogglesTheTapeAndRunsNoCommand) {
  const CommandRecorder recorder;
  Press(Qt::Key_T, Qt::ControlModifier, "\x14");
  EXPECT_TRUE(TapeWindowShown());
  Press(Qt::Key_T, Qt::ControlModifier, "\x14");
  EXPECT_FALSE(TapeWindowShown());
  EXPECT_TRUE(recorder.Commands().empty()) << "Ctrl+T must not reach the tangent";
  Press(Qt::Key_T, Qt::NoModifier, "t");
  EXPECT_EQ(recorder.Commands(), std::vector<std::uint32_t>{CmdTangent}) << "T alone is still the tangent";
}

TEST_F(AdditionsTest, KeysAndRightClickOpenTheBackgroundMenu) {
  struct Opener {
    const char* name;
    std::function<void()> open;
  };
  const Opener openers[] = {
      {"Shift+F10", [] { Press(Qt::Key_F10, Qt::ShiftModifier, ""); }},
      {"Menu", [] { Press(Qt::Key_Menu, Qt::NoModifier, ""); }},
      {"right click", [] {
         QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), FrameWindow->mapToGlobal(QPoint(2, 2)));
         QApplication::sendEvent(FrameWindow, &event);
       }},
  };
  for (const Opener& opener : openers) {
    SCOPED_TRACE(opener.name);
    opener.open();
    const QStringList items = OpenMenu();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.first(), "Color palette...");
    EXPECT_TRUE(items.contains("&Tape"));
    EXPECT_TRUE(items.contains("&Dark colours"));
    EXPECT_TRUE(items.contains("&Reset colours and font"));
    QApplication::activePopupWidget()->close();
    QApplication::processEvents();
  }
}

// Dark chosen by its letter in the menu Shift+F10 opened: saved as the colour items are.
TEST_F(AdditionsTest, SchemeChosenFromTheKeyboard) {
  const PersistedSettings saved = State.Settings;
  Press(Qt::Key_F10, Qt::ShiftModifier, "");
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_NE(menu, nullptr);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, "d");
  QApplication::sendEvent(menu, &key);
  QApplication::processEvents();
  EXPECT_EQ(State.Settings.ClientColor, ColoursOfScheme(ColourScheme::Dark).client);
  State.Settings = saved;
}

TEST_F(AdditionsTest, EveryKeyHasItsTooltip) {
  for (const CommandId command : AllCommands) {
    SCOPED_TRACE(command);
    EXPECT_EQ(FindControl(command)->toolTip().toStdString(), KeyTooltip(command));
  }
}

// The right button on a key steps its mode backwards: the key keeps the menu's event from the
// background behind it.
TEST_F(AdditionsTest, RightClickOnAKeyOpensNoMenu) {
  for (const std::uint16_t id : {std::uint16_t{CmdDigit7}, std::uint16_t{EntryField}}) {
    SCOPED_TRACE(id);
    QWidget* control = FindControl(id);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control, &event);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

TEST_F(AdditionsTest, AlwaysOnTopKeepsTheFrameShown) {
  SetFrameOnTop(*FrameWindow, true);
  EXPECT_TRUE(IsFrameOnTop(*FrameWindow));
  EXPECT_TRUE(FrameWidget()->isVisible());
  SetFrameOnTop(*FrameWindow, false);
  EXPECT_FALSE(IsFrameOnTop(*FrameWindow));
  EXPECT_TRUE(FrameWidget()->isVisible());
}

}  // namespace
