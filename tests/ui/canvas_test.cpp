// A canvas's fills, clip, lines and palette, in coordinates with the origin at the lower left,
// on an image small enough to check pixel by pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>
#include <string>

#include "ui/canvas.h"

namespace {

constexpr int Width = 10;
constexpr int Height = 8;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Palette[PaletteSize] = {0xFF0000, 0x0000FF, 0x00FF00, 0xFFFF00};

// The image after the drawing, read with y up.
struct Drawn {
  QImage image;
  std::uint32_t At(int x, int y) const { return image.pixel(x, Height - 1 - y) & 0xFFFFFFu; }
};

Drawn Draw(const std::function<void(Canvas&)>& draw) {
  Drawn d{QImage(Width, Height, QImage::Format_RGB32)};
  d.image.fill(Qt::white);
  QPainter painter(&d.image);
  Canvas canvas(painter, Height);
  canvas.LoadPalette(Palette, PaletteSize);
  draw(canvas);
  return d;
}

struct PixelCase {
  const char* name;
  std::function<void(Canvas&)> draw;
  // Every pixel in the box has the colour; every pixel outside it stays white.
  Rect box;
  std::uint32_t colour;
};

TEST(Canvas, DrawsWhereLowerLeftCoordinatesSay) {
  const PixelCase cases[] = {
      {"fill: left and bottom edges in, right and top out", [](Canvas& c) { c.FillRect({2, 1, 5, 3}, LightEdgeEntry); },
       {2, 1, 5, 3}, 0x00FF00},
      {"fill of the bottom row", [](Canvas& c) { c.FillRect({0, 0, Width, 1}, DarkEdgeEntry); }, {0, 0, Width, 1},
       0xFFFF00},
      {"fill of no width draws nothing", [](Canvas& c) { c.FillRect({4, 0, 4, Height}, FaceEntry); }, {}, White},
      {"fill upside down draws nothing", [](Canvas& c) { c.FillRect({0, 5, Width, 2}, FaceEntry); }, {}, White},
      {"a palette entry out of range draws nothing",
       [](Canvas& c) { c.FillRect({0, 0, Width, Height}, static_cast<PaletteEntry>(PaletteSize)); }, {}, White},
      {"clip keeps later fills inside",
       [](Canvas& c) {
         c.ClipToRect({0, 0, 5, Height});
         c.FillRect({0, 0, Width, Height}, FaceEntry);
       },
       {0, 0, 5, Height}, 0xFF0000},
      {"an empty clip keeps everything out",
       [](Canvas& c) {
         c.ClipToRect({3, 3, 3, 3});
         c.FillRect({0, 0, Width, Height}, FaceEntry);
       },
       {}, White},
      {"a line across draws both ends in ink", [](Canvas& c) { c.DrawLine(1, 2, 6, 2); }, {1, 2, 7, 3}, 0x0000FF},
      {"a line up draws both ends in ink", [](Canvas& c) { c.DrawLine(8, 0, 8, 7); }, {8, 0, 9, 8}, 0x0000FF},
      {"entries a short palette leaves out are black",
       [](Canvas& c) {
         c.LoadPalette(Palette, 1);
         c.FillRect({0, 0, 2, 2}, InkEntry);
       },
       {0, 0, 2, 2}, 0x000000},
  };
  for (const PixelCase& c : cases) {
    const Drawn d = Draw(c.draw);
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) {
        const bool inside = x >= c.box.left && x < c.box.right && y >= c.box.bottom && y < c.box.top;
        ASSERT_EQ(d.At(x, y), inside ? c.colour : White) << c.name << " at " << x << "," << y;
      }
  }
}

// Outside its paint event a widget cannot be painted: the canvas says so and draws nothing,
// and a painter need not ask.
TEST(Canvas, AWidgetOutsideItsPaintIsNotPainted) {
  QWidget widget;
  widget.resize(Width, Height);
  Canvas canvas(widget);
  EXPECT_FALSE(canvas.Active());
  EXPECT_EQ(canvas.Height(), Height);
  canvas.LoadPalette(Palette, PaletteSize);
  canvas.ClipToRect({0, 0, 1, 1});
  canvas.FillRect({0, 0, Width, Height}, FaceEntry);
  canvas.DrawLine(0, 0, 5, 5);
  canvas.SetGlyphBox(20 * FixedOne, 20 * FixedOne);
  canvas.DrawGlyph(U'2', 1, 1, GlyphAlign::Start);
}

}  // namespace
