// The faces the controls are drawn in, resolved from face names once per name and kept for
// the rest of the run, with the glyphs drawn in each face loaded once. Only platform/qt/
// includes this header.
#pragma once

#include <QHash>
#include <QPainterPath>
#include <QRawFont>

#include "platform/qt/font_outlines.h"

#include <memory>
#include <string_view>

namespace plat::qt {

// A glyph ready to draw: its index, design advance and outline in font units (y down from
// the baseline, as Qt draws), and the face's units per em to scale them with.
struct FaceGlyph {
  bool valid = false;  // false when no face could be loaded
  quint32 index = 0;
  qreal advanceUnits = 0;
  qreal unitsPerEm = 1;
  QPainterPath outline;
};

// The glyphs of one font that have been measured or drawn, each loaded from the font once.
// At a pixel size of units per em an outline and an advance never change, so repaints reuse
// them; the store of each font is its own, as glyph indexes mean nothing across fonts.
// Outlines come unhinted from the font's file through FreeType, or from Qt when the file
// cannot be opened.
class GlyphStore {
 public:
  explicit GlyphStore(QRawFont font, std::shared_ptr<FreeTypeLibrary> freeType = nullptr);
  const QRawFont& Font() const { return font_; }
  // The glyph index the font maps the character to (0, the missing glyph, when it has none).
  quint32 IndexOf(char32_t ch);
  FaceGlyph Glyph(char32_t ch);

 private:
  struct Loaded {
    qreal advanceUnits = 0;
    QPainterPath outline;
  };
  QPainterPath LoadOutline(quint32 index);

  QRawFont font_;
  std::shared_ptr<FreeTypeLibrary> freeType_;  // dropped once the file is opened or found missing
  std::unique_ptr<FontOutlines> outlines_;
  QHash<char32_t, quint32> indexes_;
  QHash<quint32, Loaded> glyphs_;
};

struct ResolvedFace {
  // The face to draw in, at a pixel size of its units per em, so that advances and outlines
  // come in font units and scale exactly linearly with any glyph box.
  QRawFont primary;
  // A serif face for the glyphs the primary face lacks (it may be the primary face itself).
  QRawFont fallback;
  // The glyphs of each, shared by every copy of the face (one store when both are the same).
  std::shared_ptr<GlyphStore> primaryGlyphs;
  std::shared_ptr<GlyphStore> fallbackGlyphs;
};

// The face for a name: the installed family of that name, or the face the font configuration
// substitutes for it ("Times New Roman" gives Liberation Serif), or, for a name the machine
// knows nothing of, a serif face. A few old names are mapped first ("Tms Rmn", "Helv").
// The result is cached by name; copying it is cheap.
ResolvedFace ResolveFace(std::string_view faceName);

// The face of the two that has the character, primary first.
const QRawFont& FaceForCharacter(const ResolvedFace& face, char32_t ch);

// The glyph of the character from the face of the two that has it, primary first; a
// character neither has gets the primary face's missing glyph.
FaceGlyph GlyphForCharacter(const ResolvedFace& face, char32_t ch);

}  // namespace plat::qt
