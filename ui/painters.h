// Painting of the calculator's controls and of the window's background. Each painter paints
// the whole control on a canvas from what it looks like (its text, flags and size) and the
// current settings, and keeps nothing between paints except the font cache.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/paint_geometry.h"

class Canvas;

// What a painter needs of a control. The canvas is the control's own: the control covers
// {0, 0, width, height}.
struct ControlLook {
  std::uint16_t id = 0;       // command of a button, field identifier of a field
  std::string_view text;      // code page 437 bytes with display markup, no terminator
  std::uint32_t flags = 0;    // a button's ControlFlag bits and the calculator's marks
  std::uint32_t options = 0;  // a field's FieldOption bits
  std::int32_t cells = 0;     // a field's character cells across
  int width = 0;
  int height = 0;
};

// A button: face in its category colours (Operation colours while pressed), bevel of
// BorderX by BorderY, label in the glyph box width/3 by height/2.
void PaintButton(Canvas& canvas, const ControlLook& button);
// A display field: face, bevel and its text with display markup, aligned by its options.
void PaintField(Canvas& canvas, const ControlLook& field);
// The window's background colour over the area.
void PaintBackground(Canvas& canvas, const Rect& area);

// Fills the rectangle with palette entry 0 inside edges of edgeX by edgeY: the left and top
// edges in entry 2, the right and bottom ones in entry 3. The top and bottom edges are filled
// last, so both top corners are entry 2 and both bottom corners entry 3.
void FillBevelledRect(Canvas& canvas, const Rect& rect, int edgeX, int edgeY);
