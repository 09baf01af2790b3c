// Test helper: a window's pixels as painted now, for checking colours at chosen points.
#pragma once

#include <QImage>

#include "platform/window.h"

namespace plat::qt {

// Paints the window (and its children) into an image of its size, hidden or not.
QImage GrabWindow(Hwnd window);

}  // namespace plat::qt
