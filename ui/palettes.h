// The colour and font palettes: small windows of swatches and faces that the user drags
// onto the calculator. A colour sets the background of what it lands on, with Ctrl held its
// foreground; a face sets the face of every control. Each palette is built when first shown.
#pragma once

class QWidget;

// Shows the palette beside owner's top-level window, building it on first use. The palette
// belongs to that window and is destroyed with it; with no owner it stands alone.
void ShowColorPalette(QWidget* owner);
void ShowFontPalette(QWidget* owner);
