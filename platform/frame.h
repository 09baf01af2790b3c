// The top-level frame window: the calculator's one window on the desktop.
#pragma once

#include <cstdint>
#include <string>

#include "platform/window.h"

namespace plat {

// Creates the frame (hidden, top-level) with its client window, which fills the frame
// behind every other child and is run by clientProc. Returns the frame.
Hwnd CreateFrame(WindowProc clientProc);
Hwnd FrameClient(Hwnd frame);
void SetWindowTitle(Hwnd frame, const std::string& titleUtf8);
std::string QueryWindowTitle(Hwnd frame);

}  // namespace plat
