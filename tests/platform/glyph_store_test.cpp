// Glyphs kept per face: each face hands back its own outlines and advances, however the
// faces and characters are interleaved. Faces of one family of fonts number their glyphs
// alike, so a store shared between faces would draw one face's shapes in another.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QRectF>

#include <algorithm>
#include <cmath>

#include "platform/qt/face_cache.h"

namespace {

// Outlines are read unhinted from the font file; Qt's own, hinted at a pixel size of units
// per em, may sit up to a font unit away. Same shape within that, same fill rule.
constexpr qreal OutlineToleranceUnits = 2;

::testing::AssertionResult SameOutline(const QPainterPath& ours, const QPainterPath& qts) {
  const QRectF a = ours.boundingRect();
  const QRectF b = qts.boundingRect();
  const bool close = std::abs(a.left() - b.left()) <= OutlineToleranceUnits &&
                     std::abs(a.top() - b.top()) <= OutlineToleranceUnits &&
                     std::abs(a.right() - b.right()) <= OutlineToleranceUnits &&
                     std::abs(a.bottom() - b.bottom()) <= OutlineToleranceUnits;
  if (close && ours.fillRule() == qts.fillRule() && ours.isEmpty() == qts.isEmpty())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "bounds (" << a.left() << ", " << a.top() << ", " << a.right() << ", "
                                       << a.bottom() << ") against Qt's (" << b.left() << ", " << b.top() << ", "
                                       << b.right() << ", " << b.bottom() << ")";
}

// Qt's own reading of the same font file, at a pixel size of its units per em: font units.
// (A family name alone may name several files: the URW fonts come as Type 1 and OpenType.)
QRawFont QtsFont(const plat::qt::GlyphStore& store) {
  return QRawFont(QString::fromStdString(store.Path()), store.UnitsPerEm());
}

TEST(GlyphStore, EveryFaceKeepsItsOwnOutlines) {
  const char* const faces[] = {"Times New Roman", "Courier", "Helvetica", "No Such Face At All"};
  const char32_t chars[] = {U'A', U'W', U'7', U'\u00B1', U'\u221A'};
  // Twice over, so that the second round is served from the stores.
  for (int round = 0; round < 2; ++round) {
    for (const char32_t ch : chars) {
      for (const char* name : faces) {
        const plat::qt::ResolvedFace face = plat::qt::ResolveFace(name);
        const QRawFont font = QtsFont(*plat::qt::FaceForCharacter(face, ch));
        const quint32 index = font.glyphIndexesForString(QString::fromUcs4(&ch, 1)).value(0);
        QPointF advance;
        font.advancesForGlyphIndexes(&index, &advance, 1, QRawFont::UseDesignMetrics);

        const plat::qt::FaceGlyph glyph = plat::qt::GlyphForCharacter(face, ch);
        ASSERT_TRUE(glyph.valid) << name;
        EXPECT_EQ(glyph.index, index) << name << " U+" << std::hex << static_cast<unsigned>(ch);
        EXPECT_EQ(glyph.advanceUnits, advance.x()) << name << " U+" << std::hex << static_cast<unsigned>(ch);
        EXPECT_EQ(glyph.unitsPerEm, font.unitsPerEm()) << name;
        EXPECT_TRUE(SameOutline(glyph.Path(), font.pathForGlyph(index))) << name << " U+" << std::hex << static_cast<unsigned>(ch);
      }
    }
  }
}

// Outlines in font units with y down from the baseline, as Qt gives them: a digit, a
// letter, a Greek letter and a sign, from a file whose glyphs are partly curves, partly lines.
TEST(GlyphStore, OutlinesMatchQtsInPlaceAndOrientation) {
  const plat::qt::ResolvedFace face = plat::qt::ResolveFace("Liberation Serif");
  ASSERT_EQ(face.primary->Family(), QStringLiteral("Liberation Serif"));
  const QRawFont qtFont = QtsFont(*face.primary);
  for (const char32_t ch : {U'2', U'x', U'\u03C0', U'\u00F7'}) {
    const plat::qt::FaceGlyph glyph = plat::qt::GlyphForCharacter(face, ch);
    ASSERT_TRUE(glyph.valid);
    ASSERT_NE(glyph.index, 0u) << "U+" << std::hex << static_cast<unsigned>(ch);
    const QPainterPath qts = qtFont.pathForGlyph(glyph.index);
    EXPECT_TRUE(SameOutline(glyph.Path(), qts)) << "U+" << std::hex << static_cast<unsigned>(ch);
    // Above the baseline is negative y: the top of every one of these glyphs.
    EXPECT_LT(glyph.Path().boundingRect().top(), 0) << "U+" << std::hex << static_cast<unsigned>(ch);
  }
}

}  // namespace

// Glyphs are drawn as FreeType renders them; they must cover the same pixels, as much, as
// Qt's own fill of the same outline would, at whole and fractional origins and unequal scales.
TEST(GlyphStore, RenderedGlyphsCoverWhatQtsFillCovers) {
  const plat::qt::ResolvedFace face = plat::qt::ResolveFace("Times New Roman");
  struct Placement {
    double sx, sy, x, y;
  };
  const Placement placements[] = {{0.02, 0.02, 20, 60}, {0.03, 0.015, 20.25, 60.5}, {0.012, 0.04, 7.75, 70.125}};
  for (const char32_t ch : {U'2', U'W', U'\u03C0', U'\u221A'}) {
    const plat::qt::FaceGlyph glyph = plat::qt::GlyphForCharacter(face, ch);
    ASSERT_TRUE(glyph.outline) << "U+" << std::hex << static_cast<unsigned>(ch);
    for (const Placement& p : placements) {
      QImage ours(100, 100, QImage::Format_ARGB32_Premultiplied);
      ours.fill(Qt::transparent);
      QPoint at;
      const QImage rendered = glyph.outline->Render(p.sx, p.sy, p.x, p.y, qRgb(0, 0, 0), at);
      ASSERT_FALSE(rendered.isNull());
      QPainter(&ours).drawImage(at, rendered);

      QImage qts(100, 100, QImage::Format_ARGB32_Premultiplied);
      qts.fill(Qt::transparent);
      QPainter painter(&qts);
      painter.setRenderHint(QPainter::Antialiasing);
      QTransform place;
      place.translate(p.x, p.y);
      place.scale(p.sx, p.sy);
      painter.fillPath(place.map(glyph.Path()), Qt::black);
      painter.end();

      long oursTotal = 0, qtsTotal = 0;
      int worst = 0;
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
          const int a = qAlpha(ours.pixel(x, y));
          const int b = qAlpha(qts.pixel(x, y));
          oursTotal += a;
          qtsTotal += b;
          worst = std::max(worst, std::abs(a - b));
        }
      }
      ASSERT_GT(qtsTotal, 0);
      EXPECT_NEAR(static_cast<double>(oursTotal) / qtsTotal, 1.0, 0.02) << "U+" << std::hex << static_cast<unsigned>(ch);
      EXPECT_LE(worst, 48) << "U+" << std::hex << static_cast<unsigned>(ch) << " at " << p.x << ", " << p.y;
    }
  }
}
