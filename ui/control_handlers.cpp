// The mouse and paint handlers of the buttons and the display fields.
//
// A click is a command only when a mouse button goes down and comes up over the same button:
// the button it went down on is held (drawn pressed) until a mouse button comes up over any
// button or a drag ends over one. Released outside every button, it stays held, and the next
// press is ignored until a release over a button lets it go.
#include <cstdint>

#include "core/commands.h"
#include "ui/calculator_frame.h"
#include "ui/control_text.h"
#include "ui/controls.h"
#include "ui/painters.h"
#include "ui/ui_state.h"
#include "ui/window_handlers.h"

namespace {

// A control of the minimised frame paints nothing.
bool ControlHidden(plat::Hwnd control) {
  return FrameWindow && plat::QueryParent(control) == FrameWindow && IsMinimized(*FrameWindow);
}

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
  if (!ControlHidden(window)) PaintButton(window);
}

void FieldPaint(plat::Hwnd window, const plat::Rect&) {
  if (!ControlHidden(window)) PaintField(window);
}
