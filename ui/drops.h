// Colours and faces dropped on the calculator's windows. Each reads the presentation
// parameter that the drop has just set on its window and stores it in the settings: a colour
// in the window's colour category, a face in FontFace. A change repaints the whole frame; a
// drop that changes nothing repaints nothing.
#pragma once

#include "platform/window.h"

// A button: the category follows from its flags (the Operation highlight and the Register
// mark take precedence over the button's own category).
void ApplyButtonBackgroundDrop(plat::Hwnd button);
void ApplyButtonForegroundDrop(plat::Hwnd button);
// A display field: the category follows from its identifier.
void ApplyFieldBackgroundDrop(plat::Hwnd field);
void ApplyFieldForegroundDrop(plat::Hwnd field);
// Any window: "12.Courier" sets the face Courier; the point size is ignored.
void ApplyFontDrop(plat::Hwnd window);
// The client window: its background colour becomes the Client colour.
void ApplyClientBackgroundDrop(plat::Hwnd client);
