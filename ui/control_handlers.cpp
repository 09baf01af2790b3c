// The paint handler of the client window, which paints the frame's background behind the
// controls.
#include "platform/frame.h"
#include "ui/painters.h"
#include "ui/window_handlers.h"

void ClientPaint(plat::Hwnd window, const plat::Rect& area) {
  if (!plat::IsMinimized(plat::QueryParent(window))) PaintClientBackground(window, area);
}
