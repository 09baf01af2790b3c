// The calculator window's buttons and display fields as widgets. Each control keeps its own
// text record: the text in code page 437 bytes with display markup, never longer than the
// capacity it was made with, and a flag word (a button's press, colour category and the
// calculator's marks; a field's display options). Controls never take the keyboard focus:
// every key goes to the frame. Colours and faces dropped on a control are stored in the
// settings (ui/drops.h).
#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

#include "core/commands.h"
#include "ui/keypad.h"
#include "ui/painters.h"

class ControlWidget : public QWidget {
 public:
  std::uint16_t id() const { return id_; }
  // Code page 437 bytes with display markup; at most capacity() of them.
  const std::string& text() const { return text_; }
  std::uint32_t capacity() const { return capacity_; }
  // Character cells across (fields); 0 for buttons.
  std::uint32_t cells() const { return cells_; }
  std::uint32_t flags() const { return flags_; }

  // Replaces the text and repaints the control at once. The text ends at its first zero byte;
  // a text longer than the capacity is cut to the capacity: nothing is kept beyond it.
  void setText(const char* text);
  // Stores the flags; when they differ, the control repaints later (not at once).
  void setFlags(std::uint32_t flags);
  void changeFlags(std::uint32_t bits, bool on);
  // Paints the control before returning, when it is shown.
  void repaintNow();

  // Moves and sizes the control within its parent, in the parent's lower-left coordinates
  // (y grows upward); a negative size is taken as zero.
  void place(int x, int y, int width, int height);

 protected:
  // The text starts as initialText, cut to the capacity.
  ControlWidget(QWidget* parent, std::uint16_t id, std::uint32_t capacity, std::uint32_t cells, std::uint32_t flags,
                const char* initialText);

  // The mouse: a press, its moves and its release go to the click logic (ui/button_mouse.h),
  // whichever control the mouse went down on.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Only the background has a menu.
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

  // What the painters need of the control: its identifier, text, cells and size; the flags
  // and the options as the subclass gives them.
  ControlLook look(std::uint32_t flags, std::uint32_t options) const;
  // True while the frame the control belongs to is minimised: nothing is painted then.
  bool frameMinimized() const;

 private:
  std::uint16_t id_;
  std::uint32_t capacity_;
  std::uint32_t cells_;
  std::uint32_t flags_;
  std::string text_;
};

// One key of the keypad: its identifier is its command, its text the label.
class KeyButton final : public ControlWidget {
 public:
  KeyButton(QWidget* parent, const ButtonDef& def);
  // A button with any label and flags (the painters' tests); the capacity is the label's length.
  KeyButton(QWidget* parent, CommandId command, const char* label, std::uint32_t flags);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// One display field: the entry, the open parentheses, the status line or a mode name. Its
// flags are its display options (FieldOption bits), its text empty until the calculator writes.
class DisplayField final : public ControlWidget {
 public:
  DisplayField(QWidget* parent, const FieldDef& def);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
