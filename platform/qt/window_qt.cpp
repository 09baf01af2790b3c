// Windows, window words, handlers and repainting on Qt widgets.
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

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

Hwnd CreateControl(Hwnd parent, WindowClass cls, std::uint16_t id, std::uint32_t style) {
  auto* w = new QtWindow(parent ? FromHwnd(parent) : nullptr, cls, id, style);
  w->setGeometry(0, 0, 0, 0);
  if (parent) w->show();  // visible within its (still hidden) frame
  w->raise();
  return ToHwnd(w);
}

WindowHandlers SetWindowHandlers(Hwnd window, const WindowHandlers& handlers) {
  if (!window) return {};
  QtWindow* w = FromHwnd(window);
  const WindowHandlers previous = w->handlers();
  w->setHandlers(handlers);
  return previous;
}

Hwnd WindowFromId(Hwnd parent, std::uint16_t id) {
  if (!parent) return nullptr;
  for (QObject* child : FromHwnd(parent)->children()) {
    auto* w = dynamic_cast<QtWindow*>(child);
    if (w && w->id() == id && w->windowClass() != WindowClass::Client) return ToHwnd(w);
  }
  return nullptr;
}

std::uint16_t QueryWindowId(Hwnd window) { return window ? FromHwnd(window)->id() : 0; }
std::uint32_t QueryWindowStyle(Hwnd window) { return window ? FromHwnd(window)->style() : 0; }

Hwnd QueryParent(Hwnd window) {
  if (!window) return nullptr;
  auto* p = dynamic_cast<QtWindow*>(FromHwnd(window)->parentWidget());
  return p ? ToHwnd(p) : nullptr;
}

bool IsWindowVisible(Hwnd window) { return window && FromHwnd(window)->isVisible(); }

void* QueryWindowPtr(Hwnd window) { return window ? FromHwnd(window)->userPtr() : nullptr; }
void SetWindowPtr(Hwnd window, void* ptr) {
  if (window) FromHwnd(window)->setUserPtr(ptr);
}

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
  const QScreen* screen = qApp ? QGuiApplication::primaryScreen() : nullptr;
  const int screenHeight = screen ? screen->geometry().height() : 768;
  const int parentHeight = w->parentWidget() ? w->parentWidget()->height() : screenHeight;
  w->setGeometry(x, parentHeight - y - height, std::max(width, 0), std::max(height, 0));
}

void SetWindowToolTip(Hwnd window, const std::string& textUtf8) {
  if (window) FromHwnd(window)->setToolTip(QString::fromStdString(textUtf8));
}

}  // namespace plat
