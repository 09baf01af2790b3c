// What the frame does with commands (with their press flash), keys, the idle timer and the
// changes of its size and state.
#include <cstdint>

#include "core/commands.h"
#include "core/engine.h"
#include "core/state.h"
#include "ui/calculator_frame.h"
#include "ui/additions.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/idle_timer.h"
#include "ui/keyboard.h"
#include "ui/layout.h"
#include "ui/window_handlers.h"

namespace {

CommandHandler g_commandHandler = RunFrameCommand;

// FlashDelay -1 turns the press flash off. Any other negative count would be billions of
// iterations, a frozen window for every key: it turns the flash off as well.
bool FlashWanted() { return State.Settings.FlashDelay >= 0; }

// The flash's length: iterations of a shift the compiler may not remove.
void BusyWait(std::uint32_t iterations) {
  volatile std::uint32_t value = 1;
  for (std::uint32_t i = 0; i < iterations; ++i) value = value << 1;
}

void ShowPressed(KeyButton* button, bool pressed) {
  if (!button) return;
  button->changeFlags(FlagPressed, pressed);
  button->repaintNow();
}

HexLetters CurrentHexLetters() {
  return State.Settings.EntryMode == EntryHexadecimal || State.PendingRegisterOper != RegisterNone
             ? HexLetters::Digits
             : HexLetters::Functions;
}

// A key that is no accelerator: a letter or digit key may be a command; the rest is ignored.
void HandleChar(const Key& key) {
  if (key.released) return;
  PrepareForCommand();
  if (key.character != 0) {
    const ShiftState shift = key.shift ? ShiftState::Down : ShiftState::Up;
    const CommandId command = LetterCommand(key.character, shift, CurrentHexLetters());
    if (command != NoCommand) DeliverCommand(command);
  }
}

}  // namespace

// The button shows pressed for as long as the command takes plus the busy-wait, for keys as
// well as for clicks. A command with no button of its own still runs, with nothing to flash.
void RunFrameCommand(std::uint32_t command) {
  command &= 0xFFFF;
  StartIdleTimer();
  PrepareForCommand();
  KeyButton* button = FindButton(static_cast<std::uint16_t>(command & ~ReverseBit));
  const bool flash = FlashWanted();
  if (flash) ShowPressed(button, true);
  DispatchCommand(command);
  if (!flash) return;
  BusyWait(static_cast<std::uint32_t>(State.Settings.FlashDelay));
  ShowPressed(button, false);
}

void DeliverCommand(std::uint32_t command) { g_commandHandler(command); }

CommandHandler SetCommandHandler(CommandHandler handler) {
  const CommandHandler previous = g_commandHandler;
  g_commandHandler = handler ? handler : RunFrameCommand;
  return previous;
}

void FrameKey(CalculatorFrame& frame, const Key& key) {
  if (const AccelEntry* accel = FindAccelerator(AcceleratorTable, AcceleratorCount, key)) {
    DeliverCommand(accel->command);
    return;
  }
  if (HandleAdditionKey(frame, key)) return;
  HandleChar(key);
}

// The frame has just changed (by the program or by the window manager): lay the controls out
// for the size it has. The first matching change decides.
void FrameChanged(CalculatorFrame& frame, const FrameNotice& notice) {
  StartIdleTimer();
  if (notice.changes & FrameSized) {
    LayoutControls(notice.outer.width, notice.outer.height);
  } else if (notice.changes & FrameRestored) {
    const FrameRect restore = QueryRestoreRect(frame);
    LayoutControls(restore.width, restore.height);
  } else if (notice.changes & FrameMaximized) {
    // The window manager decides the maximised size (panels, decoration); the notice has it.
    LayoutControls(notice.outer.width, notice.outer.height);
  } else if (notice.changes & FrameShown) {
    const FrameRect current = QueryFrameRect(frame);
    LayoutControls(current.width, current.height);
  } else if (notice.changes & FrameActivated) {
    RaiseFrame(frame);
  }
}
