// The idle timer: after Timeout seconds without a command or a change of the frame's place
// or state, the frame minimises itself. A Timeout of 0 means never.
#pragma once

class CalculatorFrame;

constexpr int IdleTimerPeriodMs = 1000;

// Restarts the count from 0 and the timer's one-second period; nothing when Timeout is 0.
void StartIdleTimer();
// One tick: minimises the frame at the Timeout-th tick, and stops the timer once the frame
// is minimised (by the tick or by the user).
void IdleTimerTick(CalculatorFrame& frame);
