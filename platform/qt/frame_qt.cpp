// Placement and state of the frame on the desktop.
//
// A frame rectangle (FrameRect, SetFramePos, QueryFrameRect, QueryRestoreRect) is the outer
// rectangle as the window manager shows it, decoration included, with its origin at the lower
// left corner of the screen. The frame's widget is its interior. The system metrics of the
// sizing border and the title bar are the real decoration (left edge, bottom edge, and top
// edge less bottom edge), 0 without a window manager, so that the interior the layout computes
// is exactly the widget. Under an X11 window manager the decoration is asked for before the
// frame is first shown (x11_frame_qt.cpp), so that a stored outer rectangle comes back as it
// was: 400 x 300 stays 400 x 300, and does not grow by the decoration at every start.
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

#include "platform/frame.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/window_data_qt.h"
#include "platform/qt/x11_frame_qt.h"
#include "platform/window_pos.h"

namespace plat {
namespace qt {
namespace {

// The decoration last seen on a frame: the window manager's, the same for every frame.
Margins g_knownDecoration;

constexpr Qt::WindowStates NotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

FrameRect OuterRect(QtWindow* w) {
  const WindowData* d = FindData(w);
  QRect f = w->frameGeometry();
  if (d && d->wmExtents) {
    const Margins& m = *d->wmExtents;
    f = w->geometry().marginsAdded(QMargins(m.left, m.top, m.right, m.bottom));
  }
  return FrameRect{f.x(), ScreenHeight() - (f.y() + f.height()), f.width(), f.height()};
}

bool SameRect(const FrameRect& a, const FrameRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

void RecordRestore(QtWindow* frame, WindowData* d, const FrameRect& rect) {
  if (d->restore && SameRect(*d->restore, rect)) return;
  d->previousRestore = d->restore;
  d->restore = rect;
  d->restoreInterior = frame->geometry();
}

// Whether the frame covers its screen's work area, as a maximised frame does.
bool FillsScreen(QtWindow* frame) {
  const QScreen* screen = frame->screen();
  if (!screen) return false;
  const QRect area = screen->availableGeometry();
  const Margins m = DecorationOf(frame);
  const QRect g = frame->geometry();
  return g.width() + m.left + m.right >= area.width() && g.height() + m.top + m.bottom >= area.height();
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

// The decoration became known or changed before the window manager showed the frame: give the
// frame the outer rectangle that was asked for. Returns true when the frame was placed again.
bool RefitPendingOuter(QtWindow* frame, WindowData* d, const Margins& now) {
  if (!d->pendingOuter || (frame->windowState() & NotNormal) || now == d->marginsAtRequest) return false;
  const FrameRect rect = *d->pendingOuter;
  ApplyOuterRect(frame, d, rect);
  RecordRestore(frame, d, rect);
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
  if (const WindowData* d = FindData(frame); d && d->wmExtents) {
    g_knownDecoration = *d->wmExtents;
    return g_knownDecoration;
  }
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
      DecorationOf(frame);
      if (!(frame->windowState() & NotNormal)) RecordRestore(frame, d, OuterRect(frame));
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
        // the window manager resized the frame before reporting the new state. (openbox
        // reports the state first: the rectangle recorded last is then the right one.)
        if (d->restore && d->previousRestore && d->restoreInterior == frame->geometry() && FillsScreen(frame))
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

void FrameExtentsChanged(QtWindow* frame) {
  WindowData* d = DataOf(frame);
  const std::optional<Margins> m = ReadFrameExtents(frame);
  if (!m || m == d->wmExtents) return;
  d->wmExtents = m;
  g_knownDecoration = *m;
  if (!d->mapped) RefitPendingOuter(frame, d, *m);
  // The window manager may change the decoration after the geometry, as openbox does when it
  // restores a maximised frame: the rectangle to restore to is the one with the new decoration.
  if (!(frame->windowState() & NotNormal)) RecordRestore(frame, d, OuterRect(frame));
  Notify(frame, SWP_MOVE | SWP_SIZE);  // the outer rectangle and the system metrics changed
}

void FrameMapped(QtWindow* frame) {
  WindowData* d = DataOf(frame);
  if (d->mapped) return;
  d->mapped = true;
  if (const std::optional<Margins> m = ReadFrameExtents(frame)) {
    d->wmExtents = m;
    g_knownDecoration = *m;
    if (RefitPendingOuter(frame, d, *m)) Notify(frame, SWP_MOVE | SWP_SIZE);
  }
  // From here on the window is the user's: a move or resize is kept as it is.
  d->pendingOuter.reset();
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
  if (!d->everShown && !d->wmExtents) d->wmExtents = qt::RequestFrameExtents(w);
  qt::ApplyOuterRect(w, d, rect);
  if (!d->mapped) d->pendingOuter = rect;
  qt::RecordRestore(w, d, rect);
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
  WindowData* d = DataOf(w);
  const bool firstShow = !d->showCalled;
  d->showCalled = true;
  const Qt::WindowStates state = w->windowState();
  if (firstShow && (state & Qt::WindowMinimized)) qt::StartIconic(w);
  w->show();
  // A window manager may have taken the window before Qt told it the state (Qt maps a window
  // that leaves the minimised state, /min then /max): ask again, now that it manages it.
  if (firstShow && (state & (Qt::WindowMinimized | Qt::WindowMaximized))) qt::AskForState(w, state);
  if (state & Qt::WindowMinimized) return;  // raising or activating would restore it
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
