// One face of an installed font file read through FreeType: its character map, design
// advances and unhinted outlines, all in font units, so loading a glyph runs none of the
// font's hinting programs. Only platform/qt/ includes this header.
#pragma once

#include <QPainterPath>
#include <QtGlobal>

#include <memory>
#include <string>

struct FT_FaceRec_;

namespace plat::qt {

// One FreeType instance, shared by the faces opened with it; freed with the last of them.
class FreeTypeLibrary;
std::shared_ptr<FreeTypeLibrary> OpenFreeTypeLibrary();

class FontFile {
 public:
  // The face at that index of the file, when it opens as a scalable face; none otherwise.
  static std::unique_ptr<FontFile> Open(std::shared_ptr<FreeTypeLibrary> library, const std::string& path, int index);
  ~FontFile();
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;

  int UnitsPerEm() const;
  // The glyph the face maps the character to; 0, the missing glyph, when it has none.
  quint32 IndexOf(char32_t ch) const;
  // The advance and the outline of a glyph in font units, y down from the baseline, with
  // the fill rule Qt's own glyph paths have. False when the glyph cannot be loaded.
  bool Load(quint32 glyphIndex, qreal& advanceUnits, QPainterPath& outline);

 private:
  FontFile(std::shared_ptr<FreeTypeLibrary> library, FT_FaceRec_* face);
  std::shared_ptr<FreeTypeLibrary> library_;  // outlives the face
  FT_FaceRec_* face_;
};

}  // namespace plat::qt
