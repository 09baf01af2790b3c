// The mouse and paint handlers of the buttons, the display fields and the client window.
//
// A click is a command only when a mouse button goes down and comes up over the same button:
// the button it went down on is held (drawn pressed) until a mouse button comes up over any
// button or a drag ends over one. Released outside every button, it stays held, and the next
// press is ignored until a release over a button lets it go.
#include <cstdint>

#include "core/commands.h"
#include "platform/frame.h"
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
  if (!FrameMinimized(window)) PaintButton(window);
}

void FieldPaint(plat::Hwnd window, const plat::Rect&) {
  if (!FrameMinimized(window)) PaintField(window);
}

void ClientPaint(plat::Hwnd window, const plat::Rect& area) {
  if (!FrameMinimized(window)) PaintClientBackground(window, area);
}
