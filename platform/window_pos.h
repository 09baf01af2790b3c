// The record of WM_ADJUSTWINDOWPOS: the frame is about to be (or, when the window manager
// decided it, has just been) moved, sized, minimised, maximised, restored, shown or
// activated. Sizes are the frame's outer size as the window manager shows it.
#pragma once

#include <cstdint>

namespace plat {

enum SwpFlag : std::uint32_t {
  SWP_SIZE = 0x0001,
  SWP_MOVE = 0x0002,
  SWP_ZORDER = 0x0004,
  SWP_SHOW = 0x0008,
  SWP_HIDE = 0x0010,
  SWP_ACTIVATE = 0x0080,
  SWP_MINIMIZE = 0x0400,
  SWP_MAXIMIZE = 0x0800,
  SWP_RESTORE = 0x1000,
};

enum class ZOrder : std::uint8_t { Unchanged, Top };

struct WindowPos {
  std::uint32_t flags = 0;  // SwpFlag bits; a procedure may change them
  int x = 0;                // lower-left corner on the screen, y growing upward
  int y = 0;
  int cx = 0;  // outer width
  int cy = 0;  // outer height
  ZOrder insertBehind = ZOrder::Unchanged;  // with SWP_ZORDER: Top brings the frame to the front
};

}  // namespace plat
