// What the frame learns from and asks of an X11 window manager directly, where Qt does not
// pass it on: the decoration (_NET_FRAME_EXTENTS), also before the window is mapped, and the
// state a window is to start in. Elsewhere (offscreen, Wayland, X11 without a window manager)
// every call answers "unknown" or does nothing.
#pragma once

#include <Qt>

#include <optional>

#include "ui/frame_placement.h"

class CalculatorFrame;

// Whether the program runs on X11 (the xcb platform).
bool OnX11();

// The decoration the window manager puts around the frame, asked for before the frame is
// mapped (_NET_REQUEST_FRAME_EXTENTS) and awaited for at most a fraction of a second.
// Nothing when no window manager answers. Also starts watching the frame (below).
std::optional<FrameMargins> RequestFrameExtents(CalculatorFrame& frame);

// The decoration the window manager now reports for the frame, or nothing.
std::optional<FrameMargins> ReadFrameExtents(const CalculatorFrame& frame);

// From now on, a change of the frame's _NET_FRAME_EXTENTS calls FrameExtentsChanged and its
// mapping calls FrameMapped (both in ui/frame_placement.h), from the event loop.
void WatchFrame(CalculatorFrame& frame);

// Right after Qt maps the frame for the first time (Qt writes the hints as it maps): the
// window manager is to show the frame iconic from the start.
void StartIconic(CalculatorFrame& frame);

// After mapping: asks the window manager for the minimised or maximised state, as a user
// action would. Used where Qt changed the state before the window manager managed the window.
void AskForState(CalculatorFrame& frame, Qt::WindowStates state);
