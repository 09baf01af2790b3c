// The tape beside the window, offscreen: the lines the calculator completes reach the list,
// keys select and copy them, Enter and a double click enter a result as Paste would, "Clear
// tape" empties it, the line limit holds, and a restart reads the tape back from its file.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/display_model.h"
#include "core/state.h"
#include "platform/tape_file.h"
#include "support/calc_fixture.h"
#include "ui/tape.h"
#include "ui/tape_window.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// Each test starts from an empty tape saved to a fresh temporary folder with the window shown, and
// ends with the window hidden and no tape file, so no test sees another's lines.
class TapeWindowTest : public CalculatorTest {
 protected:
  void SetUp() override {
    CalculatorTest::SetUp();
    // mkdtemp replaces the six X's in place and creates the folder; a null return fails the setup,
    // since tests write tape.txt there.
    std::string pattern = (fs::temp_directory_path() / "zentally-tapewin-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    OpenTapeFile((folder_ / "tape.txt").string(), TapeSaving::Save);
    // Cleared after the file is opened, so each test begins with no lines whatever the tape held
    // before.
    ClearTape();
    ShowTapeWindow(true);
    ASSERT_TRUE(TapeWindowShown());
  }
  void TearDown() override {
    ShowTapeWindow(false);
    // An empty path with DoNotSave detaches the tape from the folder before remove_all deletes it;
    // the error_code overload keeps a failed removal from throwing in teardown.
    OpenTapeFile("", TapeSaving::DoNotSave);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // Finds the tape window among the top-level widgets by its type; ListTexts assumes it exists.
  static TapeWindow* Window() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* tape = dynamic_cast<TapeWindow*>(w)) return tape;
    }
    return nullptr;
  }
  static QStringList ListTexts() {
    QStringList texts;
    for (int i = 0; i < Window()->List()->count(); ++i) texts << Window()->List()->item(i)->text();
    return texts;
  }

  fs::path folder_;
};

// A key as the window system delivers it: press and release to the widget.
void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

// Press, release, double-click, release is the order Qt delivers a double click in; the left
// button counts as held on every event but the releases.
void DoubleClick(QWidget* widget, QPoint at) {
  const QPointF local(at);
  const QPointF global(widget->mapToGlobal(at));
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
}

TEST_F(TapeWindowTest, IsAWindowOfItsOwnReadAsAList) {
  TapeWindow* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Zentally Tape");
  EXPECT_TRUE(window->isWindow());
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->List());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
}

TEST_F(TapeWindowTest, CompletedCalculationsAreListedNewestLast) {
  RunCommands({CmdDigit2, CmdPlus, CmdDigit3, CmdMultiply, CmdDigit4, CmdEquals});
  RunCommands({CmdDigit5, CmdDivide, CmdDigit0, CmdEquals});
  // Precedence gives 2 + 12 = 14, and a division by zero still completes a line that ends in
  // "error".
  EXPECT_EQ(ListTexts(), (QStringList{"2 + 3 × 4 = 14", "5 ÷ 0 = error"}));
  EXPECT_EQ(TapeLines(), (Lines{"2 + 3 × 4 = 14", "5 ÷ 0 = error"}));
}

TEST_F(TapeWindowTest, CtrlACtrlCCopiesEveryLineAsPlainText) {
  RunCommands({CmdDigit1, CmdPlus, CmdDigit1, CmdEquals});
  // The sine key completes a line without Equals. The copy ends every line with a newline, the
  // last one included.
  RunCommands({CmdDigit3, CmdDigit0, CmdSine});
  QWidget* list = Window()->List();
  Key(list, Qt::Key_A, Qt::ControlModifier);
  Key(list, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1 + 1 = 2\nsin(30) = 0.5\n");
}

TEST_F(TapeWindowTest, CopiesOnlyTheSelectedLinesInTheirOrder) {
  for (const CommandId digit : {CmdDigit1, CmdDigit2, CmdDigit3}) RunCommands({digit, CmdPlus, digit, CmdEquals});
  TapeList* list = Window()->List();
  list->clearSelection();
  // Selected in the order 2 then 0, yet the copy follows the list's order.
  list->item(2)->setSelected(true);
  list->item(0)->setSelected(true);
  Key(list, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1 + 1 = 2\n3 + 3 = 6\n");
}

TEST_F(TapeWindowTest, EnterAndDoubleClickEnterTheResultAsTheNextOperand) {
  RunCommands({CmdDigit2, CmdPlus, CmdDigit3, CmdMultiply, CmdDigit4, CmdEquals});  // 14
  RunCommands({CmdDigit1, CmdPlus});
  TapeList* list = Window()->List();
  // Row 0 is "2 + 3 × 4 = 14", so Enter enters 14 after "1 +" and Equals gives 15. Row 1 then
  // holds "1 + 14 = 15", whose 15 the double click enters after "2 ×".
  list->setCurrentRow(0);
  Key(list, Qt::Key_Return, Qt::NoModifier, "\r");
  RunCommand(CmdEquals);
  EXPECT_EQ(TapeLines().back(), "1 + 14 = 15");

  RunCommands({CmdDigit2, CmdMultiply});
  // visualItemRect is in viewport coordinates, which is why the clicks go to the viewport.
  const QRect row = list->visualItemRect(list->item(1));
  DoubleClick(list->viewport(), row.center());
  RunCommand(CmdEquals);
  EXPECT_EQ(TapeLines().back(), "2 × 15 = 30");
}

TEST_F(TapeWindowTest, ClearTapeEmptiesItAndItsFile) {
  RunCommands({CmdDigit1, CmdPlus, CmdDigit1, CmdEquals});
  Window()->ClearButton()->click();
  EXPECT_TRUE(TapeLines().empty());
  EXPECT_EQ(Window()->List()->count(), 0);
  // Saving the emptied tape leaves a file that reads back as no lines.
  SaveTapeFile();
  EXPECT_TRUE(plat::ReadTapeFile((folder_ / "tape.txt").string()).empty());
}

TEST_F(TapeWindowTest, KeepsTheLastThousandLines) {
  for (int i = 0; i < 1005; ++i) AddTapeLine(std::to_string(i) + " = " + std::to_string(i));
  EXPECT_EQ(TapeLines().size(), plat::TapeLineLimit);
  EXPECT_EQ(Window()->List()->count(), static_cast<int>(plat::TapeLineLimit));
  EXPECT_EQ(Window()->List()->item(0)->text(), "5 = 5");
}

TEST_F(TapeWindowTest, RestartFindsTheTapeAgain) {
  RunCommands({CmdDigit2, CmdPlus, CmdDigit3, CmdEquals});
  SaveTapeFile();
  // Opening an empty path with DoNotSave empties the lines in memory; reopening the file must
  // restore both the tape and the list.
  OpenTapeFile("", TapeSaving::DoNotSave);
  EXPECT_TRUE(TapeLines().empty());
  OpenTapeFile((folder_ / "tape.txt").string(), TapeSaving::Save);
  EXPECT_EQ(TapeLines(), Lines{"2 + 3 = 5"});
  EXPECT_EQ(ListTexts(), QStringList{"2 + 3 = 5"});
}

TEST_F(TapeWindowTest, NothingIsWrittenWhenSavingIsOff) {
  // With saving off, even an explicit SaveTapeFile creates no file.
  OpenTapeFile((folder_ / "nosave.txt").string(), TapeSaving::DoNotSave);
  RunCommands({CmdDigit2, CmdPlus, CmdDigit3, CmdEquals});
  SaveTapeFile();
  EXPECT_FALSE(fs::exists(folder_ / "nosave.txt"));
}

TEST_F(TapeWindowTest, OpenAndPlaceAreRecorded) {
  TapeWindow* window = Window();
  window->resize(300, 200);
  RecordTapeWindow();
  EXPECT_EQ(State.Extras.TapeOpen, 1);
  EXPECT_EQ(State.Extras.TapeWidth, 300);
  EXPECT_EQ(State.Extras.TapeHeight, 200);
  // Escape counts as the user closing the tape, so TapeOpen falls to 0 at once.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(window, &escape);  // the user closes it
  EXPECT_FALSE(TapeWindowShown());
  EXPECT_EQ(State.Extras.TapeOpen, 0);
  ShowTapeWindow(true);
  // Unlike Escape, close() leaves TapeOpen at 1 when RecordTapeWindow records it.
  window->close();  // as Qt closes every window at the end
  RecordTapeWindow();
  EXPECT_EQ(State.Extras.TapeOpen, 1) << "the program's end is not the user closing the tape";
  ToggleTapeWindow();
  EXPECT_TRUE(TapeWindowShown());
  ToggleTapeWindow();
  EXPECT_FALSE(TapeWindowShown());
}

}  // namespace
