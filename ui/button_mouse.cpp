// The click logic of the keypad and the routing of Qt's mouse events to it.
#include "ui/button_mouse.h"

#include <QApplication>
#include <QMouseEvent>

#include <optional>

#include "core/commands.h"
#include "ui/control_widgets.h"
#include "ui/ui_state.h"
#include "ui/window_handlers.h"

namespace {

void ReleaseHeldButton() {
  KeyButton* held = Ui.HeldButton;
  if (!held) return;
  Ui.HeldButton = nullptr;
  held->changeFlags(FlagPressed, false);
  held->repaintNow();
}

void PressButton(KeyButton& button) {
  if (Ui.HeldButton) return;
  button.changeFlags(FlagPressed, true);
  button.repaintNow();  // the press shows before the mouse button comes up
  Ui.HeldButton = &button;
}

// The command runs inside this call, its press flash included; the button stays held meanwhile.
void ReleaseButton(KeyButton& button, MouseButton mouseButton) {
  if (Ui.HeldButton == &button) {
    std::uint32_t command = button.id();
    if (mouseButton == MouseButton::Right) command |= ReverseBit;  // the right button steps modes backwards
    DeliverCommand(command);
  }
  ReleaseHeldButton();
}

// The mouse button of a Qt button; nothing for buttons other than the left and the right.
std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return MouseButton::Left;
  if (button == Qt::RightButton) return MouseButton::Right;
  return std::nullopt;
}

// Hands the action to the widget's click logic when it is a button and the mouse button one
// the keypad knows.
void Send(QWidget* widget, MouseAction action, Qt::MouseButton qtButton) {
  auto* button = dynamic_cast<KeyButton*>(widget);
  const std::optional<MouseButton> mouseButton = ButtonOf(qtButton);
  if (button && mouseButton) ButtonMouse(*button, action, *mouseButton);
}

}  // namespace

void ButtonMouse(KeyButton& button, MouseAction action, MouseButton mouseButton) {
  switch (action) {
    case MouseAction::Down:
    case MouseAction::DoubleClick:  // the second press of a double click is a press
      PressButton(button);
      break;
    case MouseAction::Up:
      ReleaseButton(button, mouseButton);
      break;
    case MouseAction::DragStart:
      break;
    case MouseAction::DragEnd:
      ReleaseHeldButton();  // a drag is no click
      break;
  }
}

KeyButton* ButtonUnderPointer(const QWidget* frame, QPoint global) {
  if (!frame) return nullptr;
  if (QWidget* at = QApplication::widgetAt(global)) {
    return at->window() == frame ? dynamic_cast<KeyButton*>(at) : nullptr;
  }
  // Platforms that cannot tell which top-level window is under the pointer.
  const QPoint local = frame->mapFromGlobal(global);
  if (!frame->rect().contains(local)) return nullptr;
  return dynamic_cast<KeyButton*>(frame->childAt(local));
}

void RouteMouse(QWidget* receiver, const QMouseEvent& event) {
  if (!receiver) return;
  MousePress& press = Ui.Mouse;
  const QPoint global = event.globalPosition().toPoint();
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A press with no other button down starts a new press, even if a release got lost.
      if (!press.widget || event.buttons() == event.button()) {
        press.widget = receiver;
        press.button = event.button();
        press.global = global;
        press.dragging = false;
      }
      Send(receiver, event.type() == QEvent::MouseButtonPress ? MouseAction::Down : MouseAction::DoubleClick,
           event.button());
      return;
    case QEvent::MouseMove:
      if (press.widget && !press.dragging && (event.buttons() & press.button) &&
          (global - press.global).manhattanLength() >= QApplication::startDragDistance()) {
        press.dragging = true;
        Send(press.widget, MouseAction::DragStart, press.button);
      }
      return;
    case QEvent::MouseButtonRelease: {
      KeyButton* target = ButtonUnderPointer(receiver->window(), global);
      const bool endsPress = event.button() == press.button;
      if (endsPress && press.dragging) Send(target, MouseAction::DragEnd, event.button());
      Send(target, MouseAction::Up, event.button());
      if (endsPress) press = MousePress{};
      return;
    }
    default:
      return;
  }
}
