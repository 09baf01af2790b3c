// The units the painters count in. Coordinates are a widget's own with the origin at its lower
// left and y up; a rectangle includes its left and bottom edges and excludes its right and
// top edges, so {0, 0, 60, 40} is a whole widget 60 by 40.
#pragma once

#include <cstdint>

struct Rect {
  int left = 0;
  int bottom = 0;
  int right = 0;  // exclusive
  int top = 0;    // exclusive
};

// 16.16 fixed point: FixedOne is one pixel. Wider than 32 bits so that a large window's box
// times 12 cannot overflow.
using Fixed = std::int64_t;
constexpr Fixed FixedOne = 65536;

// The size of one glyph at the current glyph box: its advance and the box height, in whole
// pixels.
struct TextBox {
  int width = 0;
  int height = 0;
};

// Where a glyph stands relative to the point it is drawn at.
enum class GlyphAlign : std::uint8_t {
  Start,   // the glyph's origin at the point: it extends to the right
  Centre,  // the glyph's advance centred on the point
};
