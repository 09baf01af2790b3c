// What the window layer remembers while the program runs, beside the calculator's state.
#pragma once

#include <QPointer>

#include <cstdint>

#include "ui/button_mouse.h"
#include "ui/control_widgets.h"

struct UiState {
  // The button a mouse button went down on and has not yet come up, or null. One for all
  // buttons and both mouse buttons: at most one button is held at a time.
  QPointer<KeyButton> HeldButton;
  // The mouse button being followed from its press to its release (ui/button_mouse.h).
  MousePress Mouse;
  // Ticks of the idle timer since it was last started.
  std::uint32_t IdleTicks;
};

extern UiState Ui;
