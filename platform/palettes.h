// The colour and font palettes: small windows of swatches and faces that the user drags
// onto the calculator. A colour sets the background of what it lands on, with Ctrl held its
// foreground; a face sets the face of every control. Each palette is built when first shown.
#pragma once

#include "platform/window.h"

namespace plat {

// Shows the palette beside owner's top-level window, building it on first use. The palette
// belongs to that window and is destroyed with it.
void ShowColorPalette(Hwnd owner);
void ShowFontPalette(Hwnd owner);

// A menu offering both palettes, at x, y in window's coordinates (origin at the lower left).
// It returns at once; the chosen palette opens when the user picks it.
void ShowPaletteMenu(Hwnd window, int x, int y);

// What a right click on the client's background opens: handler(window, x, y) with the
// point on the screen (origin at the top left); without one, the palette menu.
using BackgroundMenuHandler = void (*)(Hwnd window, int screenX, int screenY);
void SetBackgroundMenuHandler(BackgroundMenuHandler handler);
// Opens the background menu of frame from the keyboard: at the client's top left corner.
void OpenBackgroundMenu(Hwnd frame);

}  // namespace plat
