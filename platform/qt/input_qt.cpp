// Keys and window-state events handed to the frame's handlers.
//
// Keys: whichever window of a frame Qt delivers a key to, it goes to the frame's key handler.
// Every key is consumed, so Tab and the arrows never move the focus.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QThread>

#include "platform/app.h"
#include "platform/frame.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/window_data_qt.h"

namespace plat {
namespace qt {
namespace {

bool RouteKey(QtWindow* window, QKeyEvent* event) {
  QtWindow* frame = FrameOf(window);
  if (!frame) return false;
  const WindowData* d = FindData(frame);
  if (d && d->keyHandler) d->keyHandler(ToHwnd(frame), *event);
  return true;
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
