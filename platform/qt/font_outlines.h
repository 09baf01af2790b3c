// Glyph outlines read from a font file through FreeType: in design units, unhinted, so
// loading one runs none of the font's hinting programs. Only platform/qt/ includes this header.
#pragma once

#include <QPainterPath>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

struct FT_FaceRec_;

namespace plat::qt {

// One FreeType instance, shared by the faces opened with it; freed with the last of them.
class FreeTypeLibrary;
std::shared_ptr<FreeTypeLibrary> OpenFreeTypeLibrary();

// One face of an installed font file, opened once and kept open for its outlines.
class FontOutlines {
 public:
  // The face fontconfig has for the family and style, when its file opens as a scalable face
  // of that family with that many units per em; none otherwise.
  static std::unique_ptr<FontOutlines> Open(std::shared_ptr<FreeTypeLibrary> library, const QString& family,
                                            const QString& style, int unitsPerEm);
  ~FontOutlines();
  FontOutlines(const FontOutlines&) = delete;
  FontOutlines& operator=(const FontOutlines&) = delete;

  // The outline of a glyph in font units, y down from the baseline, with the fill rule Qt's
  // own glyph paths have; none when the glyph cannot be loaded.
  std::optional<QPainterPath> Outline(quint32 glyphIndex);

 private:
  FontOutlines(std::shared_ptr<FreeTypeLibrary> library, FT_FaceRec_* face);
  std::shared_ptr<FreeTypeLibrary> library_;  // outlives the face
  FT_FaceRec_* face_;
};

}  // namespace plat::qt
