// The paint handler of the client window, which paints the frame's background behind the
// controls.
#include "platform/frame.h"
#include "platform/qt/qt_window.h"
#include "ui/canvas.h"
#include "ui/painters.h"
#include "ui/window_handlers.h"

void ClientPaint(plat::Hwnd window, const plat::Rect& area) {
  QWidget* widget = plat::qt::WidgetOf(window);
  if (!widget || plat::IsMinimized(plat::QueryParent(window))) return;
  Canvas canvas(*widget);
  PaintBackground(canvas, {area.left, area.bottom, area.right, area.top});
}
