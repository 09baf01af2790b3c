// Window procedures of the buttons, the display fields and the client window.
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
#include "ui/drops.h"
#include "ui/painters.h"
#include "ui/ui_state.h"
#include "ui/window_procs.h"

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
void ReleaseButton(plat::Hwnd button, std::uint32_t msg) {
  if (Ui.HeldButton == button) {
    std::uint32_t command = plat::QueryWindowId(button);
    if (msg == plat::WM_BUTTON2UP) command |= ReverseBit;  // the right button steps modes backwards
    SendCommand(command);
  }
  ReleaseHeldButton();
}

}  // namespace

plat::MsgResult ButtonWindowProc(plat::Hwnd window, std::uint32_t msg, plat::MsgParam mp1, plat::MsgParam mp2) {
  switch (msg) {
    case plat::WM_SETFOCUS:
    case plat::WM_SETSELECTION:
    case plat::WM_FOCUSCHANGE:
    case plat::BM_SETDEFAULT:
      return 0;  // no focus or default emphasis, no keys
    case plat::WM_BUTTON1DOWN:
    case plat::WM_BUTTON2DOWN:
    case plat::WM_BUTTON1DBLCLK:  // the second press of a double click is a press
    case plat::WM_BUTTON2DBLCLK:
      PressButton(window);
      return plat::TRUE_RESULT;
    case plat::WM_BUTTON1UP:
    case plat::WM_BUTTON2UP:
      ReleaseButton(window, msg);
      return plat::TRUE_RESULT;
    case plat::WM_BUTTON1MOTIONSTART:
    case plat::WM_BUTTON2MOTIONSTART:
      return plat::TRUE_RESULT;
    case plat::WM_BUTTON1MOTIONEND:
    case plat::WM_BUTTON2MOTIONEND:
      ReleaseHeldButton();  // a drag is no click
      return plat::TRUE_RESULT;
    case plat::WM_PAINT:
      if (!FrameMinimized(window)) PaintButton(window);
      return plat::TRUE_RESULT;
    default:
      break;
  }
  return plat::StockProc(plat::WindowClass::Button)(window, msg, mp1, mp2);
}

plat::MsgResult FieldWindowProc(plat::Hwnd window, std::uint32_t msg, plat::MsgParam mp1, plat::MsgParam mp2) {
  switch (msg) {
    case plat::WM_PAINT:
      if (!FrameMinimized(window)) PaintField(window);
      return plat::TRUE_RESULT;
    default:
      break;
  }
  return plat::StockProc(plat::WindowClass::Field)(window, msg, mp1, mp2);
}

plat::MsgResult ClientWindowProc(plat::Hwnd window, std::uint32_t msg, plat::MsgParam mp1, plat::MsgParam mp2) {
  switch (msg) {
    case plat::WM_PAINT:
      if (mp1 && !FrameMinimized(window)) PaintClientBackground(window, *reinterpret_cast<const plat::Rect*>(mp1));
      return plat::TRUE_RESULT;
    default:
      break;
  }
  return plat::DefWindowProc(window, msg, mp1, mp2);
}
