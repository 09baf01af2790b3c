// Placement and state of the frame on the desktop.
//
// Under an X11 window manager the decoration is asked for before the frame is first shown
// (ui/x11_frame.cpp), so that a stored outer rectangle comes back as it was: 400 x 300 stays
// 400 x 300, and does not grow by the decoration at every start.
#include "ui/frame_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

#include "ui/calculator_frame.h"
#include "ui/x11_frame.h"

namespace {

// The decoration last seen on the frame: the window manager's, the same for every frame.
FrameMargins g_knownDecoration;

constexpr Qt::WindowStates NotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

int ScreenHeight() { return QueryScreenSize().height; }

// The decoration as now known for this frame: the window manager's report (X11), else Qt's
// (which on Wayland is known only once the window is shown). A hidden window keeps the
// decoration it had when last seen: offscreen, Qt drops it on closing.
FrameMargins CurrentMargins(CalculatorFrame& frame) {
  FramePlacement& d = frame.placement();
  if (d.wmExtents) return *d.wmExtents;
  const QWindow* handle = frame.windowHandle();
  if (d.shownMargins && !(handle && frame.isVisible())) return *d.shownMargins;
  if (!handle) return {};
  const QMargins q = handle->frameMargins();
  const FrameMargins m{q.left(), q.top(), q.right(), q.bottom()};
  if (frame.isVisible()) d.shownMargins = m;
  return m;
}

// The frame's decoration as now known; it also becomes what QueryDecoration answers.
FrameMargins DecorationOf(CalculatorFrame& frame) {
  if (!frame.windowHandle() && !frame.placement().wmExtents) return g_knownDecoration;
  g_knownDecoration = CurrentMargins(frame);
  return g_knownDecoration;
}

FrameRect OuterRect(CalculatorFrame& frame) {
  const FrameMargins m = CurrentMargins(frame);
  const QRect f = frame.geometry().marginsAdded(QMargins(m.left, m.top, m.right, m.bottom));
  return FrameRect{f.x(), ScreenHeight() - (f.y() + f.height()), f.width(), f.height()};
}

void RecordRestore(CalculatorFrame& frame, const FrameRect& rect) {
  FramePlacement& d = frame.placement();
  if (d.restore && *d.restore == rect) return;
  d.previousRestore = d.restore;
  d.restore = rect;
  d.restoreInterior = frame.geometry();
}

// Whether the frame covers its screen's work area, as a maximised frame does.
bool FillsScreen(CalculatorFrame& frame) {
  const QScreen* screen = frame.screen();
  if (!screen) return false;
  const QRect area = screen->availableGeometry();
  const FrameMargins m = DecorationOf(frame);
  const QRect g = frame.geometry();
  return g.width() + m.left + m.right >= area.width() && g.height() + m.top + m.bottom >= area.height();
}

// Tells the frame's change handler what happened, with the outer rectangle as now known.
void Notify(CalculatorFrame& frame, std::uint8_t changes) {
  if (const CalculatorFrame::ChangeHandler handler = frame.changeHandler()) {
    handler(frame, FrameNotice{changes, OuterRect(frame)});
  }
}

void ApplyOuterRect(CalculatorFrame& frame, const FrameRect& rect) {
  FramePlacement& d = frame.placement();
  const FrameMargins m = DecorationOf(frame);
  d.marginsAtRequest = m;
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
  ++d.positioning;
  frame.setGeometry(interior);
  --d.positioning;
}

// The decoration became known or changed before the window was shown: give the frame the
// outer rectangle that was asked for (also the one a minimised frame returns to). Returns
// true when the frame was placed again.
bool RefitPendingOuter(CalculatorFrame& frame, const FrameMargins& now) {
  constexpr Qt::WindowStates Filling = Qt::WindowMaximized | Qt::WindowFullScreen;
  FramePlacement& d = frame.placement();
  if (!d.pendingOuter || (frame.windowState() & Filling) || now == d.marginsAtRequest) return false;
  const FrameRect rect = *d.pendingOuter;
  ApplyOuterRect(frame, rect);
  RecordRestore(frame, rect);
  return true;
}

}  // namespace

FrameDecoration QueryDecoration() {
  return FrameDecoration{g_knownDecoration.left, g_knownDecoration.bottom,
                         std::max(g_knownDecoration.top - g_knownDecoration.bottom, 0)};
}

ScreenSize QueryScreenSize() {
  QScreen* s = qApp ? QGuiApplication::primaryScreen() : nullptr;
  return s ? ScreenSize{s->geometry().width(), s->geometry().height()} : ScreenSize{1024, 768};
}

std::vector<FrameRect> QueryScreenRects() {
  const ScreenSize size = QueryScreenSize();
  if (!qApp) return {FrameRect{0, 0, size.width, size.height}};
  std::vector<FrameRect> rects;
  QList<QScreen*> screens = QGuiApplication::screens();
  std::stable_partition(screens.begin(), screens.end(), [](QScreen* s) { return s == QGuiApplication::primaryScreen(); });
  for (const QScreen* s : screens) {
    const QRect g = s->geometry();
    rects.push_back(FrameRect{g.x(), size.height - (g.y() + g.height()), g.width(), g.height()});
  }
  return rects;
}

void NoteFrameEvent(CalculatorFrame& frame, QEvent* event) {
  FramePlacement& d = frame.placement();
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move: {
      if (d.positioning) return;
      DecorationOf(frame);
      if (!(frame.windowState() & NotNormal) && !d.holdRestore) RecordRestore(frame, OuterRect(frame));
      Notify(frame, event->type() == QEvent::Resize ? FrameSized : FrameMoved);
      return;
    }
    case QEvent::Show:
      d.everShown = true;
      DecorationOf(frame);
      Notify(frame, FrameShown);
      return;
    case QEvent::WindowStateChange: {
      const Qt::WindowStates now = frame.windowState();
      const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
      if (now & Qt::WindowMinimized) {
        Notify(frame, FrameMinimized);
      } else if (now & Qt::WindowMaximized) {
        // A maximised rectangle is never the one to restore to: it was recorded only because
        // the window manager resized the frame before reporting the new state. (openbox
        // reports the state first: the rectangle recorded last is then the right one.)
        if (d.restore && d.previousRestore && d.restoreInterior == frame.geometry() && FillsScreen(frame))
          d.restore = d.previousRestore;
        Notify(frame, FrameMaximized);
      } else if (before & NotNormal) {
        // Started maximised where the decoration comes only with the window (Wayland): the
        // frame returns to the outer rectangle asked for.
        if (!OnX11() && d.showCalled) {
          RefitPendingOuter(frame, DecorationOf(frame));
          d.pendingOuter.reset();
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

void FrameExtentsChanged(CalculatorFrame& frame) {
  FramePlacement& d = frame.placement();
  const std::optional<FrameMargins> m = ReadFrameExtents(frame);
  if (!m || m == d.wmExtents) return;
  d.wmExtents = m;
  g_knownDecoration = *m;
  if (!d.mapped) RefitPendingOuter(frame, *m);
  // The window manager may change the decoration after the geometry, as openbox does when it
  // restores a maximised frame: the rectangle to restore to is the one with the new decoration.
  if (!(frame.windowState() & NotNormal) && !d.holdRestore) RecordRestore(frame, OuterRect(frame));
  Notify(frame, FrameMoved | FrameSized);  // the outer rectangle and the decoration changed
}

void FrameMapped(CalculatorFrame& frame) {
  FramePlacement& d = frame.placement();
  if (d.mapped) return;
  d.mapped = true;
  d.holdRestore = false;
  if (const std::optional<FrameMargins> m = ReadFrameExtents(frame)) {
    d.wmExtents = m;
    g_knownDecoration = *m;
  }
  // The window manager shows the window for the first time: it is to be where it was asked
  // to be, unless it starts maximised. (openbox places a window that started iconic by itself.)
  if (d.pendingOuter && !(frame.windowState() & NotNormal) && !(OuterRect(frame) == *d.pendingOuter)) {
    const FrameRect rect = *d.pendingOuter;
    ApplyOuterRect(frame, rect);
    RecordRestore(frame, rect);
    Notify(frame, FrameMoved | FrameSized);
  }
  // From here on the window is the user's: a move or resize is kept as it is.
  d.pendingOuter.reset();
}

void SetFramePos(CalculatorFrame& frame, const FrameRect& rect) {
  FramePlacement& d = frame.placement();
  (void)frame.winId();  // the window exists, so its decoration can be known
  ApplyOuterRect(frame, rect);
  if (!d.everShown && !d.wmExtents) {
    // Asked with the window already at its place and size: the window manager may look at them.
    d.wmExtents = RequestFrameExtents(frame);
    if (d.wmExtents) ApplyOuterRect(frame, rect);
  }
  if (!d.mapped) d.pendingOuter = rect;
  RecordRestore(frame, rect);
  Notify(frame, FrameMoved | FrameSized);
}

void RaiseFrame(CalculatorFrame& frame) { frame.raise(); }

FrameRect QueryFrameRect(CalculatorFrame& frame) { return OuterRect(frame); }

FrameRect QueryRestoreRect(CalculatorFrame& frame) {
  const FramePlacement& d = frame.placement();
  return d.restore ? *d.restore : QueryFrameRect(frame);
}

void MinimizeFrame(CalculatorFrame& frame) {
  frame.setWindowState((frame.windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
}

void MaximizeFrame(CalculatorFrame& frame) {
  frame.setWindowState((frame.windowState() & ~(Qt::WindowActive | Qt::WindowMinimized)) | Qt::WindowMaximized);
}

void RestoreFrame(CalculatorFrame& frame) {
  frame.setWindowState(frame.windowState() & ~(Qt::WindowActive | NotNormal));
}

bool IsMinimized(const CalculatorFrame& frame) { return frame.windowState() & Qt::WindowMinimized; }

bool IsMaximized(const CalculatorFrame& frame) {
  return (frame.windowState() & Qt::WindowMaximized) && !(frame.windowState() & Qt::WindowMinimized);
}

void ShowFrame(CalculatorFrame& frame) {
  FramePlacement& d = frame.placement();
  const bool firstShow = !d.showCalled;
  d.showCalled = true;
  const Qt::WindowStates state = frame.windowState();
  // Until the window manager first shows the window, where it keeps an iconic window is not
  // the place to restore to (Qt takes the window for normal once shown, until told iconic).
  if (firstShow && (state & Qt::WindowMinimized) && OnX11()) d.holdRestore = true;
  frame.show();
  // Qt's show writes the initial state "normal" into the window manager hints just before it
  // maps the window. The window manager reads the hints when its map request reaches it, by
  // then the server has taken this change, sent right behind the map; the request for the
  // iconic state below covers a window manager that is quicker.
  if (firstShow && (state & Qt::WindowMinimized)) StartIconic(frame);
  // Where the decoration is known only once the window is shown (Qt's own decoration on
  // Wayland), the outer rectangle asked for is given again now that it is known. (On X11 the
  // window manager's report does this, when it maps the window.)
  if (firstShow && !OnX11()) {
    if (RefitPendingOuter(frame, DecorationOf(frame))) Notify(frame, FrameMoved | FrameSized);
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen))) d.pendingOuter.reset();
  }
  // A window manager may have taken the window before Qt told it the state (Qt maps a window
  // that leaves the minimised state, /min then /max): ask again, now that it manages it.
  if (firstShow && (state & (Qt::WindowMinimized | Qt::WindowMaximized))) AskForState(frame, state);
  if (state & Qt::WindowMinimized) return;  // raising or activating would restore it
  frame.raise();
  frame.activateWindow();
}

// QWidget::setWindowFlags would hide the frame and make its native window again, which the
// frame's bookkeeping of places and states does not expect: the widget's flags are set
// without telling the window system, and the native window, when there is one, is told
// itself (on X11 that is _NET_WM_STATE_ABOVE, asked of the window manager).
void SetFrameOnTop(CalculatorFrame& frame, bool onTop) {
  Qt::WindowFlags flags = frame.windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  frame.overrideWindowFlags(flags);
  if (QWindow* handle = frame.windowHandle()) handle->setFlags(flags);
}

bool IsFrameOnTop(const CalculatorFrame& frame) { return frame.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void LockFrameUpdates(CalculatorFrame& frame, bool lock) {
  int& depth = frame.placement().lockDepth;
  if (lock) {
    if (depth++ == 0) frame.setUpdatesEnabled(false);
  } else if (depth > 0 && --depth == 0) {
    frame.setUpdatesEnabled(true);  // repaints the whole frame
  }
}
