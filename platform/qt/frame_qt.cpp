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

namespace plat {
namespace qt {
namespace {

// The decoration last seen on a frame: the window manager's, the same for every frame.
Margins g_knownDecoration;

constexpr Qt::WindowStates NotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// The decoration as now known for this frame: the window manager's report (X11), else Qt's
// (which on Wayland is known only once the window is shown). A hidden window keeps the
// decoration it had when last seen: offscreen, Qt drops it on closing.
Margins CurrentMargins(QtWindow* frame) {
  WindowData* d = FindData(frame);
  if (d && d->wmExtents) return *d->wmExtents;
  const QWindow* handle = frame->windowHandle();
  if (d && d->shownMargins && !(handle && frame->isVisible())) return *d->shownMargins;
  if (!handle) return {};
  const QMargins q = handle->frameMargins();
  const Margins m{q.left(), q.top(), q.right(), q.bottom()};
  if (d && frame->isVisible()) d->shownMargins = m;
  return m;
}

FrameRect OuterRect(QtWindow* w) {
  const Margins m = CurrentMargins(w);
  const QRect f = w->geometry().marginsAdded(QMargins(m.left, m.top, m.right, m.bottom));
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

// Tells the frame's change handler what happened, with the outer rectangle as now known.
void Notify(QtWindow* frame, std::uint8_t changes) {
  const WindowData* d = FindData(frame);
  if (!d || !d->onChange) return;
  d->onChange(ToHwnd(frame), FrameNotice{changes, OuterRect(frame)});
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

// The decoration became known or changed before the window was shown: give the frame the
// outer rectangle that was asked for (also the one a minimised frame returns to). Returns
// true when the frame was placed again.
bool RefitPendingOuter(QtWindow* frame, WindowData* d, const Margins& now) {
  constexpr Qt::WindowStates Filling = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (!d->pendingOuter || (frame->windowState() & Filling) || now == d->marginsAtRequest) return false;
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
  const WindowData* d = FindData(frame);
  if (!frame->windowHandle() && !(d && d->wmExtents)) return g_knownDecoration;
  g_knownDecoration = CurrentMargins(frame);
  return g_knownDecoration;
}

void NoteFrameEvent(QtWindow* frame, QEvent* event) {
  WindowData* d = DataOf(frame);
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move: {
      if (d->positioning) return;
      DecorationOf(frame);
      if (!(frame->windowState() & NotNormal) && !d->holdRestore) RecordRestore(frame, d, OuterRect(frame));
      Notify(frame, event->type() == QEvent::Resize ? FrameSized : FrameMoved);
      return;
    }
    case QEvent::Show:
      d->everShown = true;
      DecorationOf(frame);
      Notify(frame, FrameShown);
      return;
    case QEvent::WindowStateChange: {
      const Qt::WindowStates now = frame->windowState();
      const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
      if (now & Qt::WindowMinimized) {
        Notify(frame, FrameMinimized);
      } else if (now & Qt::WindowMaximized) {
        // A maximised rectangle is never the one to restore to: it was recorded only because
        // the window manager resized the frame before reporting the new state. (openbox
        // reports the state first: the rectangle recorded last is then the right one.)
        if (d->restore && d->previousRestore && d->restoreInterior == frame->geometry() && FillsScreen(frame))
          d->restore = d->previousRestore;
        Notify(frame, FrameMaximized);
      } else if (before & NotNormal) {
        // Started maximised where the decoration comes only with the window (Wayland): the
        // frame returns to the outer rectangle asked for.
        if (!OnX11() && d->showCalled) {
          RefitPendingOuter(frame, d, DecorationOf(frame));
          d->pendingOuter.reset();
        }
        Notify(frame, FrameRestored);
      }
      return;
    }
    case QEvent::WindowActivate:
      Notify(frame, FrameActivated);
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
  if (!(frame->windowState() & NotNormal) && !d->holdRestore) RecordRestore(frame, d, OuterRect(frame));
  Notify(frame, FrameMoved | FrameSized);  // the outer rectangle and the system metrics changed
}

void FrameMapped(QtWindow* frame) {
  WindowData* d = DataOf(frame);
  if (d->mapped) return;
  d->mapped = true;
  d->holdRestore = false;
  if (const std::optional<Margins> m = ReadFrameExtents(frame)) {
    d->wmExtents = m;
    g_knownDecoration = *m;
  }
  // The window manager shows the window for the first time: it is to be where it was asked
  // to be, unless it starts maximised. (openbox places a window that started iconic by itself.)
  if (d->pendingOuter && !(frame->windowState() & NotNormal) && !SameRect(OuterRect(frame), *d->pendingOuter)) {
    const FrameRect rect = *d->pendingOuter;
    ApplyOuterRect(frame, d, rect);
    RecordRestore(frame, d, rect);
    Notify(frame, FrameMoved | FrameSized);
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
  qt::ApplyOuterRect(w, d, rect);
  if (!d->everShown && !d->wmExtents) {
    // Asked with the window already at its place and size: the window manager may look at them.
    d->wmExtents = qt::RequestFrameExtents(w);
    if (d->wmExtents) qt::ApplyOuterRect(w, d, rect);
  }
  if (!d->mapped) d->pendingOuter = rect;
  qt::RecordRestore(w, d, rect);
  qt::Notify(w, FrameMoved | FrameSized);
}

void SetFrameChangeHandler(Hwnd frame, FrameChangeHandler handler) {
  if (frame) DataOf(FromHwnd(frame))->onChange = handler;
}

void RaiseFrame(Hwnd frame) {
  if (frame) FromHwnd(frame)->raise();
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
  // Until the window manager first shows the window, where it keeps an iconic window is not
  // the place to restore to (Qt takes the window for normal once shown, until told iconic).
  if (firstShow && (state & Qt::WindowMinimized) && qt::OnX11()) d->holdRestore = true;
  w->show();
  // Qt's show writes the initial state "normal" into the window manager hints just before it
  // maps the window. The window manager reads the hints when its map request reaches it, by
  // then the server has taken this change, sent right behind the map; the request for the
  // iconic state below covers a window manager that is quicker.
  if (firstShow && (state & Qt::WindowMinimized)) qt::StartIconic(w);
  // Where the decoration is known only once the window is shown (Qt's own decoration on
  // Wayland), the outer rectangle asked for is given again now that it is known. (On X11 the
  // window manager's report does this, when it maps the window.)
  if (firstShow && !qt::OnX11()) {
    if (qt::RefitPendingOuter(w, d, qt::DecorationOf(w))) qt::Notify(w, FrameMoved | FrameSized);
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen))) d->pendingOuter.reset();
  }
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
