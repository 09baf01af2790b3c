// The idle timer of the frame.
#include "ui/idle_timer.h"

#include "core/state.h"
#include "ui/calculator_frame.h"
#include "ui/controls.h"
#include "ui/ui_state.h"

void StartIdleTimer() {
  if (State.Settings.Timeout == 0 || !FrameWindow) return;
  Ui.IdleTicks = 0;
  FrameWindow->startIdleTimer(IdleTimerPeriodMs);
}

void IdleTimerTick(CalculatorFrame& frame) {
  ++Ui.IdleTicks;
  if (Ui.IdleTicks == static_cast<std::uint32_t>(State.Settings.Timeout)) MinimizeFrame(frame);
  // Minimising is itself a change of state that restarts the timer: stop it after that.
  if (IsMinimized(frame)) frame.stopIdleTimer();
}
