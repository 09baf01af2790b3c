// Windows, what happens to them, and the small services the calculator asks of the desktop. No Qt type appears here; platform/qt/ implements it.
//
// Coordinates: every position and rectangle here has its origin at the lower left corner
// of the parent (the screen for a top-level window) and y growing upward. The Qt side
// converts to and from Qt's top-left origin.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

struct Window;  // opaque: the frame and its client
using Hwnd = Window*;

struct Rect {
  int left = 0;
  int bottom = 0;
  int right = 0;  // exclusive
  int top = 0;    // exclusive
};

// Window classes the program creates.
enum class WindowClass : std::uint8_t { Frame, Client };

// What the program does when a window is to be painted. A null member paints nothing (the
// window's area is left as it was).
struct WindowHandlers {
  void (*paint)(Hwnd window, const Rect& area) = nullptr;  // area: what is to be repainted
};

// What a drop on one of the program's windows carries: a face or a colour. The platform
// decodes the drag's data; the window layer decides what it changes.
struct Dropped {
  enum class Kind : std::uint8_t { Face, Color };
  enum class Layer : std::uint8_t { Background, Foreground };  // a colour dropped with Ctrl held: foreground
  Kind kind = Kind::Color;
  Layer layer = Layer::Background;
  std::uint32_t rgb = 0;  // a colour: 0xRRGGBB
  std::string faceText;   // a face: "size.face" as dragged ("10.Courier"), no terminator
};
// Called for every drop a window takes; a drop on the frame reaches its client.
using DropHandler = void (*)(Hwnd target, const Dropped& drop);
void SetDropHandler(DropHandler handler);

// --- Windows -------------------------------------------------------------------------------
// A frame window (top-level, hidden) with its client window; see platform/frame.h for
// the frame's own services. The frame's buttons and fields are widgets of the window layer.

// Replaces the window's handlers and returns the previous ones.
WindowHandlers SetWindowHandlers(Hwnd window, const WindowHandlers& handlers);

Hwnd QueryParent(Hwnd window);
bool IsWindowVisible(Hwnd window);

// Marks the window (and its children when asked) for repainting later.
void InvalidateWindow(Hwnd window, bool includeChildren);
// Repaints whatever is invalid in the window now, before returning.
void UpdateWindow(Hwnd window);

Rect QueryWindowRect(Hwnd window);  // own coordinates: left 0, bottom 0, right width, top height
// Moves and sizes a child within its parent (lower-left coordinates).
void PlaceWindow(Hwnd window, int x, int y, int width, int height);

// --- Services ------------------------------------------------------------------------------
// The error alarm of the window system (a user error).
void Alarm();
// One tone of the given frequency and duration; blocks for the duration. Falls back to the
// window system's bell when there is no sound output; never fails.
void Beep(unsigned frequencyHz, unsigned durationMs);

// Tests replace the sound output to count tones without waiting for them.
using ToneHook = void (*)(unsigned frequencyHz, unsigned durationMs);
void SetToneHook(ToneHook hook);

// The screen's size in pixels.
int ScreenWidth();
int ScreenHeight();

}  // namespace plat
