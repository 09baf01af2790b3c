// Windows, window words, handlers and repainting on Qt widgets.
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstring>

#include "platform/frame.h"
#include "platform/qt/qt_window.h"
#include "platform/window.h"

namespace plat {
namespace qt {

QtWindow::QtWindow(QWidget* parent, WindowClass cls, std::uint16_t id, std::uint32_t style)
    : QWidget(parent), cls_(cls), id_(id), style_(style) {
  // Every control is painted by the program; Qt's own background fill would only flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  setAcceptDrops(true);  // colours and faces dropped from the palettes (dragdrop_qt.cpp)
}

bool QtWindow::event(QEvent* e) {
  if (RouteDragDrop(this, e) || RouteEvent(this, e)) return true;
  return QWidget::event(e);
}

void QtWindow::paintEvent(QPaintEvent* e) {
  const QRect r = e->rect();
  // Window coordinates with the origin at the lower left.
  Rect area{r.left(), height() - (r.top() + r.height()), r.left() + r.width(), height() - r.top()};
  if (handlers_.paint) handlers_.paint(ToHwnd(this), area);
}

QWidget* WidgetOf(Hwnd w) { return FromHwnd(w); }

}  // namespace qt

using qt::FromHwnd;
using qt::QtWindow;
using qt::ToHwnd;

WindowHandlers SetWindowHandlers(Hwnd window, const WindowHandlers& handlers) {
  if (!window) return {};
  QtWindow* w = FromHwnd(window);
  const WindowHandlers previous = w->handlers();
  w->setHandlers(handlers);
  return previous;
}

Hwnd QueryParent(Hwnd window) {
  if (!window) return nullptr;
  auto* p = dynamic_cast<QtWindow*>(FromHwnd(window)->parentWidget());
  return p ? ToHwnd(p) : nullptr;
}

bool IsWindowVisible(Hwnd window) { return window && FromHwnd(window)->isVisible(); }

void InvalidateWindow(Hwnd window, bool includeChildren) {
  if (!window) return;
  QWidget* w = FromHwnd(window);
  w->update();
  if (includeChildren) {
    for (QWidget* child : w->findChildren<QWidget*>()) child->update();
  }
}

void UpdateWindow(Hwnd window) {
  if (!window) return;
  QWidget* w = FromHwnd(window);
  if (w->isVisible()) w->repaint();
}

Rect QueryWindowRect(Hwnd window) {
  if (!window) return {};
  const QWidget* w = FromHwnd(window);
  return Rect{0, 0, w->width(), w->height()};
}

void PlaceWindow(Hwnd window, int x, int y, int width, int height) {
  if (!window) return;
  QWidget* w = FromHwnd(window);
  const int parentHeight = w->parentWidget() ? w->parentWidget()->height() : ScreenHeight();
  w->setGeometry(x, parentHeight - y - height, std::max(width, 0), std::max(height, 0));
}

void Alarm() {
  if (qApp) QApplication::beep();
}

int ScreenWidth() {
  QScreen* s = qApp ? QGuiApplication::primaryScreen() : nullptr;
  return s ? s->geometry().width() : 1024;
}

int ScreenHeight() {
  QScreen* s = qApp ? QGuiApplication::primaryScreen() : nullptr;
  return s ? s->geometry().height() : 768;
}

std::vector<FrameRect> QueryScreenRects() {
  std::vector<FrameRect> rects;
  if (!qApp) return {FrameRect{0, 0, ScreenWidth(), ScreenHeight()}};
  const int height = ScreenHeight();
  QList<QScreen*> screens = QGuiApplication::screens();
  std::stable_partition(screens.begin(), screens.end(), [](QScreen* s) { return s == QGuiApplication::primaryScreen(); });
  for (const QScreen* s : screens) {
    const QRect g = s->geometry();
    rects.push_back(FrameRect{g.x(), height - (g.y() + g.height()), g.width(), g.height()});
  }
  return rects;
}

// --- Frame -----------------------------------------------------------------------------------

namespace {

// The client fills its frame behind every control.
class ClientFiller : public QObject {
 public:
  ClientFiller(QWidget* frame, QWidget* client) : QObject(frame), client_(client) {
    frame->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) {
      client_->setGeometry(0, 0, static_cast<QWidget*>(parent())->width(),
                           static_cast<QWidget*>(parent())->height());
      client_->lower();
    }
    return false;
  }

 private:
  QWidget* client_;
};

}  // namespace

Hwnd CreateFrame(const WindowHandlers& clientHandlers) {
  auto* frame = new QtWindow(nullptr, WindowClass::Frame, 0, 0);
  frame->setAttribute(Qt::WA_OpaquePaintEvent, false);
  auto* client = new QtWindow(frame, WindowClass::Client, 0x8008, 0);
  client->setHandlers(clientHandlers);
  client->setGeometry(0, 0, frame->width(), frame->height());
  client->lower();
  client->show();
  new ClientFiller(frame, client);
  return ToHwnd(frame);
}

void CloseFrame(Hwnd frame) {
  if (frame) FromHwnd(frame)->window()->close();
}

Hwnd FrameClient(Hwnd frame) {
  if (!frame) return nullptr;
  for (QObject* child : FromHwnd(frame)->children()) {
    auto* w = dynamic_cast<QtWindow*>(child);
    if (w && w->windowClass() == WindowClass::Client) return ToHwnd(w);
  }
  return nullptr;
}

void SetWindowTitle(Hwnd frame, const std::string& titleUtf8) {
  if (frame) FromHwnd(frame)->setWindowTitle(QString::fromStdString(titleUtf8));
}

// QWidget::setWindowFlags would hide the frame and make its native window again, which the
// frame's bookkeeping of places and states does not expect: the widget's flags are set
// without telling the window system, and the native window, when there is one, is told
// itself (on X11 that is _NET_WM_STATE_ABOVE, asked of the window manager).
void SetFrameOnTop(Hwnd frame, bool onTop) {
  if (!frame) return;
  QWidget* w = FromHwnd(frame)->window();
  Qt::WindowFlags flags = w->windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  w->overrideWindowFlags(flags);
  if (QWindow* handle = w->windowHandle()) handle->setFlags(flags);
}

bool IsFrameOnTop(Hwnd frame) {
  return frame && FromHwnd(frame)->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

std::string QueryWindowTitle(Hwnd frame) {
  return frame ? FromHwnd(frame)->windowTitle().toStdString() : std::string();
}

}  // namespace plat
