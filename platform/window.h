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

struct Window;  // opaque: one per frame, client, button and field
using Hwnd = Window*;

struct Rect {
  int left = 0;
  int bottom = 0;
  int right = 0;  // exclusive
  int top = 0;    // exclusive
};

// Window classes the program creates.
enum class WindowClass : std::uint8_t { Frame, Client, Button, Field };

// The mouse as a window's handler hears it. The left button is button 1, the right one
// button 2; other buttons are not passed on. A press of a button goes to the window under the
// pointer; its release, and the end of a drag, to the frame's window under the pointer at the
// release, or to none when the pointer is outside the frame. A drag starts once the pointer
// has moved the platform's drag distance with the button down; its start goes to the window
// the button went down on.
enum class MouseButton : std::uint8_t { Left, Right };
enum class MouseAction : std::uint8_t { Down, DoubleClick, Up, DragStart, DragEnd };
struct MouseEvent {
  MouseAction action = MouseAction::Down;
  MouseButton button = MouseButton::Left;
  int x = 0;  // window coordinates
  int y = 0;
};

// What the program does when a window is to be painted or meets the mouse. A null member
// paints nothing (the window's area is left as it was) or ignores the mouse.
struct WindowHandlers {
  void (*paint)(Hwnd window, const Rect& area) = nullptr;  // area: what is to be repainted
  void (*mouse)(Hwnd window, const MouseEvent& event) = nullptr;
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
// Called for every drop a control takes (the frame takes its own).
using DropHandler = void (*)(Hwnd target, const Dropped& drop);
void SetDropHandler(DropHandler handler);

// --- Windows -------------------------------------------------------------------------------
// A control of the frame (ui/calculator_frame.h), hidden until the frame is shown.
Hwnd CreateControl(Hwnd parent, WindowClass cls, std::uint16_t id, std::uint32_t style);

// Replaces the window's handlers and returns the previous ones.
WindowHandlers SetWindowHandlers(Hwnd window, const WindowHandlers& handlers);

Hwnd WindowFromId(Hwnd parent, std::uint16_t id);  // null when there is no such child
std::uint16_t QueryWindowId(Hwnd window);
std::uint32_t QueryWindowStyle(Hwnd window);
Hwnd QueryParent(Hwnd window);
bool IsWindowVisible(Hwnd window);

// The first user window word: one pointer the program attaches to a window.
void* QueryWindowPtr(Hwnd window);
void SetWindowPtr(Hwnd window, void* ptr);

// Marks the window (and its children when asked) for repainting later.
void InvalidateWindow(Hwnd window, bool includeChildren);
// Repaints whatever is invalid in the window now, before returning.
void UpdateWindow(Hwnd window);

Rect QueryWindowRect(Hwnd window);  // own coordinates: left 0, bottom 0, right width, top height
// Moves and sizes a child within its parent (lower-left coordinates).
void PlaceWindow(Hwnd window, int x, int y, int width, int height);

// The text shown when the pointer rests on window (UTF-8); empty: none.
void SetWindowToolTip(Hwnd window, const std::string& textUtf8);

}  // namespace plat
