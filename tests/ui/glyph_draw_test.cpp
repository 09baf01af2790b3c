// Glyphs as the painters draw them: the outline of the face's own glyph, scaled to a glyph box
// whose width and height differ, at whole and fractional origins; and faces interleaved in
// one paint each keep their own glyphs.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "paint_support.h"
#include "platform/qt/face_cache.h"
#include "ui/canvas.h"

namespace {

constexpr int Side = 100;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;

// One glyph drawn black on white in a stand-alone widget, or glyph boxes measured there.
struct Draw {
  char32_t ch;
  double boxWidth, boxHeight;  // pixels
  int x, baseline;
  GlyphAlign align;
};
Draw g_draw;

struct Measure {
  const char* face;
  char32_t ch;
  int width = 0;
};
std::vector<Measure> g_measures;

Fixed ToFixed(double pixels) { return static_cast<Fixed>(std::lround(pixels * FixedOne)); }

void DrawPaint(Canvas& canvas) {
  const std::uint32_t palette[] = {White, Black};
  canvas.LoadPalette(palette, 2);
  canvas.FillRect({0, 0, Side, Side}, FaceEntry);
  canvas.SelectFace("Times New Roman");
  canvas.SetGlyphBox(ToFixed(g_draw.boxWidth), ToFixed(g_draw.boxHeight));
  canvas.DrawGlyph(g_draw.ch, g_draw.x, g_draw.baseline, g_draw.align);
}

void MeasurePaint(Canvas& canvas) {
  canvas.SetGlyphBox(40 * FixedOne, 40 * FixedOne);
  for (Measure& m : g_measures) {
    canvas.SelectFace(m.face);
    m.width = canvas.TextBoxOf(m.ch).width;
  }
}

QImage Paint(void (*paint)(Canvas&)) { return PaintedWidget(Side, Side, paint).Grab(); }

// The same glyph as Qt fills its outline: the font at units per em, scaled to the box.
QImage Filled(const Draw& d) {
  const plat::qt::ResolvedFace face = plat::qt::ResolveFace("Times New Roman");
  const QRawFont& font = plat::qt::FontForCharacter(face, d.ch);
  const quint32 index = font.glyphIndexesForString(QString::fromUcs4(&d.ch, 1)).value(0);
  QPointF advance;
  font.advancesForGlyphIndexes(&index, &advance, 1, QRawFont::UseDesignMetrics);
  const qreal sx = d.boxWidth / font.unitsPerEm();
  const qreal sy = d.boxHeight / font.unitsPerEm();
  QImage image(Side, Side, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QTransform place;
  place.translate(d.x - (d.align == GlyphAlign::Centre ? advance.x() * sx / 2 : 0), Side - d.baseline);
  place.scale(sx, sy);
  painter.fillPath(place.map(font.pathForGlyph(index)), Qt::black);
  return image;
}

TEST(GlyphDraw, CoversWhatItsOutlineCovers) {
  const Draw placements[] = {
      {0, 40, 40, 20, 30, GlyphAlign::Start},
      {0, 48, 24, 20, 30, GlyphAlign::Start},    // twice as wide as high
      {0, 17.5, 52.25, 30, 25, GlyphAlign::Centre},  // narrow and tall, a fraction of a pixel off
  };
  for (const char32_t ch : {U'2', U'W', U'\u03C0', U'\u221A'}) {
    for (Draw d : placements) {
      d.ch = ch;
      g_draw = d;
      const QImage drawn = Paint(DrawPaint);
      const QImage filled = Filled(d);
      long drawnInk = 0, filledInk = 0;
      int worst = 0;
      for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
          const int a = 255 - qGray(drawn.pixel(x, y));
          const int b = 255 - qGray(filled.pixel(x, y));
          drawnInk += a;
          filledInk += b;
          worst = std::max(worst, std::abs(a - b));
        }
      }
      ASSERT_GT(filledInk, 0);
      EXPECT_NEAR(static_cast<double>(drawnInk) / filledInk, 1.0, 0.02)
          << "U+" << std::hex << static_cast<unsigned>(ch) << std::dec << " box " << d.boxWidth << "x" << d.boxHeight;
      EXPECT_LE(worst, 64) << "U+" << std::hex << static_cast<unsigned>(ch) << std::dec << " box " << d.boxWidth
                           << "x" << d.boxHeight;
    }
  }
}

// Faces number their glyphs each in their own way: a glyph or an advance of one face must
// never be taken for another's, however the faces alternate within a paint.
TEST(GlyphDraw, InterleavedFacesKeepTheirOwnAdvances) {
  g_measures.clear();
  for (int round = 0; round < 2; ++round) {
    for (const char32_t ch : {U'i', U'W'}) {
      for (const char* face : {"Courier", "Times New Roman", "No Such Face At All"}) g_measures.push_back({face, ch});
    }
  }
  Paint(MeasurePaint);
  ASSERT_EQ(g_measures.size(), 12u);
  const auto width = [](std::size_t i) { return g_measures[i].width; };
  // Per round: i in Courier, Times, unknown; then W in the same order.
  for (std::size_t round = 0; round < 2; ++round) {
    const std::size_t at = round * 6;
    EXPECT_EQ(width(at + 0), width(at + 3)) << "Courier is monospaced";
    EXPECT_LT(width(at + 1), width(at + 4)) << "Times: i narrower than W";
    EXPECT_EQ(width(at + 1), width(at + 2)) << "an unknown face is the serif face";
    EXPECT_EQ(width(at + 4), width(at + 5)) << "an unknown face is the serif face";
    EXPECT_NE(width(at + 0), width(at + 1));
  }
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(width(i), width(i + 6)) << i;
}

}  // namespace
