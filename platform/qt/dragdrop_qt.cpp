// Colours and fonts dropped on a window (placeholder until drag and drop lands).
#include "platform/qt/qt_window.h"

namespace plat::qt {

bool RouteDragDrop(QtWindow*, QEvent*) { return false; }

}  // namespace plat::qt
