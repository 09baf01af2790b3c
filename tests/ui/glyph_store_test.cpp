// Glyphs kept per face: each face hands back its own outlines and advances, however the
// faces and characters are interleaved. Faces of one family of fonts number their glyphs
// alike, so a store shared between faces would draw one face's shapes in another.
#include <gtest/gtest.h>

#include <QPointF>
#include <QRawFont>

#include "platform/qt/face_cache.h"

namespace {

TEST(GlyphStore, EveryFaceKeepsItsOwnOutlines) {
  const char* const faces[] = {"Times New Roman", "Courier", "Helvetica", "No Such Face At All"};
  const char32_t chars[] = {U'A', U'W', U'7', U'\u00B1', U'\u221A'};
  // Twice over, so that the second round is served from the stores.
  for (int round = 0; round < 2; ++round) {
    for (const char32_t ch : chars) {
      for (const char* name : faces) {
        const plat::qt::ResolvedFace face = plat::qt::ResolveFace(name);
        const QRawFont& font = plat::qt::FaceForCharacter(face, ch);
        const quint32 index = font.glyphIndexesForString(QString::fromUcs4(&ch, 1)).value(0);
        QPointF advance;
        font.advancesForGlyphIndexes(&index, &advance, 1, QRawFont::UseDesignMetrics);

        const plat::qt::FaceGlyph glyph = plat::qt::GlyphForCharacter(face, ch);
        ASSERT_TRUE(glyph.valid) << name;
        EXPECT_EQ(glyph.index, index) << name << " U+" << std::hex << static_cast<unsigned>(ch);
        EXPECT_EQ(glyph.advanceUnits, advance.x()) << name << " U+" << std::hex << static_cast<unsigned>(ch);
        EXPECT_EQ(glyph.unitsPerEm, font.unitsPerEm()) << name;
        EXPECT_TRUE(glyph.outline == font.pathForGlyph(index)) << name << " U+" << std::hex << static_cast<unsigned>(ch);
      }
    }
  }
}

}  // namespace
