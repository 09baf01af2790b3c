// The mouse on the keypad.
//
// A click is a command only when a mouse button goes down and comes up over the same button:
// the button it went down on is held (drawn pressed) until a mouse button comes up over any
// button or a drag ends over one. Released outside every button, it stays held, and the next
// press is ignored until a release over a button lets it go. The left button gives the
// button's command, the right one the command with ReverseBit (a mode steps backwards); other
// mouse buttons do nothing to the keypad.
//
// Qt grabs the mouse on a press and sends the moves and the release to the pressed widget;
// RouteMouse sends the release instead to the button under the pointer, or to none when the
// pointer is over no button of the frame. A drag starts once the pointer has moved Qt's drag
// distance with the button down.
#pragma once

#include <QPoint>
#include <QPointer>

#include <cstdint>

class KeyButton;
class QMouseEvent;
class QWidget;

enum class MouseButton : std::uint8_t { Left, Right };
enum class MouseAction : std::uint8_t { Down, DoubleClick, Up, DragStart, DragEnd };

// The mouse button that went down on one of the frame's widgets, until it comes up.
struct MousePress {
  QPointer<QWidget> widget;  // null: no press is being followed
  Qt::MouseButton button = Qt::NoButton;
  QPoint global;         // where it went down
  bool dragging = false; // the drag distance has been passed
};

// The click logic of one button: what the mouse button's action does to it and to the held
// button (Ui.HeldButton). The command runs inside the call of an Up, its press flash included.
void ButtonMouse(KeyButton& button, MouseAction action, MouseButton mouseButton);

// A mouse event Qt delivered to receiver, one of the frame's widgets (a control or the
// background): presses go to the receiver, the release and the end of a drag to the button
// under the pointer. The press being followed is kept in Ui.Mouse.
void RouteMouse(QWidget* receiver, const QMouseEvent& event);

// The button of frame under the pointer at global (screen coordinates), or null when the
// pointer is over no button of that frame.
KeyButton* ButtonUnderPointer(const QWidget* frame, QPoint global);
