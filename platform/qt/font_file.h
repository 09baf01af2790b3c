// One face of an installed font file read through FreeType: its character map, design
// advances and unhinted outlines, all in font units, so loading a glyph runs none of the
// font's hinting programs. Only platform/qt/ includes this header.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QtGlobal>

#include <memory>
#include <string>

struct FT_FaceRec_;
struct FT_Outline_;

namespace plat::qt {

// One FreeType instance, shared by the faces opened with it; freed with the last of them.
class FreeTypeLibrary;
std::shared_ptr<FreeTypeLibrary> OpenFreeTypeLibrary();

// A glyph's outline in font units as FreeType holds it, rendered at any scale by FreeType's
// own anti-aliasing rasterizer: curves are rendered as curves, and nothing is flattened to
// a path first.
class GlyphOutline {
 public:
  ~GlyphOutline();
  GlyphOutline(const GlyphOutline&) = delete;
  GlyphOutline& operator=(const GlyphOutline&) = delete;

  // The glyph in the ink colour over transparency, scaled by sx and sy device pixels per
  // font unit, with its origin at (originX, originY) in device pixels, y down. topLeft is
  // where the image's first pixel belongs. A null image when the glyph covers no pixel or
  // is too large to render this way.
  QImage Render(double sx, double sy, double originX, double originY, QRgb ink, QPoint& topLeft) const;

  // The outline as a path in font units, y down from the baseline, with the fill rule Qt's
  // own glyph paths have; made on demand, for glyphs too large to render as images.
  QPainterPath Path() const;

 private:
  friend class FontFile;
  explicit GlyphOutline(std::shared_ptr<FreeTypeLibrary> library);
  std::shared_ptr<FreeTypeLibrary> library_;
  FT_Outline_* outline_ = nullptr;
};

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
  // The advance and the outline of a glyph in font units (the outline null for a glyph that
  // has none). False when the glyph cannot be loaded.
  bool Load(quint32 glyphIndex, qreal& advanceUnits, std::shared_ptr<const GlyphOutline>& outline);

 private:
  FontFile(std::shared_ptr<FreeTypeLibrary> library, FT_FaceRec_* face);
  std::shared_ptr<FreeTypeLibrary> library_;  // outlives the face
  FT_FaceRec_* face_;
};

}  // namespace plat::qt
