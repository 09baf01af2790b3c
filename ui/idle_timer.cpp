// The idle timer of the frame.
#include "ui/idle_timer.h"

#include "core/state.h"
#include "platform/frame.h"
#include "ui/controls.h"
#include "ui/ui_state.h"

void StartIdleTimer() {
  if (State.Settings.Timeout == 0) return;
  Ui.IdleTicks = 0;
  plat::StartTimer(FrameWindow, IdleTimerId, IdleTimerPeriodMs, IdleTimerTick);
}

void IdleTimerTick(plat::Hwnd frame, std::uint16_t) {
  ++Ui.IdleTicks;
  if (Ui.IdleTicks == static_cast<std::uint32_t>(State.Settings.Timeout)) plat::MinimizeFrame(frame);
  // Minimising is itself a change of state that restarts the timer: stop it after that.
  if (plat::IsMinimized(frame)) plat::StopTimer(frame, IdleTimerId);
}
