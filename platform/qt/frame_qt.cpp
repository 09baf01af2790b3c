// Placement and state of the frame on the desktop.
//
// A frame rectangle (FrameRect, SetFramePos, QueryFrameRect, QueryRestoreRect) is the outer
// rectangle as the window manager shows it, decoration included, with its origin at the lower
// left corner of the screen. The frame's widget is its interior. The system metrics of the
// sizing border and the title bar are the real decoration once the window manager has framed
// the window (left edge, bottom edge, and top edge less bottom edge), 0 before that and
// without a window manager, so that the interior the layout computes is exactly the widget.
#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

#include "platform/frame.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/window_data_qt.h"
#include "platform/window_pos.h"

namespace plat {
namespace qt {
namespace {

// The decoration last seen on a frame: the window manager's, the same for every frame.
Margins g_knownDecoration;

constexpr Qt::WindowStates NotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

FrameRect OuterRect(QWidget* w) {
  const QRect f = w->frameGeometry();
  return FrameRect{f.x(), ScreenHeight() - (f.y() + f.height()), f.width(), f.height()};
}

bool SameRect(const FrameRect& a, const FrameRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

void RecordRestore(WindowData* d, const FrameRect& rect) {
  if (d->restore && SameRect(*d->restore, rect)) return;
  d->previousRestore = d->restore;
  d->restore = rect;
}

// Sends the notice to the frame's procedure and carries out what the procedure added.
void Notify(QtWindow* frame, std::uint32_t flags) {
  const FrameRect r = OuterRect(frame);
  WindowPos pos;
  pos.flags = flags;
  pos.x = r.x;
  pos.y = r.y;
  pos.cx = r.width;
  pos.cy = r.height;
  frame->send(WM_ADJUSTWINDOWPOS, reinterpret_cast<MsgParam>(&pos), 0);
  if ((pos.flags & SWP_ZORDER) && pos.insertBehind == ZOrder::Top) frame->raise();
}

void ApplyOuterRect(QtWindow* w, WindowData* d, const FrameRect& rect) {
  const Margins m = DecorationOf(w);
  d->marginsAtRequest = m;
  // Any rectangle a caller passes is computed in 64 bits and kept within what a widget can
  // take, so extreme values cannot overflow on the way to Qt.
  const auto within = [](long long v, long long low) {
    return static_cast<int>(std::clamp<long long>(v, low, QWIDGETSIZE_MAX));
  };
  const long long x = static_cast<long long>(rect.x) + m.left;
  const long long top = static_cast<long long>(ScreenHeight()) - rect.y - rect.height + m.top;
  const long long width = static_cast<long long>(rect.width) - m.left - m.right;
  const long long height = static_cast<long long>(rect.height) - m.top - m.bottom;
  const QRect interior(within(x, -QWIDGETSIZE_MAX), within(top, -QWIDGETSIZE_MAX), within(width, 0), within(height, 0));
  ++d->positioning;
  w->setGeometry(interior);
  --d->positioning;
}

// Before the window manager framed the window its decoration was unknown; once it is known,
// give the frame the outer rectangle that was asked for.
bool RefitPendingOuter(QtWindow* frame, WindowData* d) {
  if (!d->pendingOuter || !d->everShown || (frame->windowState() & NotNormal)) return false;
  const Margins m = DecorationOf(frame);
  if (m == d->marginsAtRequest) {
    if (m != Margins{}) d->pendingOuter.reset();  // the request was made knowing the decoration
    return false;
  }
  const FrameRect rect = *d->pendingOuter;
  d->pendingOuter.reset();
  ApplyOuterRect(frame, d, rect);
  RecordRestore(d, rect);
  Notify(frame, SWP_MOVE | SWP_SIZE);
  return true;
}

}  // namespace

WindowData* FindData(QWidget* window) {
  if (!window) return nullptr;
  const QObjectList& children = window->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (auto* d = dynamic_cast<WindowData*>(*it)) return d;
  }
  return nullptr;
}

WindowData* DataOf(QWidget* window) {
  WindowData* d = FindData(window);
  return d ? d : new WindowData(window);
}

QtWindow* FrameOf(QWidget* window) {
  return window ? dynamic_cast<QtWindow*>(window->window()) : nullptr;
}

Margins DecorationOf(QtWindow* frame) {
  if (!frame->windowHandle()) return g_knownDecoration;
  const QRect g = frame->geometry();
  const QRect f = frame->frameGeometry();
  const Margins m{g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
  g_knownDecoration = m;
  return m;
}

void NoteFrameEvent(QtWindow* frame, QEvent* event) {
  WindowData* d = DataOf(frame);
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move: {
      if (d->positioning) return;
      if (RefitPendingOuter(frame, d)) return;
      DecorationOf(frame);
      if (!(frame->windowState() & NotNormal)) RecordRestore(d, OuterRect(frame));
      Notify(frame, event->type() == QEvent::Resize ? SWP_SIZE : SWP_MOVE);
      return;
    }
    case QEvent::Show:
      d->everShown = true;
      DecorationOf(frame);
      Notify(frame, SWP_SHOW);
      return;
    case QEvent::WindowStateChange: {
      const Qt::WindowStates now = frame->windowState();
      const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
      if (now & Qt::WindowMinimized) {
        Notify(frame, SWP_MINIMIZE);
      } else if (now & Qt::WindowMaximized) {
        // A maximised rectangle is never the one to restore to: it was recorded only because
        // the window manager resized the frame before reporting the new state.
        if (d->restore && d->previousRestore && SameRect(*d->restore, OuterRect(frame)))
          d->restore = d->previousRestore;
        Notify(frame, SWP_MAXIMIZE);
      } else if (before & NotNormal) {
        Notify(frame, SWP_RESTORE);
      }
      return;
    }
    case QEvent::WindowActivate:
      Notify(frame, SWP_ACTIVATE);
      return;
    default:
      return;
  }
}

}  // namespace qt

using qt::DataOf;
using qt::FromHwnd;
using qt::QtWindow;
using qt::WindowData;

void SetFramePos(Hwnd frame, const FrameRect& rect) {
  if (!frame) return;
  QtWindow* w = FromHwnd(frame);
  WindowData* d = DataOf(w);
  (void)w->winId();  // the window exists, so its decoration can be known
  qt::ApplyOuterRect(w, d, rect);
  if (!d->everShown) d->pendingOuter = rect;
  qt::RecordRestore(d, rect);
  qt::Notify(w, SWP_MOVE | SWP_SIZE);
}

FrameRect QueryFrameRect(Hwnd frame) { return frame ? qt::OuterRect(FromHwnd(frame)) : FrameRect{}; }

FrameRect QueryRestoreRect(Hwnd frame) {
  if (!frame) return {};
  const WindowData* d = qt::FindData(FromHwnd(frame));
  return d && d->restore ? *d->restore : QueryFrameRect(frame);
}

void MinimizeFrame(Hwnd frame) {
  if (!frame) return;
  QWidget* w = FromHwnd(frame);
  w->setWindowState((w->windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
}

void MaximizeFrame(Hwnd frame) {
  if (!frame) return;
  QWidget* w = FromHwnd(frame);
  w->setWindowState((w->windowState() & ~(Qt::WindowActive | Qt::WindowMinimized)) | Qt::WindowMaximized);
}

void RestoreFrame(Hwnd frame) {
  if (!frame) return;
  QWidget* w = FromHwnd(frame);
  w->setWindowState(w->windowState() & ~(Qt::WindowActive | qt::NotNormal));
}

bool IsMinimized(Hwnd frame) { return frame && (FromHwnd(frame)->windowState() & Qt::WindowMinimized); }

bool IsMaximized(Hwnd frame) {
  return frame && (FromHwnd(frame)->windowState() & Qt::WindowMaximized) &&
         !(FromHwnd(frame)->windowState() & Qt::WindowMinimized);
}

void ShowFrame(Hwnd frame) {
  if (!frame) return;
  QtWindow* w = FromHwnd(frame);
  w->show();
  // A client-side decoration (Qt's own on Wayland) is known as soon as show() returns, and
  // no move or resize follows it: give the frame the outer size asked for now.
  qt::RefitPendingOuter(w, DataOf(w));
  w->raise();
  w->activateWindow();
}

void DestroyFrame(Hwnd frame) {
  // Not from inside the frame's own message handling: the widget is gone on return.
  delete FromHwnd(frame);
}

int QuerySysValue(SysValue value) {
  switch (value) {
    case SV_CXSCREEN: return ScreenWidth();
    case SV_CYSCREEN: return ScreenHeight();
    case SV_CXSIZEBORDER: return qt::g_knownDecoration.left;
    case SV_CYSIZEBORDER: return qt::g_knownDecoration.bottom;
    case SV_CYTITLEBAR: return std::max(qt::g_knownDecoration.top - qt::g_knownDecoration.bottom, 0);
  }
  return 0;
}

void LockWindowUpdate(Hwnd frame, bool lock) {
  if (!frame) return;
  QWidget* w = FromHwnd(frame);
  WindowData* d = DataOf(w);
  if (lock) {
    if (d->lockDepth++ == 0) w->setUpdatesEnabled(false);
  } else if (d->lockDepth > 0 && --d->lockDepth == 0) {
    w->setUpdatesEnabled(true);  // repaints the whole frame
  }
}

}  // namespace plat
