// Painting of the calculator's controls and of the client background. Each painter is called
// from the window's paint handler, paints the whole window from the control's text, flags
// and the current settings, and keeps nothing between paints except the platform's font cache.
#pragma once

#include "platform/paint.h"
#include "platform/window.h"

class ControlWidget;

// A button: face in its category colours (Operation colours while pressed), bevel of
// BorderX by BorderY, label from its text buffer in the glyph box width/3 by height/2.
void PaintButton(ControlWidget& button);
// A display field: face, bevel and its text with display markup, aligned by its options.
void PaintField(ControlWidget& field);
// The client window's background colour over the area (client coordinates).
void PaintClientBackground(plat::Hwnd client, const plat::Rect& area);

// Fills the rectangle with palette entry 0 inside edges of edgeX by edgeY: the left and top
// edges in entry 2, the right and bottom ones in entry 3. The top and bottom edges are filled
// last, so both top corners are entry 2 and both bottom corners entry 3.
void FillBevelledRect(plat::Hps ps, const plat::Rect& rect, int edgeX, int edgeY);
