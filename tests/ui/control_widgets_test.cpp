// The controls' own records: a text never longer than the control's capacity, a new text
// painted at once and new flags later, each control found by its identifier, and the
// controls painted by their painters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <cstdint>
#include <string>

#include "core/commands.h"
#include "core/fields.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "paint_support.h"
#include "window_input_support.h"

namespace {

// Scans FieldTable in order and returns a pointer into the table for the first entry with this id,
// or null when no entry has it.
const FieldDef* FindFieldDef(std::uint16_t id) {
  for (const FieldDef& f : FieldTable) {
    if (f.id == id) return &f;
  }
  return nullptr;
}

using ControlWidgetsTest = ShownWindowTest;

// Counts the paints of a widget while it lives.
class PaintCounter : public QObject {
 public:
  // Installs the filter on construction and removes it on destruction, so the counter must not
  // outlive the widget it watches.
  explicit PaintCounter(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
  ~PaintCounter() override { widget_->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false passes every event, paints included, on to the widget, so counting does not
    // change what gets painted.
    return false;
  }
  int paints = 0;

 private:
  QWidget* widget_;
};

// The text is handed over as a C string, so the zero byte in the fifth row ends it at "12" before
// the capacity matters; the other rows keep at most 16 characters, so 17 '(' become 16 and 4096
// 'x' become 16.
TEST_F(ControlWidgetsTest, TextIsCutToTheCapacity) {
  static_assert(FieldCapacity(ParenField) == 16);
  struct Row {
    const char* name;
    std::string text;
    std::string kept;
  };
  const Row rows[] = {
      {"short", "( 3 )", "( 3 )"},
      {"exactly the capacity", std::string(16, '('), std::string(16, '(')},
      {"one more is cut", std::string(17, '('), std::string(16, '(')},
      {"far too long", std::string(4096, 'x'), std::string(16, 'x')},
      {"a zero byte ends the text", std::string("12\0" "34", 5), "12"},
      {"empty", "", ""},
  };
  ControlWidget* paren = FindControl(ParenField);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    paren->setText(row.text.c_str());
    EXPECT_EQ(paren->text(), row.kept);
  }
  // A button's capacity is its label's length.
  ControlWidget* sine = FindControl(CmdSine);
  const std::string label = sine->text();
  EXPECT_EQ(sine->capacity(), label.size());
  sine->setText((label + "ine").c_str());
  EXPECT_EQ(sine->text(), label);
}

TEST_F(ControlWidgetsTest, NewTextPaintsAtOnceNewFlagsLater) {
  KeyButton* seven = FindButton(CmdDigit7);
  // Pending events are handled first, so paints queued before the counter was installed are not
  // counted against setText.
  QApplication::processEvents();
  PaintCounter counter(seven);
  seven->setText("7");
  EXPECT_EQ(counter.paints, 1) << "a text paints before setText returns, even the same text";

  counter.paints = 0;
  // processEvents flushes any paint that setFlags might have queued, so a count of zero shows that
  // none was queued.
  seven->setFlags(seven->flags());
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 0) << "the same flags paint nothing";

  seven->changeFlags(FlagRegister, true);
  EXPECT_EQ(counter.paints, 0) << "new flags paint later";
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 1);
  // FlagRegister is cleared again so the shared window's 7 key leaves this test without it.
  seven->changeFlags(FlagRegister, false);
}

TEST(FindControl, AnswersTheTablesIdentifiersAndNothingElse) {
  // This test does not use the fixture, so it makes sure the window and its controls exist before
  // looking any of them up.
  EnsureCalculatorWindow();
  for (const FieldDef& f : FieldTable) {
    ASSERT_NE(FindControl(f.id), nullptr) << std::hex << f.id;
    EXPECT_EQ(FindControl(f.id)->id(), f.id);
    EXPECT_EQ(FindButton(f.id), nullptr) << "a field is no button";
  }
  for (const ButtonDef& b : ButtonTable) {
    ASSERT_NE(FindButton(b.command), nullptr) << std::hex << b.command;
    EXPECT_EQ(FindButton(b.command)->id(), b.command);
  }
  // These ids lie near the tables' entries (one past EntryField, AngleModeField plus 0x10, the
  // reversed form of CmdDigit7) or at the extremes, and none of them may find a control.
  const std::uint16_t strangers[] = {0, 0x1FFF, EntryField + 1, AngleModeField + 0x10, Reversed(CmdDigit7), 0xFFFF};
  for (std::uint16_t id : strangers) EXPECT_EQ(FindControl(id), nullptr) << std::hex << id;
}

// A stand-alone button or field paints exactly what its painter paints from the control's
// text, flags (a field's being its options), cells and size.
class ControlPaintTest : public PaintTest {};

// Each widget is built without a parent, sized, and grabbed. The grab is converted to RGB32 and
// compared whole, pixel by pixel, with the image the shot helper draws from the same text, flags
// and size.
TEST_F(ControlPaintTest, WidgetsPaintWhatTheirPaintersPaint) {
  struct ButtonRow {
    const char* label;
    std::uint32_t flags;
  };
  const ButtonRow buttons[] = {{"7", FlagDigit}, {"7", FlagDigit | FlagPressed}, {"x\x1e" "2", FlagMisc | FlagRegister}};
  for (const ButtonRow& row : buttons) {
    SCOPED_TRACE(row.label);
    // ButtonShot takes no id, so the CmdDigit0 given here plays no part in the comparison; only
    // the label and flags do.
    KeyButton button(nullptr, CmdDigit0, row.label, row.flags);
    button.resize(60, 40);
    const QImage painted = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted, ButtonShot(row.label, row.flags, 60, 40).image);
  }

  struct FieldRow {
    std::uint16_t id;
    const char* text;
  };
  const FieldRow fields[] = {{EntryField, "-12.5"}, {ParenField, "( 2 )"}, {StatusField, "Overflow"}};
  for (const FieldRow& row : fields) {
    SCOPED_TRACE(row.text);
    // FindFieldDef's result is dereferenced, so every row's id must be one that FieldTable holds.
    DisplayField field(nullptr, *FindFieldDef(row.id));
    field.resize(200, 30);
    field.setText(row.text);
    const QImage painted = field.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted, FieldShot(row.id, row.text, 200, 30).image);
  }
}

}  // namespace
