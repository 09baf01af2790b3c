// Font files read through FreeType, in design units.
#include "platform/qt/font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <utility>

namespace plat::qt {

class FreeTypeLibrary {
 public:
  explicit FreeTypeLibrary(FT_Library library) : library_(library) {}
  ~FreeTypeLibrary() { FT_Done_FreeType(library_); }
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
  FT_Library Get() const { return library_; }

 private:
  FT_Library library_;
};

namespace {

// FreeType's outline walk, into a path with y turned down.
QPointF Down(const FT_Vector* v) { return {static_cast<qreal>(v->x), -static_cast<qreal>(v->y)}; }

int MoveTo(const FT_Vector* to, void* user) {
  auto* path = static_cast<QPainterPath*>(user);
  if (path->elementCount() > 0) path->closeSubpath();
  path->moveTo(Down(to));
  return 0;
}
int LineTo(const FT_Vector* to, void* user) {
  static_cast<QPainterPath*>(user)->lineTo(Down(to));
  return 0;
}
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  static_cast<QPainterPath*>(user)->quadTo(Down(control), Down(to));
  return 0;
}
int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
  static_cast<QPainterPath*>(user)->cubicTo(Down(control1), Down(control2), Down(to));
  return 0;
}
constexpr FT_Outline_Funcs PathWalk = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};

}  // namespace

std::shared_ptr<FreeTypeLibrary> OpenFreeTypeLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  return std::make_shared<FreeTypeLibrary>(library);
}

std::unique_ptr<FontFile> FontFile::Open(std::shared_ptr<FreeTypeLibrary> library, const std::string& path,
                                         int index) {
  if (!library || path.empty()) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library->Get(), path.c_str(), index, &face) != 0) return nullptr;
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  // The Unicode map where the face has one; FreeType picks it by default when it exists.
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  return std::unique_ptr<FontFile>(new FontFile(std::move(library), face));
}

FontFile::FontFile(std::shared_ptr<FreeTypeLibrary> library, FT_FaceRec_* face)
    : library_(std::move(library)), face_(face) {}

FontFile::~FontFile() { FT_Done_Face(face_); }

int FontFile::UnitsPerEm() const { return face_->units_per_EM; }

quint32 FontFile::IndexOf(char32_t ch) const { return FT_Get_Char_Index(face_, static_cast<FT_ULong>(ch)); }

bool FontFile::Load(quint32 glyphIndex, qreal& advanceUnits, QPainterPath& outline) {
  if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return false;
  const FT_GlyphSlot slot = face_->glyph;
  advanceUnits = static_cast<qreal>(slot->metrics.horiAdvance);
  QPainterPath path;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (FT_Outline_Decompose(&slot->outline, &PathWalk, &path) != 0) return false;
    if (path.elementCount() > 0) path.closeSubpath();
  }
  outline = std::move(path);
  return true;
}

}  // namespace plat::qt
