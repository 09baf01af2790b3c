// The window layer's program-wide state.
#include "ui/ui_state.h"

UiState Ui{};
