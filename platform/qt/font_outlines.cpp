// Glyph outlines straight from the font file, in design units.
#include "platform/qt/font_outlines.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <string>
#include <utility>

namespace plat::qt {

// Same ownership as in font_file.cpp: the FT_Library is freed with the last shared_ptr, held by
// every FontOutlines opened with it.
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

// A path with a face index, as FreeType needs to open one face of a collection file.
struct FontFile {
  std::string path;
  int index = 0;
};

// Checks every family name the match lists, in any case, so a face listed under several names
// still counts as the family asked for.
bool HasFamily(FcPattern* match, const QString& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (name && family.compare(QString::fromUtf8(reinterpret_cast<const char*>(name)), Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

// The file fontconfig holds the family's face of that style in, when it has that family.
std::optional<FontFile> FindFontFile(const QString& family, const QString& style) {
  // Allocation failure gives no file.
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return std::nullopt;
  const QByteArray familyUtf8 = family.toUtf8();
  const QByteArray styleUtf8 = style.toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyUtf8.constData()));
  // With no style, fontconfig's defaults choose the face.
  if (!styleUtf8.isEmpty()) FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(styleUtf8.constData()));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions must run before FcFontMatch, as fontconfig requires, so the configuration's
  // rules and defaults apply.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  std::optional<FontFile> found;
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* file = nullptr;
    int index = 0;
    // fontconfig falls back to some other family when the one asked for is missing, so the match
    // is kept only if HasFamily finds the family in it.
    if (HasFamily(match, family) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file &&
        FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
      found = FontFile{reinterpret_cast<const char*>(file), index};
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}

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

std::unique_ptr<FontOutlines> FontOutlines::Open(std::shared_ptr<FreeTypeLibrary> library, const QString& family,
                                                 const QString& style, int unitsPerEm) {
  if (!library) return nullptr;
  const std::optional<FontFile> file = FindFontFile(family, style);
  if (!file) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library->Get(), file->path.c_str(), file->index, &face) != 0) return nullptr;
  // The face must have exactly the caller's units per em, so its outlines are in the same units as
  // the metrics the caller already has.
  if (!FT_IS_SCALABLE(face) || face->units_per_EM != unitsPerEm) {
    FT_Done_Face(face);
    return nullptr;
  }
  return std::unique_ptr<FontOutlines>(new FontOutlines(std::move(library), face));
}

FontOutlines::FontOutlines(std::shared_ptr<FreeTypeLibrary> library, FT_FaceRec_* face)
    : library_(std::move(library)), face_(face) {}

FontOutlines::~FontOutlines() { FT_Done_Face(face_); }

// Each call reloads the glyph into the face's one slot. The outline is decomposed into the path at
// once, before any other load can overwrite it.
std::optional<QPainterPath> FontOutlines::Outline(quint32 glyphIndex) {
  // NO_SCALE keeps the points in font units. In FreeType it also implies no hinting.
  if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
  if (face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return std::nullopt;
  QPainterPath path;
  if (FT_Outline_Decompose(&face_->glyph->outline, &PathWalk, &path) != 0) return std::nullopt;
  // Closes the last contour, which no following MoveTo closes.
  if (path.elementCount() > 0) path.closeSubpath();
  return path;
}

}  // namespace plat::qt
