// What the platform remembers about the frame's controls beyond the widgets themselves: the
// mouse button held on one of them. Kept in a child object of the frame, so it goes with it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include "platform/qt/qt_window.h"

namespace plat::qt {

class WindowData : public QObject {
 public:
  explicit WindowData(QObject* owner) : QObject(owner) {}

  // Mouse: the window a button went down on, until that button comes up.
  QPointer<QtWindow> pressed;
  Qt::MouseButton pressedButton = Qt::NoButton;
  QPoint pressGlobal;
  bool motionStarted = false;
};

// The window's data, made on first use.
WindowData* DataOf(QWidget* window);
// The window's data, or null when it has none yet.
WindowData* FindData(QWidget* window);
// The frame a window belongs to (itself for a frame), or null.
QtWindow* FrameOf(QWidget* window);

}  // namespace plat::qt
