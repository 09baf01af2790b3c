// Painting of the calculator's controls and of the client background. Each painter is called
// from the window's WM_PAINT handling, paints the whole window from the control's text, flags
// and the current settings, and keeps nothing between paints except the platform's font cache.
#pragma once

#include "platform/window.h"

// A button: face in its category colours (Operation colours while pressed), bevel of
// BorderX by BorderY, label from its text buffer in the glyph box width/3 by height/2.
void PaintButton(plat::Hwnd button);
// A display field: face, bevel and its text with display markup, aligned by its options.
void PaintField(plat::Hwnd field);
// The client window's background colour over the area (client coordinates).
void PaintClientBackground(plat::Hwnd client, const plat::Rect& area);
