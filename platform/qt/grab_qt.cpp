/*
 * Renders a window's widget into an RGB32 image; a null handle yields an empty image.
 */
#include "platform/qt/grab_qt.h"

#include <QPixmap>
#include <QWidget>

#include "platform/qt/qt_window.h"

namespace plat::qt {

QImage GrabWindow(Hwnd window) {
  if (!window) return {};
  return WidgetOf(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace plat::qt
