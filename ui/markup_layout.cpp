// The markup walk: one state machine for measuring and for drawing.
#include "ui/markup_layout.h"

#include <algorithm>

// Multiplying before both divisions keeps the fraction until the end. A height of 18 pixels times
// 1/4 is 4.5 pixels, which truncates to 4.
int PixelsOf(Fixed height, int num, int den) { return static_cast<int>(height * num / den / FixedOne); }

MarkupState StartMarkup(const MarkupBase& base) {
  MarkupState s;
  s.glyphWidth = base.glyphWidth;
  s.glyphHeight = base.glyphHeight;
  // The baseline offset starts at a quarter of the glyph height: a 16-pixel height gives an offset
  // of 4.
  s.offset = PixelsOf(base.glyphHeight, 1, 4);
  s.cellWidth = base.cellWidth;
  s.advance = true;
  return s;
}

namespace {

// Each mark scales the current values by 3/4, not the base values. Two raises in a row leave 9/16
// of the base size.
void ScaleDown(MarkupState& s) {
  s.glyphWidth = s.glyphWidth * 12 / 16;
  s.glyphHeight = s.glyphHeight * 12 / 16;
  // The cell width shrinks as well, so with AdvanceBy::Cell a small glyph moves the pen by a
  // narrower cell.
  s.cellWidth = s.cellWidth * 12u / 16u;
}

std::string_view UpToTerminator(std::string_view text) {
  const auto end = text.find('\0');
  return end == std::string_view::npos ? text : text.substr(0, end);
}

int Advance(const MarkupState& s, const MarkupBase& base, const TextBox& box) {
  return base.advanceBy == AdvanceBy::Cell ? static_cast<int>(s.cellWidth) : box.width;
}

}  // namespace

bool ApplyMarkup(MarkupState& state, const MarkupBase& base, unsigned char byte) {
  switch (byte) {
    case MarkNormal: {
      const bool advance = state.advance;  // a NoAdvance waits for its glyph
      state = StartMarkup(base);
      state.advance = advance;
      return true;
    }
    case MarkSuperscript:
      ScaleDown(state);
      // The offset is taken from the height after scaling. A 16-pixel base becomes 12, and the
      // offset goes from 4 to 4 + 6 = 10.
      state.offset += PixelsOf(state.glyphHeight, 8, 16);
      return true;
    case MarkSubscript:
      ScaleDown(state);
      // With a 16-pixel base, the height becomes 12 and the offset becomes 4 - 4 = 0, since 12 * 6
      // / 16 = 4.5 truncates to 4.
      state.offset -= PixelsOf(state.glyphHeight, 6, 16);
      return true;
    case MarkNoAdvance:
      // The walks set advance back to true after the next glyph, so this holds the pen for one
      // glyph only. Other marks in between keep it.
      state.advance = false;
      return true;
    default:
      return false;
  }
}

TextExtent MeasureMarkup(std::string_view text, const MarkupBase& base, const MeasureGlyphFn& measure) {
  TextExtent extent;
  MarkupState s = StartMarkup(base);
  for (const char c : UpToTerminator(text)) {
    const auto byte = static_cast<unsigned char>(c);
    if (ApplyMarkup(s, base, byte)) continue;
    const TextBox box = measure(byte, s.glyphWidth, s.glyphHeight);
    // Only glyphs that move the pen add to the width, but every glyph counts toward the height.
    if (s.advance) extent.width += Advance(s, base, box);
    extent.height = std::max(extent.height, box.height);
    s.advance = true;
  }
  return extent;
}

void DrawMarkup(std::string_view text, const MarkupBase& base, int x, int y, const MeasureGlyphFn& measure,
                const DrawGlyphFn& draw) {
  MarkupState s = StartMarkup(base);
  for (const char c : UpToTerminator(text)) {
    const auto byte = static_cast<unsigned char>(c);
    if (ApplyMarkup(s, base, byte)) continue;
    draw(byte, s.glyphWidth, s.glyphHeight, x, y + s.offset);
    // The glyph is drawn before the pen moves, so a glyph after MarkNoAdvance shares its x with
    // the glyph that follows it. The second measure call is made only to find the advance.
    if (s.advance) x += Advance(s, base, measure(byte, s.glyphWidth, s.glyphHeight));
    s.advance = true;
  }
}
