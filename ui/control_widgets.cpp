// The buttons and display fields: their text records, their painting, mouse and drops.
#include "ui/control_widgets.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include <algorithm>
#include <cstring>

#include "ui/drop_data.h"
#include "ui/accessibility.h"
#include "ui/button_mouse.h"
#include "ui/canvas.h"
#include "ui/drops.h"
#include "ui/painters.h"

ControlWidget::ControlWidget(QWidget* parent, std::uint16_t id, std::uint32_t capacity, std::uint32_t cells,
                             std::uint32_t flags, const char* initialText)
    : QWidget(parent),
      id_(id),
      capacity_(capacity),
      cells_(cells),
      flags_(flags),
      text_(initialText, strnlen(initialText, capacity)) {
  // Every control is painted whole by its painter; Qt's own background fill would only flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
  setAcceptDrops(true);
  setGeometry(0, 0, 0, 0);
  if (parent) show();  // visible within its (still hidden) frame
  raise();
}

void ControlWidget::setText(const char* text) {
  // Callers keep within the capacity; a longer text is cut rather than kept past it.
  text_.assign(text, strnlen(text, capacity_));
  repaintNow();
  AnnounceTextChange(*this);
}

void ControlWidget::setFlags(std::uint32_t flags) {
  if (flags_ == flags) return;
  flags_ = flags;
  update();
}

void ControlWidget::changeFlags(std::uint32_t bits, bool on) { setFlags(on ? (flags_ | bits) : (flags_ & ~bits)); }

void ControlWidget::repaintNow() {
  if (isVisible()) repaint();
}

void ControlWidget::place(int x, int y, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const int parentHeight = parentWidget() ? parentWidget()->height() : 0;
  setGeometry(x, parentHeight - y - height, width, height);
}

ControlLook ControlWidget::look(std::uint32_t flags, std::uint32_t options) const {
  ControlLook look;
  look.id = id_;
  look.text = text_;
  look.flags = flags;
  look.options = options;
  look.cells = static_cast<std::int32_t>(cells_);
  look.width = width();
  look.height = height();
  return look;
}

bool ControlWidget::frameMinimized() const { return window()->isMinimized(); }

void ControlWidget::mousePressEvent(QMouseEvent* event) { RouteMouse(this, *event); }
void ControlWidget::mouseDoubleClickEvent(QMouseEvent* event) { RouteMouse(this, *event); }
void ControlWidget::mouseMoveEvent(QMouseEvent* event) { RouteMouse(this, *event); }
void ControlWidget::mouseReleaseEvent(QMouseEvent* event) { RouteMouse(this, *event); }

void ControlWidget::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

// Qt hands the drop itself only to the widget that accepted the drag's entry.
void ControlWidget::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void ControlWidget::dragMoveEvent(QDragMoveEvent* event) { AnswerDrag(*event); }

void ControlWidget::dropEvent(QDropEvent* event) {
  if (const std::optional<Dropped> dropped = TakeDrop(*event)) DropOnControl(*this, *dropped);
}

KeyButton::KeyButton(QWidget* parent, const ButtonDef& def) : KeyButton(parent, def.command, def.label, def.category) {}

KeyButton::KeyButton(QWidget* parent, CommandId command, const char* label, std::uint32_t flags)
    : ControlWidget(parent, command, static_cast<std::uint32_t>(std::strlen(label)), 0, flags, label) {}

void KeyButton::paintEvent(QPaintEvent*) {
  if (frameMinimized()) return;
  Canvas canvas(*this);
  PaintButton(canvas, look(flags(), 0));
}

DisplayField::DisplayField(QWidget* parent, const FieldDef& def)
    : ControlWidget(parent, def.id, def.capacity, def.cells, def.options, "") {}

// A field's flag word is its options.
void DisplayField::paintEvent(QPaintEvent*) {
  if (frameMinimized()) return;
  Canvas canvas(*this);
  PaintField(canvas, look(0, flags()));
}
