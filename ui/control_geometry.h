// Where the painters put things: glyph boxes from a control's size, start points of the
// text, the radix suffix and the binary group marks of the number display.
#pragma once

#include <array>
#include <cstdint>

#include "core/state.h"
#include "ui/paint_geometry.h"

struct GlyphBox {
  Fixed width = 0;
  Fixed height = 0;
};

// A button's base box: a third of its width by half its height.
GlyphBox ButtonGlyphBox(const Rect& rect);
// A field's base box: its width over its cells by half its height, times 14/10 with TallText.
// A field without cells is taken as one cell wide.
GlyphBox FieldGlyphBox(const Rect& rect, std::int32_t cells, std::uint32_t options);

// The pen's start for a text of the measured size centred in a button; a pressed button's
// label moves with the sunken face, BorderX/2 right and BorderY/2 down.
enum class ButtonLook : std::uint8_t { Raised, Pressed };
struct Point {
  int x = 0;
  int y = 0;
};
Point ButtonTextStart(const Rect& rect, int textWidth, int textHeight, ButtonLook look, int borderX,
                      int borderY);
// The pen's start in a field: centred, right-aligned with a margin of an eighth of the base
// glyph width, or left-aligned with a margin of a third of it; centred vertically.
Point FieldTextStart(const Rect& rect, std::uint32_t options, int textWidth, int textHeight,
                     const GlyphBox& base);

// The number display's digit cells are as wide as "C" while hexadecimal digits are typed or
// shown, else as wide as "2".
bool UsesHexCells(const CalculatorState& state);
// The lowered radix mark after a typed or shown number: "\x1f" "2", "\x1f" "8", "\x1fH" or "".
const char* RadixSuffix(const CalculatorState& state);
// Binary numbers get a line under every other group of four digits.
bool ShowsGroupMarks(const CalculatorState& state);

struct MarkLine {
  int x1 = 0;  // both ends drawn
  int x2 = 0;
  int y = 0;
};
constexpr int GroupMarkCount = 4;
// Under the digit cells 1-4, 9-12, 17-20 and 25-28 counted from the right, for cells k
// wide ending before a radix suffix of 12k/16, a sixth of the base glyph height up.
std::array<MarkLine, GroupMarkCount> GroupMarkLines(const Rect& rect, const GlyphBox& base,
                                                    std::uint32_t cellWidth);
