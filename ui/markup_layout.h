// Display markup and the walk over a marked-up text that both painters share.
//
// Four bytes in a control's text are not drawn; they change how the glyphs after them are
// drawn. Marks do not nest: each raise or lowering scales the box current at that point, and
// MarkNormal returns straight to the base values. "x\x1e" "2" draws a smaller, raised 2;
// "\x1e" "3\x16/\x1f" "4\x16" draws a raised 3, a full-size / and a lowered 4.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/display_markup.h"
#include "ui/paint_geometry.h"

// How the pen moves after a glyph.
enum class AdvanceBy : std::uint8_t {
  GlyphWidth,  // by the glyph's own advance (buttons, ordinary fields)
  Cell,        // by the current cell width (number displays)
};

// The values a text starts from and MarkNormal returns to.
struct MarkupBase {
  Fixed glyphWidth = 0;
  Fixed glyphHeight = 0;
  std::uint32_t cellWidth = 0;  // used with AdvanceBy::Cell
  AdvanceBy advanceBy = AdvanceBy::GlyphWidth;
};

// The walk's state between bytes.
struct MarkupState {
  Fixed glyphWidth = 0;
  Fixed glyphHeight = 0;
  int offset = 0;  // whole pixels from the pen's baseline to the glyph's
  std::uint32_t cellWidth = 0;
  bool advance = true;
};

// A whole number of pixels: the fixed-point height times num, divided by den, then by one
// pixel, each division truncating toward zero.
int PixelsOf(Fixed height, int num, int den);
// The base baseline offset: a quarter of the base glyph height.
MarkupState StartMarkup(const MarkupBase& base);
// Applies a markup byte to the state; returns false, changing nothing, for a glyph byte.
bool ApplyMarkup(MarkupState& state, const MarkupBase& base, unsigned char byte);

// The text box of a glyph at a box of width w by height h.
using MeasureGlyphFn = std::function<TextBox(unsigned char glyph, Fixed w, Fixed h)>;
// Draws a glyph at a box of width w by height h, its baseline at (x, baselineY).
using DrawGlyphFn =
    std::function<void(unsigned char glyph, Fixed w, Fixed h, int x, int baselineY)>;

struct TextExtent {
  int width = 0;   // sum of the advances of the glyphs that move the pen
  int height = 0;  // tallest glyph box; baseline offsets do not count
};

// The walks stop at the first zero byte.
TextExtent MeasureMarkup(std::string_view text, const MarkupBase& base, const MeasureGlyphFn& measure);
// Draws from the pen at (x, y): each glyph's baseline at y plus the offset current for it.
void DrawMarkup(std::string_view text, const MarkupBase& base, int x, int y, const MeasureGlyphFn& measure,
                const DrawGlyphFn& draw);
