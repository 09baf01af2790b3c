// Glyph boxes, start points, radix suffixes and group marks of the painters.
#include "ui/control_geometry.h"

#include "ui/controls.h"
#include "ui/markup_layout.h"

// Pixel spans become Fixed before dividing, so fractions survive: a 30-by-20 button gives a box of
// 10 by 10 pixels in Fixed units.
GlyphBox ButtonGlyphBox(const Rect& rect) {
  const Fixed w = static_cast<Fixed>(rect.right - rect.left) * FixedOne;
  const Fixed h = static_cast<Fixed>(rect.top - rect.bottom) * FixedOne;
  return {w / 3, h / 2};
}

GlyphBox FieldGlyphBox(const Rect& rect, std::int32_t cells, std::uint32_t options) {
  const Fixed w = static_cast<Fixed>(rect.right - rect.left) * FixedOne;
  const Fixed h = static_cast<Fixed>(rect.top - rect.bottom) * FixedOne;
  // The cell count divides unsigned; zero would divide by zero, so it counts as one cell.
  const auto divisor = static_cast<std::uint32_t>(cells) == 0 ? 1u : static_cast<std::uint32_t>(cells);
  // A rectangle with right before left gets a zero width; the height is divided as it is, without
  // that clamp.
  GlyphBox box{w < 0 ? 0 : w / static_cast<Fixed>(divisor), h / 2};
  // Integer scaling truncates: a height of 7 Fixed units becomes 9, not 9.8.
  if (options & TallText) box.height = box.height * 14 / 10;
  return box;
}

Point ButtonTextStart(const Rect& rect, int textWidth, int textHeight, ButtonLook look, int borderX,
                      int borderY) {
  // Integer division rounds toward zero; a 30-pixel-wide button at left 0 with an 11-pixel text
  // starts at x 9.
  Point p{(rect.left + rect.right - textWidth) / 2, (rect.bottom + rect.top - textHeight) / 2};
  if (look == ButtonLook::Pressed) {
    p.x += borderX / 2;
    // The origin is at the lower left, so moving the label down subtracts from y.
    p.y -= borderY / 2;
  }
  return p;
}

Point FieldTextStart(const Rect& rect, std::uint32_t options, int textWidth, int textHeight,
                     const GlyphBox& base) {
  Point p;
  if (options & CenteredText)
    p.x = (rect.left + rect.right - textWidth) / 2;
  else if (options & RightAlignedText)
    p.x = rect.right - textWidth - PixelsOf(base.width, 1, 8);
  else
    p.x = rect.left + PixelsOf(base.width, 1, 3);
  p.y = (rect.bottom + rect.top - textHeight) / 2;
  return p;
}

namespace {

bool IsHexDisplay(std::int32_t mode) {
  return mode == DisplayHexadecimal || mode == DisplayPaddedHex || mode == DisplaySegmentOffset ||
         mode == DisplayIeeeDouble;
}

}  // namespace

bool UsesHexCells(const CalculatorState& state) {
  if (state.EntryActive) return state.Settings.EntryMode == EntryHexadecimal;
  return IsHexDisplay(state.Settings.DisplayMode);
}

// Entry or display modes outside the listed ones, such as decimal, get no suffix.
const char* RadixSuffix(const CalculatorState& state) {
  // A typed number, or a blank field with no result, follows the entry mode.
  if (state.EntryActive || !state.ResultShown) {
    switch (state.Settings.EntryMode) {
      case EntryBinary: return "\x1f" "2";
      case EntryOctal: return "\x1f" "8";
      case EntryHexadecimal: return "\x1fH";
      default: return "";
    }
  }
  const std::int32_t mode = state.Settings.DisplayMode;
  if (mode == DisplayBinary || mode == DisplayPaddedBinary) return "\x1f" "2";
  if (mode == DisplayOctal || mode == DisplayPaddedOctal) return "\x1f" "8";
  if (IsHexDisplay(mode)) return "\x1fH";
  return "";
}

bool ShowsGroupMarks(const CalculatorState& state) {
  if (state.EntryActive) return state.Settings.EntryMode == EntryBinary;
  return state.ResultShown &&
         (state.Settings.DisplayMode == DisplayBinary || state.Settings.DisplayMode == DisplayPaddedBinary);
}

std::array<MarkLine, GroupMarkCount> GroupMarkLines(const Rect& rect, const GlyphBox& base,
                                                    std::uint32_t cellWidth) {
  const int k = static_cast<int>(cellWidth);
  // x0 is the right edge, less the right-align margin, the 12k/16 radix suffix and half a cell;
  // with k 16 it lies 20 pixels plus the margin left of the right edge.
  const int x0 = rect.right - PixelsOf(base.width, 1, 8) - 12 * k / 16 - k / 2;
  const int y = rect.bottom + PixelsOf(base.height, 1, 6);
  std::array<MarkLine, GroupMarkCount> lines;
  // Each line spans four cells leftwards and the next starts eight cells further left: with k 16,
  // x0 to x0-64, then x0-128 to x0-192.
  for (int i = 0; i < GroupMarkCount; ++i) lines[i] = {x0 - 8 * i * k, x0 - (8 * i + 4) * k, y};
  return lines;
}
