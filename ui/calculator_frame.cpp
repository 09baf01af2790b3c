#include "ui/calculator_frame.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QThread>

#include <optional>

#include "platform/app.h"
#include "ui/additions.h"
#include "ui/button_mouse.h"
#include "ui/canvas.h"
#include "ui/drop_data.h"
#include "ui/drops.h"
#include "ui/idle_timer.h"
#include "ui/key_translation.h"
#include "ui/painters.h"
#include "ui/window_handlers.h"

namespace {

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

CalculatorFrame::CalculatorFrame() {
  // The background is painted whole by paintEvent: Qt's own fill would only flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  setAcceptDrops(true);
  QObject::connect(&idleTimer_, &QTimer::timeout, this, [this] { IdleTimerTick(*this); });
}

void CalculatorFrame::startIdleTimer(int periodMs) { idleTimer_.start(periodMs); }
void CalculatorFrame::stopIdleTimer() { idleTimer_.stop(); }
bool CalculatorFrame::idleTimerRunning() const { return idleTimer_.isActive(); }

void CalculatorFrame::updateAll() {
  update();
  for (QWidget* child : findChildren<QWidget*>()) child->update();
}

void CalculatorFrame::openBackgroundMenu() { ShowFrameMenu(mapToGlobal(QPoint(0, 0))); }

bool CalculatorFrame::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Every key is the calculator's: Tab and the arrows never move the focus.
      FrameKey(*this, TranslateKey(*static_cast<QKeyEvent*>(e)));
      return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
      AnswerDrag(*static_cast<QDragMoveEvent*>(e));
      return true;
    case QEvent::Drop:
      if (const std::optional<Dropped> dropped = TakeDrop(*static_cast<QDropEvent*>(e))) DropOnBackground(*dropped);
      return true;
    case QEvent::ContextMenu:
      ShowFrameMenu(static_cast<QContextMenuEvent*>(e)->globalPos());
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      // The background takes part in the keypad's clicks: a mouse button that went down on it
      // and comes up over the held button clicks that button.
      RouteMouse(this, *static_cast<QMouseEvent*>(e));
      return true;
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
  Canvas canvas(*this);
  // The canvas has its origin at the lower left.
  PaintBackground(canvas, {r.left(), height() - (r.top() + r.height()), r.left() + r.width(), height() - r.top()});
}
