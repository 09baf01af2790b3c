// Colours and faces dropped on a control go to the drop handler the window layer installed.
#include <QDropEvent>
#include <QMimeData>

#include <cstdint>

#include "platform/window.h"
#include "platform/qt/drop_data.h"
#include "platform/qt/qt_window.h"

namespace plat {
namespace {
DropHandler g_dropHandler = nullptr;
}  // namespace

void SetDropHandler(DropHandler handler) { g_dropHandler = handler; }

namespace qt {
namespace {

bool CanDrop(const QMimeData* mime) {
  return mime && (DroppedFont(*mime) || DroppedColor(*mime));
}

// A face; a colour for the background, or with Ctrl held for the foreground.
void Drop(QtWindow* window, const QDropEvent& event) {
  const QMimeData* mime = event.mimeData();
  if (!mime || !g_dropHandler) return;
  Dropped dropped;
  if (const auto font = DroppedFont(*mime)) {
    dropped.kind = Dropped::Kind::Face;
    dropped.faceText.assign(font->constData(), static_cast<std::size_t>(font->size()));
  } else if (const auto rgb = DroppedColor(*mime)) {
    dropped.kind = Dropped::Kind::Color;
    dropped.layer = event.modifiers().testFlag(Qt::ControlModifier) ? Dropped::Layer::Foreground
                                                                    : Dropped::Layer::Background;
    dropped.rgb = *rgb;
  } else {
    return;
  }
  g_dropHandler(ToHwnd(window), dropped);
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
    default:
      return false;
  }
}

}  // namespace qt
}  // namespace plat
