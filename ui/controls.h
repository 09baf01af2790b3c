// The calculator window's controls, built from the keypad table (ui/keypad.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/commands.h"
#include "core/fields.h"
#include "platform/window.h"
#include "core/persisted.h"
#include "ui/keypad.h"


class CalculatorFrame;

// The calculator's window, set by CreateFrameWindow.
extern CalculatorFrame* FrameWindow;

// Builds the frame and the 73 controls, hidden and unplaced, shows the mode names and sets
// the title.
void CreateFrameWindow();
plat::Hwnd CreateEntryField(plat::Hwnd parent, std::uint16_t id, int x, int y, int width, int height,
                            std::uint32_t cells, std::uint32_t capacity, std::uint32_t flags);
plat::Hwnd CreateButton(plat::Hwnd parent, CommandId id, int x, int y, int width, int height,
                        const char* label, std::uint32_t category);
void SetWindowTitle();

// The frame's child with that identifier (a field or a button), or null.
plat::Hwnd ControlWindow(std::uint16_t id);

// The colour category of a button from its flags: the first of the bits 2..2048 that is
// set, Button when none is.
ColorCategory ButtonCategory(std::uint32_t flags);
// The colour category of a display field from its identifier.
ColorCategory FieldCategory(std::uint16_t id);
