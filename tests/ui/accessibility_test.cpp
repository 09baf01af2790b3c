// The calculator as assistive technology sees it: the accessible tree from the frame down,
// the spoken names, the display's text, and presses that run commands. (Change announcements
// reach Qt only while a screen reader listens, which the offscreen platform never has.)
#include <QAccessible>
#include <QWidget>

#include <set>
#include <string>

#include "core/state.h"
#include "support/calc_fixture.h"
#include "ui/calculator_frame.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"

namespace {

QAccessibleInterface* Accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

// Depth-first search of the tree below root for the interface with that spoken name.
QAccessibleInterface* FindByName(QAccessibleInterface* root, const QString& name) {
  if (!root) return nullptr;
  if (root->text(QAccessible::Name) == name) return root;
  for (int i = 0; i < root->childCount(); ++i) {
    if (QAccessibleInterface* found = FindByName(root->child(i), name)) return found;
  }
  return nullptr;
}

std::string ShownText(QAccessibleInterface* control) {
  QAccessibleTextInterface* text = control->textInterface();
  return text ? text->text(0, text->characterCount()).toStdString() : std::string("<no text interface>");
}

class AccessibilityTest : public CalculatorTest {
 protected:
  void SetUp() override {
    CalculatorTest::SetUp();
    State.Settings.FlashDelay = -1;
    frame_ = Accessible(FrameWindow);
    ASSERT_NE(frame_, nullptr);
  }

  QAccessibleInterface* Find(const char* name) {
    QAccessibleInterface* found = FindByName(frame_, QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << "no accessible control named " << name;
    return found;
  }

  void Press(const char* name) {
    QAccessibleInterface* button = Find(name);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->actionInterface(), nullptr) << name;
    ASSERT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }

  QAccessibleInterface* frame_ = nullptr;
};

TEST_F(AccessibilityTest, TreeFromTheFrameHasNamedRoles) {
  EXPECT_EQ(frame_->role(), QAccessible::Window);
  EXPECT_EQ(frame_->text(QAccessible::Name).toStdString(), "Zentally v1.03");

  struct Row {
    const char* name;
    QAccessible::Role role;
  };
  const Row rows[] = {
      {"Square root", QAccessible::Button},    {"Sine", QAccessible::Button},
      {"Store", QAccessible::Button},          {"Digit 7", QAccessible::Button},
      {"Change sign", QAccessible::Button},    {"Display", QAccessible::EditableText},
      {"Status", QAccessible::StaticText},     {"Entry mode", QAccessible::StaticText},
      {"Display mode", QAccessible::StaticText}, {"Angle mode", QAccessible::StaticText},
  };
  for (const Row& row : rows) {
    QAccessibleInterface* control = Find(row.name);
    if (!control) continue;
    EXPECT_EQ(control->role(), row.role) << row.name;
    if (row.role != QAccessible::Button) {
      EXPECT_TRUE(control->state().readOnly) << row.name;
      EXPECT_EQ(control->actionInterface(), nullptr) << row.name << " is not pressable";
    }
  }
  EXPECT_EQ(ShownText(Find("Entry mode")), "Decimal");
  EXPECT_EQ(ShownText(Find("Angle mode")), "Deg");
}

// A button without a name, or two buttons with one name, cannot be told apart by ear.
TEST_F(AccessibilityTest, EveryButtonHasItsOwnName) {
  std::set<std::string> names;
  for (const ButtonDef& b : ButtonTable) {
    QAccessibleInterface* button = Accessible(FindControl(b.command));
    ASSERT_NE(button, nullptr);
    const std::string name = button->text(QAccessible::Name).toStdString();
    EXPECT_EQ(button->role(), QAccessible::Button) << name;
    EXPECT_FALSE(name.empty()) << "button " << std::hex << b.command;
    EXPECT_TRUE(names.insert(name).second) << "two buttons are called " << name;
  }
}

TEST_F(AccessibilityTest, PressActionRunsTheCommandLikeAClick) {
  QAccessibleInterface* display = Find("Display");
  ASSERT_NE(display, nullptr);
  Press("Digit 7");
  EXPECT_EQ(ShownText(display), "7");
  Press("Plus");
  Press("Digit 2");
  Press("Equals");
  EXPECT_EQ(State.CurrentValue, 9.0);
  EXPECT_EQ(ShownText(display), "9") << "raw entry: " << EntryText();
  EXPECT_EQ(FindButton(CmdDigit7)->flags() & FlagPressed, 0u) << "the press was released";

  Press("Next display mode");
  EXPECT_EQ(ShownText(Find("Display mode")), "Fixed 3");
}

// The display's bytes are code page 437 with drawing marks; the spoken text has neither.
TEST_F(AccessibilityTest, TextDropsMarkupAndDecodesCodePage437) {
  FindControl(StatusField)->setText("e\x1e" "5 \xe3\x1f" "2\x16\xf8");
  EXPECT_EQ(ShownText(Find("Status")), "e5 \xcf\x80" "2\xc2\xb0");  // "e5 π2°"
}

}  // namespace
