// Clicks on the calculator's buttons, delivered as Qt delivers them: the release goes to the
// pressed widget, whatever lies under the pointer.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/calculator_frame.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/ui_state.h"
#include "window_input_support.h"

namespace {

using MouseTest = ShownWindowTest;
using Commands = std::vector<std::uint32_t>;

// A button shows pressed while its flags hold FlagPressed.
bool Pressed(std::uint16_t id) { return (FindButton(id)->flags() & FlagPressed) != 0; }

// A plain click: the press and the release both go to the button and land at its centre, so the
// release is over the pressed button.
void Click(Qt::MouseButton button, std::uint16_t id) {
  SendMouse(QEvent::MouseButtonPress, button, FindControl(id), CentreOf(id));
  SendMouse(QEvent::MouseButtonRelease, button, FindControl(id), CentreOf(id));
}

// After both clicks no button stays pressed and nothing is held, so a later press starts fresh.
TEST_F(MouseTest, LeftClickSendsTheCommandRightClickTheReverseOne) {
  CommandRecorder recorder;
  Click(Qt::LeftButton, CmdDigit7);
  Click(Qt::RightButton, CmdDisplayMode);
  EXPECT_EQ(recorder.Commands(), (Commands{CmdDigit7, Reversed(CmdDisplayMode)}));
  EXPECT_FALSE(Pressed(CmdDigit7));
  EXPECT_FALSE(Pressed(CmdDisplayMode));
  // HeldButton names the button being held; null means none is.
  EXPECT_EQ(Ui.HeldButton.data(), nullptr);
}

// The middle press must not hold the button; the left click afterwards proves nothing was left
// held.
TEST_F(MouseTest, TheMiddleButtonNeitherPressesNorClicks) {
  CommandRecorder recorder;
  SendMouse(QEvent::MouseButtonPress, Qt::MiddleButton, FindControl(CmdDigit7), CentreOf(CmdDigit7));
  EXPECT_FALSE(Pressed(CmdDigit7));
  SendMouse(QEvent::MouseButtonRelease, Qt::MiddleButton, FindControl(CmdDigit7), CentreOf(CmdDigit7));
  EXPECT_TRUE(recorder.Commands().empty());
  Click(Qt::LeftButton, CmdDigit7);
  EXPECT_EQ(recorder.Commands(), Commands{CmdDigit7}) << "nothing was left held";
}

// The command goes out on the release, not on the press; in between the button only shows pressed.
TEST_F(MouseTest, ThePressShowsWhileTheButtonIsHeld) {
  CommandRecorder recorder;
  SendMouse(QEvent::MouseButtonPress, Qt::LeftButton, FindControl(CmdPlus), CentreOf(CmdPlus));
  EXPECT_TRUE(Pressed(CmdPlus));
  EXPECT_TRUE(recorder.Commands().empty());
  SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, FindControl(CmdPlus), CentreOf(CmdPlus));
  EXPECT_EQ(recorder.Commands(), Commands{CmdPlus});
}

// Qt sends a double-click event in place of the second press; it must act as a press, so the two
// releases give two commands.
TEST_F(MouseTest, DoubleClickSendsTwoCommands) {
  CommandRecorder recorder;
  QWidget* five = FindControl(CmdDigit5);
  SendMouse(QEvent::MouseButtonPress, Qt::LeftButton, five, CentreOf(CmdDigit5));
  SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, five, CentreOf(CmdDigit5));
  SendMouse(QEvent::MouseButtonDblClick, Qt::LeftButton, five, CentreOf(CmdDigit5));
  SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, five, CentreOf(CmdDigit5));
  EXPECT_EQ(recorder.Commands(), (Commands{CmdDigit5, CmdDigit5}));
}

// The release goes to 7, the pressed widget, but at the centre of 8; the button under the pointer
// decides, so no command is sent and 7 is let go.
TEST_F(MouseTest, ReleaseOverAnotherButtonSendsNothingAndLetsGo) {
  CommandRecorder recorder;
  SendMouse(QEvent::MouseButtonPress, Qt::LeftButton, FindControl(CmdDigit7), CentreOf(CmdDigit7));
  SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, FindControl(CmdDigit7), CentreOf(CmdDigit8));
  EXPECT_TRUE(recorder.Commands().empty());
  EXPECT_FALSE(Pressed(CmdDigit7));
  EXPECT_FALSE(Pressed(CmdDigit8));
  EXPECT_EQ(Ui.HeldButton.data(), nullptr);
}

// Released outside every button, the button stays held; the next press is ignored, and the
// next release over a button only lets the held one go.
TEST_F(MouseTest, ReleaseOutsideLeavesTheButtonHeld) {
  CommandRecorder recorder;
  // A point 50 pixels above and to the left of the frame, over no button.
  const QPoint outside = FrameWidget()->mapToGlobal(QPoint(-50, -50));
  SendMouse(QEvent::MouseButtonPress, Qt::LeftButton, FindControl(CmdDigit7), CentreOf(CmdDigit7));
  SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, FindControl(CmdDigit7), outside);
  EXPECT_TRUE(Pressed(CmdDigit7));

  // With 7 still held, this press on 8 is ignored and does not press 8.
  SendMouse(QEvent::MouseButtonPress, Qt::LeftButton, FindControl(CmdDigit8), CentreOf(CmdDigit8));
  EXPECT_FALSE(Pressed(CmdDigit8));
  // This release over 8 only lets 7 go and sends nothing.
  SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, FindControl(CmdDigit8), CentreOf(CmdDigit8));
  EXPECT_TRUE(recorder.Commands().empty());
  EXPECT_FALSE(Pressed(CmdDigit7));
  EXPECT_EQ(Ui.HeldButton.data(), nullptr);

  // After that, an ordinary click on 8 works again.
  Click(Qt::LeftButton, CmdDigit8);
  EXPECT_EQ(recorder.Commands(), Commands{CmdDigit8});
}

TEST_F(MouseTest, ADragEndingOverAButtonIsNoClick) {
  CommandRecorder recorder;
  QWidget* seven = FindControl(CmdDigit7);
  const QPoint start = CentreOf(CmdDigit7);
  SendMouse(QEvent::MouseButtonPress, Qt::LeftButton, seven, start);
  // Moving one pixel past the drag distance turns the press into a drag, so the release over 9
  // gives no command and leaves nothing held.
  SendMouse(QEvent::MouseMove, Qt::LeftButton, seven, start + QPoint(QApplication::startDragDistance() + 1, 0));
  SendMouse(QEvent::MouseMove, Qt::LeftButton, seven, CentreOf(CmdDigit9));
  SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, seven, CentreOf(CmdDigit9));
  EXPECT_TRUE(recorder.Commands().empty());
  EXPECT_FALSE(Pressed(CmdDigit7));
  EXPECT_EQ(Ui.HeldButton.data(), nullptr);
}

// Wherever the mouse button went down (the background, a field), its release over the held
// button clicks that button; over any other button it only lets the held one go.
TEST_F(MouseTest, AReleaseAfterAPressElsewhereGoesToTheButtonUnderThePointer) {
  // One row: where the second press lands, which button the release lands over, and the commands
  // expected; pressedOn is called when the row runs, so the widget is looked up then.
  struct Row {
    const char* name;
    QWidget* (*pressedOn)();
    std::uint16_t releasedOver;
    Commands expected;
  };
  const Row rows[] = {
      {"background, over the held 7", []() -> QWidget* { return FrameWindow; }, CmdDigit7,
       Commands{CmdDigit7}},
      {"entry field, over the held 7", []() -> QWidget* { return FindControl(EntryField); }, CmdDigit7,
       Commands{CmdDigit7}},
      {"background, over 8", []() -> QWidget* { return FrameWindow; }, CmdDigit8,
       Commands{}},
  };
  const QPoint outside = FrameWidget()->mapToGlobal(QPoint(-50, -50));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CommandRecorder recorder;
    // Each row first leaves 7 held by releasing outside every button.
    SendMouse(QEvent::MouseButtonPress, Qt::LeftButton, FindControl(CmdDigit7), CentreOf(CmdDigit7));
    SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, FindControl(CmdDigit7), outside);
    ASSERT_TRUE(Pressed(CmdDigit7)) << "held after a release outside";

    QWidget* pressed = row.pressedOn();
    // The press lands one pixel inside the widget's top left corner.
    const QPoint inside = pressed->mapToGlobal(QPoint(1, 1));
    SendMouse(QEvent::MouseButtonPress, Qt::LeftButton, pressed, inside);
    // The release goes to the widget pressed on, but at the centre of releasedOver, which decides
    // what happens.
    SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, pressed, CentreOf(row.releasedOver));
    EXPECT_EQ(recorder.Commands(), row.expected);
    EXPECT_FALSE(Pressed(CmdDigit7));
    EXPECT_EQ(Ui.HeldButton.data(), nullptr);
  }
}

}  // namespace
