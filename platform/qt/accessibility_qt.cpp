// The calculator's windows as seen by assistive technology: buttons that can be pressed,
// the display as read-only text whose changes are announced, the mode fields as labels.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

#include "platform/accessibility.h"
#include "platform/qt/qt_window.h"

namespace plat {
namespace {

AccessibleDescriber g_describe = nullptr;
AccessibleTextReader g_text = nullptr;
bool g_factoryInstalled = false;

QString ShownText(Hwnd window) { return g_text ? QString::fromStdString(g_text(window)) : QString(); }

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
  ControlAccessible(qt::QtWindow* window, const AccessibleDescription& description)
      : QAccessibleWidget(window, QtRole(description.role)),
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

  // A press is a click of the left mouse button in the middle of the button: down, then up,
  // through the button's mouse handler, which sends the command.
  void doAction(const QString& action) override {
    if (kind_ != AccessibleRole::Button || action != QAccessibleActionInterface::pressAction()) return;
    auto* window = static_cast<qt::QtWindow*>(widget());
    if (!window->handlers().mouse) return;
    const Hwnd button = qt::ToHwnd(window);
    const int x = widget()->width() / 2;
    const int y = widget()->height() / 2;
    window->handlers().mouse(button, MouseEvent{MouseAction::Down, MouseButton::Left, x, y});
    window->handlers().mouse(button, MouseEvent{MouseAction::Up, MouseButton::Left, x, y});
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
  QString current() const { return ShownText(qt::ToHwnd(static_cast<qt::QtWindow*>(widget()))); }

  AccessibleRole kind_;
  QString name_;
  QString announced_;
};

QAccessibleInterface* CalculatorAccessibleFactory(const QString&, QObject* object) {
  auto* window = dynamic_cast<qt::QtWindow*>(object);
  if (!window) return nullptr;
  if (window->isWindow()) return new QAccessibleWidget(window, QAccessible::Window);
  const AccessibleDescription description = g_describe ? g_describe(qt::ToHwnd(window)) : AccessibleDescription{};
  if (description.role == AccessibleRole::Default) return new QAccessibleWidget(window, QAccessible::Client);
  return new ControlAccessible(window, description);
}

}  // namespace

void InstallAccessibility(AccessibleDescriber describe, AccessibleTextReader text) {
  g_describe = describe;
  g_text = text;
  if (!g_factoryInstalled) {
    QAccessible::installFactory(CalculatorAccessibleFactory);
    g_factoryInstalled = true;
  }
}

void NotifyTextChanged(Hwnd window) {
  if (!window || !QAccessible::isActive()) return;
  auto* control = dynamic_cast<ControlAccessible*>(QAccessible::queryAccessibleInterface(qt::WidgetOf(window)));
  if (!control || !control->showsText()) return;
  const QString now = control->text(QAccessible::Value);
  if (now == control->announced()) return;
  QAccessibleTextUpdateEvent event(qt::WidgetOf(window), 0, control->announced(), now);
  control->announced() = now;
  QAccessible::updateAccessibility(&event);
}

}  // namespace plat
