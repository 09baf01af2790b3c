// Input and window-state events turned into messages. (Keyboard and mouse routing arrive
// with the window's input handling.)
#include "platform/qt/qt_window.h"

namespace plat::qt {

bool RouteEvent(QtWindow*, QEvent*) { return false; }

}  // namespace plat::qt
