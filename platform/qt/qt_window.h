// The Qt widget behind every platform window. Only platform/qt/ includes this header.
#pragma once

#include <QWidget>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/window.h"

struct plat::Window {};

namespace plat::qt {

class QtWindow : public QWidget, public plat::Window {
 public:
  QtWindow(QWidget* parent, WindowClass cls, std::uint16_t id, std::uint32_t style);

  WindowClass windowClass() const { return cls_; }
  std::uint16_t id() const { return id_; }
  std::uint32_t style() const { return style_; }
  const WindowHandlers& handlers() const { return handlers_; }
  void setHandlers(const WindowHandlers& h) { handlers_ = h; }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  WindowClass cls_;
  std::uint16_t id_;
  std::uint32_t style_;
  WindowHandlers handlers_;
};

inline QtWindow* FromHwnd(Hwnd w) { return static_cast<QtWindow*>(w); }
inline Hwnd ToHwnd(QtWindow* w) { return static_cast<plat::Window*>(w); }
QWidget* WidgetOf(Hwnd w);

// Input, window-state and drag-and-drop events of a window, handed to its handlers and the
// frame's. Returns true when the event was consumed.
bool RouteEvent(QtWindow* window, QEvent* event);
// Drag-and-drop events (colours and fonts dropped on a window). Returns true when consumed.
bool RouteDragDrop(QtWindow* window, QEvent* event);

}  // namespace plat::qt
