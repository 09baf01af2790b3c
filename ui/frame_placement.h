// Placement and state of the calculator's frame on the desktop.
//
// A frame rectangle (FrameRect) is the outer rectangle as the window manager shows it,
// decoration included, with its origin at the lower left corner of the screen and y growing
// upward. The frame widget itself is the interior. The decoration (QueryDecoration) is the
// real one around the frame (left edge, bottom edge, and top edge less bottom edge), 0 without
// a window manager, so that the interior the layout computes is exactly the widget.
#pragma once

#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

class CalculatorFrame;
class QEvent;

struct FrameRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const FrameRect&) const = default;
};

// Decoration the window manager puts around the frame's interior, in pixels.
struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const FrameMargins&) const = default;
};

// What the frame remembers of its place and state beyond the widget's own geometry.
struct FramePlacement {
  // Restore rectangle: the last rectangle the frame had in the normal state, and the one
  // before it (a window manager may resize before it reports the maximised state).
  std::optional<FrameRect> restore;
  std::optional<FrameRect> previousRestore;
  QRect restoreInterior;  // the widget's geometry when restore was recorded

  // The decoration as the window manager reports it (X11), when it does.
  std::optional<FrameMargins> wmExtents;
  // Qt's decoration of the frame when it was last visible.
  std::optional<FrameMargins> shownMargins;
  // The outer rectangle asked for before the window manager showed the window: applied again
  // when the decoration turns out other than it was at the request, so that the outer
  // rectangle is what was asked for. Dropped once the window is shown.
  std::optional<FrameRect> pendingOuter;
  FrameMargins marginsAtRequest;
  bool everShown = false;
  bool showCalled = false;   // ShowFrame has run: the start state has been handed on
  bool mapped = false;       // the window manager has shown the window (X11)
  bool holdRestore = false;  // started iconic (X11): the restore rectangle waits for the mapping

  int positioning = 0;  // > 0 while SetFramePos applies its own request
  int lockDepth = 0;    // LockFrameUpdates nesting
};

// What has just happened to the frame (moved, sized, shown, minimised, maximised, restored
// or activated, by the program or by the window manager): any combination of these bits.
enum FrameChange : std::uint8_t {
  FrameMoved = 0x01,
  FrameSized = 0x02,
  FrameShown = 0x04,
  FrameMinimized = 0x08,
  FrameMaximized = 0x10,
  FrameRestored = 0x20,
  FrameActivated = 0x40,
};

// The notice the frame's change handler receives: what changed and the frame's outer
// rectangle as the window manager now shows it.
struct FrameNotice {
  std::uint8_t changes = 0;  // FrameChange bits
  FrameRect outer;
};

// The decoration last seen around the frame: the sizing borders across (left edge) and up
// (bottom edge), and the title bar (top edge less bottom edge). All 0 without a window manager.
struct FrameDecoration {
  int sizingBorderX = 0;
  int sizingBorderY = 0;
  int titleBar = 0;
};
FrameDecoration QueryDecoration();

// The primary screen's size in pixels (1024 x 768 before the application object exists).
struct ScreenSize {
  int width = 0;
  int height = 0;
};
ScreenSize QueryScreenSize();
// Every screen of the desktop as frame rectangles, the primary screen first.
std::vector<FrameRect> QueryScreenRects();

// Moves and sizes the frame in one request; the change handler hears FrameMoved | FrameSized.
void SetFramePos(CalculatorFrame& frame, const FrameRect& rect);
FrameRect QueryFrameRect(CalculatorFrame& frame);
// The rectangle the frame returns to when restored from minimised or maximised.
FrameRect QueryRestoreRect(CalculatorFrame& frame);
void MinimizeFrame(CalculatorFrame& frame);
void MaximizeFrame(CalculatorFrame& frame);
void RestoreFrame(CalculatorFrame& frame);
bool IsMinimized(const CalculatorFrame& frame);
bool IsMaximized(const CalculatorFrame& frame);
// Brings the frame in front of the desktop's other windows.
void RaiseFrame(CalculatorFrame& frame);
// Shows the frame and gives it the keyboard focus, in the state it was given before.
void ShowFrame(CalculatorFrame& frame);
// Keeps the frame above other windows, or not, shown or hidden, without unmapping it.
void SetFrameOnTop(CalculatorFrame& frame, bool onTop);
bool IsFrameOnTop(const CalculatorFrame& frame);

// While locked (nested), moving and sizing the frame's children repaints nothing; the last
// unlock repaints the whole frame.
void LockFrameUpdates(CalculatorFrame& frame, bool lock);

// Geometry, state, show and activation events of the frame, told to its change handler.
void NoteFrameEvent(CalculatorFrame& frame, QEvent* event);
// From the X11 watch (ui/x11_frame.h), in the event loop: the window manager changed the
// frame's decoration, or showed the frame for the first time.
void FrameExtentsChanged(CalculatorFrame& frame);
void FrameMapped(CalculatorFrame& frame);
