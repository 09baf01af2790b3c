// Input and window-state events handed to the windows' handlers and the frame's.
//
// Keys: whichever window of a frame Qt delivers a key to, it goes to the frame's key handler.
// Every key is consumed, so Tab and the arrows never move the focus.
//
// Mouse: Qt grabs the mouse on a press and sends the release to the pressed window; the
// release (and the end of a drag) goes instead to the window under the pointer, or to none
// when the pointer is outside the frame. A drag starts once the pointer has moved the
// platform's drag distance with the button down.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>

#include <optional>

#include "platform/app.h"
#include "platform/frame.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/window_data_qt.h"

namespace plat {
namespace qt {
namespace {

// The mouse button of a Qt button; nothing for buttons other than the left and the right.
std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return MouseButton::Left;
  if (button == Qt::RightButton) return MouseButton::Right;
  return std::nullopt;
}

// Hands the mouse to the window's handler with the pointer in the window's coordinates
// (origin lower left).
void SendMouse(QtWindow* window, MouseAction action, Qt::MouseButton qtButton, const QPointF& global) {
  const std::optional<MouseButton> button = ButtonOf(qtButton);
  if (!window || !button || !window->handlers().mouse) return;
  const QPoint p = window->mapFromGlobal(global.toPoint());
  window->handlers().mouse(ToHwnd(window), MouseEvent{action, *button, p.x(), window->height() - 1 - p.y()});
}

// The frame's window under the pointer, or null when the pointer is not over the frame.
QtWindow* WindowUnderPointer(QtWindow* frame, const QPointF& global) {
  const QPoint point = global.toPoint();
  if (QWidget* at = QApplication::widgetAt(point)) {
    return at->window() == frame ? dynamic_cast<QtWindow*>(at) : nullptr;
  }
  // Platforms that cannot tell which top-level window is under the pointer.
  const QPoint local = frame->mapFromGlobal(point);
  if (!frame->rect().contains(local)) return nullptr;
  QWidget* child = frame->childAt(local);
  return dynamic_cast<QtWindow*>(child ? child : frame);
}

bool RouteKey(QtWindow* window, QKeyEvent* event) {
  QtWindow* frame = FrameOf(window);
  if (!frame) return false;
  const WindowData* d = FindData(frame);
  if (d && d->keyHandler) d->keyHandler(ToHwnd(frame), *event);
  return true;
}

bool RouteMouse(QtWindow* window, QMouseEvent* event) {
  QtWindow* frame = FrameOf(window);
  if (!frame) return false;
  WindowData* d = DataOf(frame);
  const QPointF global = event->globalPosition();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A press with no other button down starts a new press, even if a release got lost.
      if (!d->pressed || event->buttons() == event->button()) {
        d->pressed = window;
        d->pressedButton = event->button();
        d->pressGlobal = global.toPoint();
        d->motionStarted = false;
      }
      SendMouse(window, event->type() == QEvent::MouseButtonPress ? MouseAction::Down : MouseAction::DoubleClick,
                event->button(), global);
      return true;
    case QEvent::MouseMove:
      if (d->pressed && !d->motionStarted && (event->buttons() & d->pressedButton) &&
          (global.toPoint() - d->pressGlobal).manhattanLength() >= QApplication::startDragDistance()) {
        d->motionStarted = true;
        SendMouse(d->pressed, MouseAction::DragStart, d->pressedButton, global);
      }
      return true;
    case QEvent::MouseButtonRelease: {
      QtWindow* target = WindowUnderPointer(frame, global);
      const bool endsPress = event->button() == d->pressedButton;
      if (endsPress && d->motionStarted) SendMouse(target, MouseAction::DragEnd, event->button(), global);
      SendMouse(target, MouseAction::Up, event->button(), global);
      if (endsPress) {
        d->pressed = nullptr;
        d->pressedButton = Qt::NoButton;
        d->motionStarted = false;
      }
      return true;
    }
    default:
      return false;
  }
}

bool IsFrameEvent(QEvent::Type type) {
  switch (type) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool RouteEvent(QtWindow* window, QEvent* event) {
  const QEvent::Type type = event->type();
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return RouteKey(window, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      return RouteMouse(window, static_cast<QMouseEvent*>(event));
    case QEvent::ContextMenu:
      return true;  // only the client has a menu (dragdrop_qt.cpp)
    case QEvent::Timer:
      return RouteTimer(window, event);
    case QEvent::Close:
      // The window is closing the normal way: let Qt close it, then end the message loop
      // even when another window (help) is still open, so that shutdown runs.
      if (window->windowClass() == WindowClass::Frame && window->isWindow() && QThread::currentThread()->loopLevel() > 0)
        QuitMessageLoop();
      return false;
    default:
      break;
  }
  if (window->windowClass() == WindowClass::Frame && window->isWindow() && IsFrameEvent(type)) {
    NoteFrameEvent(window, event);
  }
  return false;
}

}  // namespace qt

void SetKeyHandler(Hwnd frame, KeyHandler handler) {
  if (frame) qt::DataOf(qt::FromHwnd(frame))->keyHandler = handler;
}

}  // namespace plat
