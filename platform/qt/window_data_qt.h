// What the platform remembers about a window beyond the widget itself: its timers and, for a
// frame, its key handler, restore rectangle and update lock. Kept in a child object of the
// widget, so it goes with the window.
#pragma once

#include <QObject>
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

#include "platform/frame.h"
#include "platform/qt/qt_window.h"

namespace plat::qt {

// Decoration the window manager puts around a frame's interior, in pixels.
struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const Margins&) const = default;
};

class WindowData : public QObject {
 public:
  explicit WindowData(QObject* owner) : QObject(owner) {}

  struct Timer {
    int qtId;
    TimerHandler handler;
  };
  std::map<std::uint16_t, Timer> timers;  // by our identifier

  KeyHandler keyHandler = nullptr;

  // Restore rectangle: the last rectangle the frame had in the normal state, and the one
  // before it (a window manager may resize before it reports the maximised state).
  std::optional<FrameRect> restore;
  std::optional<FrameRect> previousRestore;
  QRect restoreInterior;  // the widget's geometry when restore was recorded

  // The decoration as the window manager reports it (X11), when it does.
  std::optional<Margins> wmExtents;
  // Qt's decoration of the frame when it was last visible.
  std::optional<Margins> shownMargins;
  // The outer rectangle asked for before the window manager showed the window: applied again
  // when the decoration turns out other than it was at the request, so that the outer
  // rectangle is what was asked for. Dropped once the window is shown.
  std::optional<FrameRect> pendingOuter;
  Margins marginsAtRequest;
  bool everShown = false;
  bool showCalled = false;  // ShowFrame has run: the start state has been handed on
  bool mapped = false;  // the window manager has shown the window (X11)
  bool holdRestore = false;  // started iconic (X11): the restore rectangle waits for the mapping

  FrameChangeHandler onChange = nullptr;

  int positioning = 0;  // > 0 while SetFramePos applies its own request
  int lockDepth = 0;
};

// The window's data, made on first use.
WindowData* DataOf(QWidget* window);
// The window's data, or null when it has none yet.
WindowData* FindData(QWidget* window);
// The frame a window belongs to (itself for a frame), or null.
QtWindow* FrameOf(QWidget* window);

// The frame's decoration as now known; also becomes the system metrics' values.
Margins DecorationOf(QtWindow* frame);
// Geometry, state, show and activation events of a frame, told to its change handler.
void NoteFrameEvent(QtWindow* frame, QEvent* event);
// Timer events of our timers, handed to their handlers. Returns true when the timer was ours.
bool RouteTimer(QtWindow* window, QEvent* event);

}  // namespace plat::qt
