// The calculator's controls as seen by assistive technology: buttons that can be pressed,
// the display as read-only text whose changes are announced, the mode fields as labels.
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

#include "ui/accessible_names.h"
#include "ui/button_mouse.h"
#include "ui/calculator_frame.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"

namespace {

bool g_factoryInstalled = false;

QAccessible::Role QtRole(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::Button: return QAccessible::Button;
    case AccessibleRole::DisplayText: return QAccessible::EditableText;
    case AccessibleRole::Label: return QAccessible::StaticText;
    case AccessibleRole::Default: break;
  }
  return QAccessible::Client;
}

// One button or field of the calculator. The name is fixed at creation; the text is read
// from the control whenever it is asked for.
class ControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  ControlAccessible(ControlWidget* control, const AccessibleDescription& description)
      : QAccessibleWidget(control, QtRole(description.role)),
        kind_(description.role),
        name_(QString::fromStdString(description.name)) {}

  // The text last announced, so that a change can say what it replaced.
  QString& announced() { return announced_; }
  bool showsText() const { return kind_ == AccessibleRole::DisplayText || kind_ == AccessibleRole::Label; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return name_;
    if (t == QAccessible::Value && showsText()) return current();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (showsText()) s.readOnly = true;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface && showsText()) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::ActionInterface && kind_ != AccessibleRole::Button) return nullptr;
    return QAccessibleWidget::interface_cast(t);
  }

  QStringList actionNames() const override {
    if (kind_ != AccessibleRole::Button) return {};
    return {QAccessibleActionInterface::pressAction()};
  }

  // A press is a click of the left mouse button on the button: down, then up, through the
  // button's click logic, which sends the command.
  void doAction(const QString& action) override {
    if (kind_ != AccessibleRole::Button || action != QAccessibleActionInterface::pressAction()) return;
    auto* button = dynamic_cast<KeyButton*>(widget());
    if (!button) return;
    ButtonMouse(*button, MouseAction::Down, MouseButton::Left);
    ButtonMouse(*button, MouseAction::Up, MouseButton::Left);
  }

  // QAccessibleTextInterface: the whole text, nothing selectable, no caret.
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    const QString all = current();
    if (startOffset < 0) startOffset = 0;
    if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
    return startOffset < endOffset ? all.mid(startOffset, endOffset - startOffset) : QString();
  }
  int characterCount() const override { return static_cast<int>(current().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 private:
  QString current() const {
    return QString::fromStdString(AccessibleControlText(*static_cast<const ControlWidget*>(widget())));
  }

  AccessibleRole kind_;
  QString name_;
  QString announced_;
};

// The frame is a window named by its title; each control is described from the keypad table.
QAccessibleInterface* CalculatorAccessibleFactory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType() || !FrameWindow) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (widget == FrameWindow) return new QAccessibleWidget(widget, QAccessible::Window);
  auto* control = dynamic_cast<ControlWidget*>(widget);
  if (!control) return nullptr;
  const AccessibleDescription description = DescribeControl(*control);
  if (description.role == AccessibleRole::Default) return new QAccessibleWidget(control, QAccessible::Client);
  return new ControlAccessible(control, description);
}

}  // namespace

void InstallAccessibility() {
  if (g_factoryInstalled) return;
  QAccessible::installFactory(CalculatorAccessibleFactory);
  g_factoryInstalled = true;
}

void AnnounceTextChange(ControlWidget& control) {
  if (!QAccessible::isActive()) return;
  auto* accessible = dynamic_cast<ControlAccessible*>(QAccessible::queryAccessibleInterface(&control));
  if (!accessible || !accessible->showsText()) return;
  const QString now = accessible->text(QAccessible::Value);
  if (now == accessible->announced()) return;
  QAccessibleTextUpdateEvent event(&control, 0, accessible->announced(), now);
  accessible->announced() = now;
  QAccessible::updateAccessibility(&event);
}
