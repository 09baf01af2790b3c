// The frame window procedure: commands with their press flash, the letter keys, the idle
// timer and the layout on every change of the frame's size or state. Everything else goes on
// to the frame's own procedure.
#include <cstdint>

#include "core/commands.h"
#include "core/engine.h"
#include "core/state.h"
#include "platform/frame.h"
#include "platform/keys.h"
#include "ui/control_text.h"
#include "ui/controls.h"
#include "ui/idle_timer.h"
#include "ui/keyboard.h"
#include "ui/layout.h"
#include "ui/window_procs.h"

namespace {

// FlashDelay -1 turns the press flash off. Any other negative count would be billions of
// iterations, a frozen window for every key: it turns the flash off as well.
bool FlashWanted() { return State.Settings.FlashDelay >= 0; }

// The flash's length: iterations of a shift the compiler may not remove.
void BusyWait(std::uint32_t iterations) {
  volatile std::uint32_t value = 1;
  for (std::uint32_t i = 0; i < iterations; ++i) value = value << 1;
}

void ShowPressed(plat::Hwnd button, bool pressed) {
  if (!button) return;
  ChangeControlFlags(button, FlagPressed, pressed);
  plat::UpdateWindow(button);
}

// The button shows pressed for as long as the command takes plus the busy-wait, for keys as
// well as for clicks. A command with no button of its own still runs, with nothing to flash.
void RunFrameCommand(plat::Hwnd frame, std::uint32_t command) {
  StartIdleTimer();
  PrepareForCommand();
  plat::Hwnd button = plat::WindowFromId(frame, static_cast<std::uint16_t>(command & ~ReverseBit));
  const bool flash = FlashWanted();
  if (flash) ShowPressed(button, true);
  DispatchCommand(command);
  if (!flash) return;
  BusyWait(static_cast<std::uint32_t>(State.Settings.FlashDelay));
  ShowPressed(button, false);
}

HexLetters CurrentHexLetters() {
  return State.Settings.EntryMode == EntryHexadecimal || State.PendingRegisterOper != RegisterNone
             ? HexLetters::Digits
             : HexLetters::Functions;
}

// Returns true when the key was handled here and must not go on.
bool HandleChar(plat::Hwnd frame, const plat::KeyEvent& key) {
  if (key.flags & plat::KC_KEYUP) return true;
  PrepareForCommand();
  if (key.flags & plat::KC_CHAR) {
    const ShiftState shift = (key.flags & plat::KC_SHIFT) ? ShiftState::Down : ShiftState::Up;
    const CommandId command = LetterCommand(key.character, shift, CurrentHexLetters());
    if (command != NoCommand) {
      plat::SendMsg(frame, plat::WM_COMMAND, command, 0);
      return true;
    }
  }
  return (key.flags & plat::KC_VIRTUALKEY) && IsSwallowedKey(key.virtualKey);
}

}  // namespace

// The frame has just changed (by the program or by the window manager): lay the controls out
// for the size it has. The first matching change decides.
void FrameChanged(plat::Hwnd frame, const plat::FrameNotice& notice) {
  StartIdleTimer();
  if (notice.changes & plat::FrameSized) {
    LayoutControls(notice.outer.width, notice.outer.height);
  } else if (notice.changes & plat::FrameRestored) {
    const plat::FrameRect restore = plat::QueryRestoreRect(frame);
    LayoutControls(restore.width, restore.height);
  } else if (notice.changes & plat::FrameMaximized) {
    // The window manager decides the maximised size (panels, decoration); the notice has it.
    LayoutControls(notice.outer.width, notice.outer.height);
  } else if (notice.changes & plat::FrameShown) {
    const plat::FrameRect current = plat::QueryFrameRect(frame);
    LayoutControls(current.width, current.height);
  } else if (notice.changes & plat::FrameActivated) {
    plat::RaiseFrame(frame);
  }
}

namespace {
}  // namespace

plat::MsgResult FrameWindowProc(plat::Hwnd window, std::uint32_t msg, plat::MsgParam mp1, plat::MsgParam mp2) {
  switch (msg) {
    case plat::WM_COMMAND:
      RunFrameCommand(window, static_cast<std::uint16_t>(mp1));
      return plat::TRUE_RESULT;
    case plat::WM_CHAR:
      if (mp1 && HandleChar(window, *reinterpret_cast<const plat::KeyEvent*>(mp1))) return plat::TRUE_RESULT;
      break;
    case plat::WM_TIMER:
      // Every timer of the frame is the idle timer.
      IdleTimerTick(window);
      return plat::TRUE_RESULT;
    default:
      break;
  }
  return plat::StockProc(plat::WindowClass::Frame)(window, msg, mp1, mp2);
}
