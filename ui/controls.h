// The calculator window's controls, built from the keypad table (ui/keypad.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/commands.h"
#include "core/fields.h"
#include "core/persisted.h"
#include "ui/keypad.h"

class CalculatorFrame;
class ControlWidget;
class KeyButton;

// The calculator's window, set by CreateFrameWindow.
extern CalculatorFrame* FrameWindow;

// Builds the frame and the 73 controls, hidden and unplaced, shows the mode names and sets
// the title.
void CreateFrameWindow();
void SetFrameTitle();

// The frame's control with that identifier (a field or a button), or null (no such control,
// or no frame).
ControlWidget* FindControl(std::uint16_t id);
// The frame's button of that command, or null.
KeyButton* FindButton(std::uint16_t command);

// The colour category of a button from its flags: the first of the bits 2..2048 that is
// set, Button when none is.
ColorCategory ButtonCategory(std::uint32_t flags);
// The colour category of a display field from its identifier.
ColorCategory FieldCategory(std::uint16_t id);
