#include "ui/calculator_frame.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QThread>

#include <string_view>

#include "platform/app.h"
#include "platform/qt/drop_data.h"
#include "platform/qt/key_translation_qt.h"
#include "ui/additions.h"
#include "ui/drops.h"
#include "ui/idle_timer.h"
#include "ui/painters.h"
#include "ui/window_handlers.h"

namespace {

bool CanDrop(const QMimeData* mime) {
  return mime && (plat::qt::DroppedFont(*mime) || plat::qt::DroppedColor(*mime));
}

// A face sets the face of every control; a colour the background, or nothing with Ctrl held
// (the background has no text).
void DropOnBackground(const QDropEvent& event) {
  const QMimeData* mime = event.mimeData();
  if (!mime) return;
  if (const auto font = plat::qt::DroppedFont(*mime)) {
    ApplyFontDrop(std::string_view(font->constData(), static_cast<std::size_t>(font->size())));
  } else if (const auto rgb = plat::qt::DroppedColor(*mime)) {
    ApplyClientColorDrop(event.modifiers().testFlag(Qt::ControlModifier) ? DropLayer::Foreground
                                                                          : DropLayer::Background,
                         *rgb);
  }
}

bool IsFrameEvent(QEvent::Type type) {
  switch (type) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate:
      return true;
    default:
      return false;
  }
}

}  // namespace

CalculatorFrame::CalculatorFrame() : QtWindow(nullptr, plat::WindowClass::Frame, 0, 0) {
  // The background is painted whole by paintEvent: Qt's own fill would only flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAcceptDrops(true);
  QObject::connect(&idleTimer_, &QTimer::timeout, this, [this] { IdleTimerTick(*this); });
}

void CalculatorFrame::startIdleTimer(int periodMs) { idleTimer_.start(periodMs); }
void CalculatorFrame::stopIdleTimer() { idleTimer_.stop(); }
bool CalculatorFrame::idleTimerRunning() const { return idleTimer_.isActive(); }

void CalculatorFrame::openBackgroundMenu() { ShowFrameMenu(mapToGlobal(QPoint(0, 0))); }

bool CalculatorFrame::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Every key is the calculator's: Tab and the arrows never move the focus.
      FrameKey(*this, plat::qt::TranslateKey(*static_cast<QKeyEvent*>(e)));
      return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(e);
      if (CanDrop(drag->mimeData())) {
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
      } else {
        drag->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(e);
      if (!CanDrop(drop->mimeData())) {
        drop->ignore();
        return true;
      }
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      DropOnBackground(*drop);
      return true;
    }
    case QEvent::ContextMenu:
      ShowFrameMenu(static_cast<QContextMenuEvent*>(e)->globalPos());
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      return QtWindow::event(e);
    case QEvent::Close:
      // Closing the normal way: Qt closes the window, and the event loop ends even while
      // another window (help) is still open, so that shutdown runs.
      if (QThread::currentThread()->loopLevel() > 0) plat::QuitEventLoop();
      break;
    default:
      if (IsFrameEvent(e->type()) && isWindow()) NoteFrameEvent(*this, e);
      break;
  }
  return QWidget::event(e);
}

void CalculatorFrame::paintEvent(QPaintEvent* e) {
  if (IsMinimized(*this)) return;
  const QRect r = e->rect();
  // Frame coordinates with the origin at the lower left.
  PaintClientBackground(this, plat::Rect{r.left(), height() - (r.top() + r.height()), r.left() + r.width(),
                                         height() - r.top()});
}
