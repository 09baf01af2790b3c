// Colours and faces dropped on the calculator's windows, stored in the settings: a colour in
// the colour category of the window it landed on, a face in FontFace. A change repaints the
// whole frame; a drop that changes nothing repaints nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/drop_data.h"

class ControlWidget;

using DropLayer = Dropped::Layer;

// A button: the category follows from its flags (the Operation highlight and the Register
// mark take precedence over the button's own category; Pressed plays no part).
void ApplyButtonColorDrop(const ControlWidget& button, DropLayer layer, std::uint32_t rgb);
// A display field: the category follows from its identifier.
void ApplyFieldColorDrop(const ControlWidget& field, DropLayer layer, std::uint32_t rgb);
// The background: a background colour becomes the Client colour; a foreground changes nothing.
void ApplyClientColorDrop(DropLayer layer, std::uint32_t rgb);
// Any window: "12.Courier" sets the face Courier; the point size is ignored.
void ApplyFontDrop(std::string_view text);

// A drop on one of the frame's buttons or fields: a face, or a colour for its category.
void DropOnControl(const ControlWidget& control, const Dropped& drop);
// A drop on the frame's background: a face, or the background's colour.
void DropOnBackground(const Dropped& drop);
