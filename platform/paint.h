// A presentation space: the drawing surface of one paint of one window. It exists only while
// the window's paint handler runs: BeginPaint at the start, EndPaint at the end.
//
// Coordinates are the window's own, origin at the lower left, y up. A rectangle includes its
// left and bottom edges and excludes its right and top edges. Glyphs are Unicode characters;
// the painters convert their code page 437 bytes themselves.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/window.h"

class QWidget;

namespace plat {

struct PresSpace;  // opaque
using Hps = PresSpace*;

// 16.16 fixed point: FixedOne is one pixel. Wider than 32 bits so that a large window's box
// times 12 cannot overflow.
using Fixed = std::int64_t;
constexpr Fixed FixedOne = 65536;

// The palette of a paint: up to four 24-bit RGB values 0xRRGGBB.
enum PaletteEntry : int { FaceEntry = 0, InkEntry = 1, LightEdgeEntry = 2, DarkEdgeEntry = 3 };
constexpr int PaletteSize = 4;

// Where a glyph stands relative to the point it is drawn at.
enum class GlyphAlign : std::uint8_t {
  Start,   // the glyph's origin at the point: it extends to the right
  Centre,  // the glyph's advance centred on the point
};

// The size of one glyph at the current box: its advance and the box height, in whole pixels.
struct TextBox {
  int width = 0;
  int height = 0;
};

// Null when the window cannot be painted (no window). Every other call accepts null and
// does nothing, so a painter need not test the result.
Hps BeginPaint(Hwnd window);
Hps BeginPaint(QWidget* widget);
// Ends the paint: palette, clipping and face are forgotten.
void EndPaint(Hps ps);

// Replaces the palette with count entries (at most PaletteSize; missing ones are black).
void LoadPalette(Hps ps, const std::uint32_t* rgb, int count);
void FillRect(Hps ps, const Rect& rect, PaletteEntry entry);
// Every later drawing of this paint stays inside the rectangle.
void ClipToRect(Hps ps, const Rect& rect);

// Selects the face by name. A face the machine lacks is replaced by a serif face, and a
// glyph the face lacks is taken from that serif face, so glyphs never show as boxes.
void SelectFace(Hps ps, std::string_view faceName);
// The glyph box: width and height of the em square, set independently.
void SetGlyphBox(Hps ps, Fixed width, Fixed height);
TextBox QueryTextBox(Hps ps, char32_t glyph);
// Draws the glyph in the ink colour with its baseline at (x, baselineY).
void DrawGlyph(Hps ps, char32_t glyph, int x, int baselineY, GlyphAlign align);
// A one-pixel line in the ink colour; both end points are drawn.
void DrawLine(Hps ps, int x1, int y1, int x2, int y2);

}  // namespace plat
