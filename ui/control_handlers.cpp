// The mouse and paint handlers of the buttons, the display fields and the client window.
//
// A click is a command only when a mouse button goes down and comes up over the same button:
// the button it went down on is held (drawn pressed) until a mouse button comes up over any
// button or a drag ends over one. Released outside every button, it stays held, and the next
// press is ignored until a release over a button lets it go.
#include <cstdint>
#include <cstring>

#include "core/commands.h"
#include "platform/frame.h"
#include "platform/qt/qt_window.h"
#include "ui/canvas.h"
#include "ui/control_text.h"
#include "ui/controls.h"
#include "ui/painters.h"
#include "ui/ui_state.h"
#include "ui/window_handlers.h"

namespace {

bool FrameMinimized(plat::Hwnd control) { return plat::IsMinimized(plat::QueryParent(control)); }

void ReleaseHeldButton() {
  plat::Hwnd held = Ui.HeldButton;
  if (!held) return;
  Ui.HeldButton = nullptr;
  ChangeControlFlags(held, FlagPressed, false);
  plat::UpdateWindow(held);
}

void PressButton(plat::Hwnd button) {
  if (Ui.HeldButton) return;
  ChangeControlFlags(button, FlagPressed, true);
  plat::UpdateWindow(button);  // the press shows before the mouse button comes up
  Ui.HeldButton = button;
}

// The command runs inside this call, its press flash included; the button stays held meanwhile.
void ReleaseButton(plat::Hwnd button, plat::MouseButton mouseButton) {
  if (Ui.HeldButton == button) {
    std::uint32_t command = plat::QueryWindowId(button);
    if (mouseButton == plat::MouseButton::Right) command |= ReverseBit;  // the right button steps modes backwards
    DeliverCommand(command);
  }
  ReleaseHeldButton();
}

// What the painters need of a control, from its window and text record.
ControlLook LookOf(plat::Hwnd window) {
  ControlLook look;
  look.id = plat::QueryWindowId(window);
  if (const TextBuffer* buffer = ControlTextBuffer(window)) {
    look.text = {buffer->Text, strnlen(buffer->Text, buffer->Capacity + std::size_t{1})};
    look.cells = buffer->Cells;
  }
  look.flags = GetControlFlags(window);
  look.options = plat::QueryWindowStyle(window);
  const plat::Rect rect = plat::QueryWindowRect(window);
  look.width = rect.right - rect.left;
  look.height = rect.top - rect.bottom;
  return look;
}

}  // namespace

void ButtonMouse(plat::Hwnd window, const plat::MouseEvent& event) {
  switch (event.action) {
    case plat::MouseAction::Down:
    case plat::MouseAction::DoubleClick:  // the second press of a double click is a press
      PressButton(window);
      break;
    case plat::MouseAction::Up:
      ReleaseButton(window, event.button);
      break;
    case plat::MouseAction::DragStart:
      break;
    case plat::MouseAction::DragEnd:
      ReleaseHeldButton();  // a drag is no click
      break;
  }
}

void ButtonPaint(plat::Hwnd window, const plat::Rect&) {
  QWidget* widget = plat::qt::WidgetOf(window);
  if (!widget || FrameMinimized(window)) return;
  Canvas canvas(*widget);
  PaintButton(canvas, LookOf(window));
}

void FieldPaint(plat::Hwnd window, const plat::Rect&) {
  QWidget* widget = plat::qt::WidgetOf(window);
  if (!widget || FrameMinimized(window)) return;
  Canvas canvas(*widget);
  PaintField(canvas, LookOf(window));
}

void ClientPaint(plat::Hwnd window, const plat::Rect& area) {
  QWidget* widget = plat::qt::WidgetOf(window);
  if (!widget || FrameMinimized(window)) return;
  Canvas canvas(*widget);
  PaintBackground(canvas, {area.left, area.bottom, area.right, area.top});
}
