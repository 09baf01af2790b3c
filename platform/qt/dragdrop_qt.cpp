// Colours and faces dropped on a window go to the drop handler the window layer installed. A
// right click on the client opens the background menu the window layer installed, else the
// menu of palettes.
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>

#include <cstdint>
#include <optional>

#include "platform/frame.h"
#include "platform/palettes.h"
#include "platform/qt/drop_data.h"
#include "platform/qt/qt_window.h"

namespace plat {
namespace {
DropHandler g_dropHandler = nullptr;
BackgroundMenuHandler g_menuHandler = nullptr;
BackgroundMenuHandler BackgroundMenu() { return g_menuHandler; }
}  // namespace

void SetDropHandler(DropHandler handler) { g_dropHandler = handler; }
void SetBackgroundMenuHandler(BackgroundMenuHandler handler) { g_menuHandler = handler; }

void OpenBackgroundMenu(Hwnd frame) {
  const Hwnd client = frame ? FrameClient(frame) : nullptr;
  if (!client) return;
  QWidget* w = qt::WidgetOf(client);
  const QPoint global = w->mapToGlobal(QPoint(0, 0));
  if (g_menuHandler) return g_menuHandler(client, global.x(), global.y());
  ShowPaletteMenu(client, 0, w->height() - 1);
}

namespace qt {
namespace {

// The window a drop is meant for: the frame itself hands drops to its client, which is what
// the user sees behind the controls.
Hwnd DropTarget(QtWindow* window) {
  const Hwnd hwnd = ToHwnd(window);
  if (window->windowClass() != WindowClass::Frame) return hwnd;
  const Hwnd client = FrameClient(hwnd);
  return client ? client : hwnd;
}

// A face; a colour for the background, or with Ctrl held for the foreground.
void Drop(QtWindow* window, const QDropEvent& event) {
  const std::optional<Dropped> dropped = DecodeDrop(event);
  if (dropped && g_dropHandler) g_dropHandler(DropTarget(window), *dropped);
}

void OpenPaletteMenu(QtWindow* window, const QContextMenuEvent& event) {
  const QPoint p = event.pos();
  if (const BackgroundMenuHandler handler = BackgroundMenu()) {
    const QPoint global = window->mapToGlobal(p);
    return handler(ToHwnd(window), global.x(), global.y());
  }
  ShowPaletteMenu(ToHwnd(window), p.x(), window->height() - 1 - p.y());
}

}  // namespace

// Every platform window accepts drops (QtWindow's constructor says so). Qt hands the drop
// itself only to the window that accepted the drag's entry.
bool RouteDragDrop(QtWindow* window, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* e = static_cast<QDragMoveEvent*>(event);
      if (CanDrop(e->mimeData())) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
      } else {
        e->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* e = static_cast<QDropEvent*>(event);
      if (!CanDrop(e->mimeData())) {
        e->ignore();
        return true;
      }
      e->setDropAction(Qt::CopyAction);
      e->accept();
      Drop(window, *e);
      return true;
    }
    case QEvent::ContextMenu:
      if (window->windowClass() != WindowClass::Client) return false;
      OpenPaletteMenu(window, *static_cast<QContextMenuEvent*>(event));
      return true;
    default:
      return false;
  }
}

}  // namespace qt
}  // namespace plat
