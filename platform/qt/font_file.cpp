// Font files read through FreeType, in design units.
#include "platform/qt/font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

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

// Glyph images are for label and display sizes; a glyph box beyond this is drawn as a path.
constexpr int MaxRenderedSide = 2048;

GlyphOutline::GlyphOutline(std::shared_ptr<FreeTypeLibrary> library) : library_(std::move(library)) {}

GlyphOutline::~GlyphOutline() {
  if (outline_) {
    FT_Outline_Done(library_->Get(), outline_);
    delete outline_;
  }
}

QImage GlyphOutline::Render(double sx, double sy, double originX, double originY, QRgb ink, QPoint& topLeft) const {
  if (!outline_ || outline_->n_points == 0 || !(sx > 0) || !(sy > 0)) return {};
  const double scaleLimit = static_cast<double>(MaxRenderedSide) * 64;  // keeps the 16.16 matrix in range
  if (sx * 64 > scaleLimit || sy * 64 > scaleLimit) return {};
  FT_Outline scaled{};
  if (FT_Outline_New(library_->Get(), outline_->n_points, outline_->n_contours, &scaled) != 0) return {};
  FT_Outline_Copy(outline_, &scaled);
  // Font units to 26.6 device pixels, y up.
  FT_Matrix matrix{};
  matrix.xx = static_cast<FT_Fixed>(std::lround(sx * 64 * 65536));
  matrix.yy = static_cast<FT_Fixed>(std::lround(sy * 64 * 65536));
  FT_Outline_Transform(&scaled, &matrix);
  // The origin's fraction of a pixel goes into the outline; the whole pixels into topLeft.
  const double whole_x = std::floor(originX);
  const double whole_y = std::floor(originY);
  FT_Outline_Translate(&scaled, static_cast<FT_Pos>(std::lround((originX - whole_x) * 64)),
                       static_cast<FT_Pos>(std::lround(-(originY - whole_y) * 64)));
  FT_BBox box{};
  FT_Outline_Get_CBox(&scaled, &box);
  const FT_Pos left = box.xMin >> 6;
  const FT_Pos bottom = box.yMin >> 6;
  const FT_Pos right = (box.xMax + 63) >> 6;
  const FT_Pos top = (box.yMax + 63) >> 6;
  const FT_Pos width = right - left;
  const FT_Pos height = top - bottom;
  QImage image;
  if (width > 0 && height > 0 && width <= MaxRenderedSide && height <= MaxRenderedSide) {
    FT_Outline_Translate(&scaled, -left * 64, -bottom * 64);
    const int pitch = static_cast<int>((width + 3) & ~3);
    std::vector<unsigned char> coverage(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height), 0);
    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned>(height);
    bitmap.width = static_cast<unsigned>(width);
    bitmap.pitch = pitch;
    bitmap.buffer = coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    if (FT_Outline_Get_Bitmap(library_->Get(), &scaled, &bitmap) == 0) {
      image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
      for (int row = 0; row < height; ++row) {
        const unsigned char* from = coverage.data() + static_cast<std::size_t>(row) * pitch;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < width; ++column) {
          const int alpha = from[column];
          to[column] = alpha == 0 ? 0u : qPremultiply(qRgba(qRed(ink), qGreen(ink), qBlue(ink), alpha));
        }
      }
      // The bitmap's first row is its top: y up in the outline, y down on the device.
      topLeft = QPoint(static_cast<int>(whole_x) + static_cast<int>(left), static_cast<int>(whole_y) - static_cast<int>(top));
    }
  }
  FT_Outline_Done(library_->Get(), &scaled);
  return image;
}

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

bool FontFile::Load(quint32 glyphIndex, qreal& advanceUnits, QPainterPath& outline,
                    std::shared_ptr<const GlyphOutline>& rasterOutline) {
  if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return false;
  const FT_GlyphSlot slot = face_->glyph;
  advanceUnits = static_cast<qreal>(slot->metrics.horiAdvance);
  QPainterPath path;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (FT_Outline_Decompose(&slot->outline, &PathWalk, &path) != 0) return false;
    if (path.elementCount() > 0) path.closeSubpath();
    std::shared_ptr<GlyphOutline> copy(new GlyphOutline(library_));
    copy->outline_ = new FT_Outline{};
    if (FT_Outline_New(library_->Get(), slot->outline.n_points, slot->outline.n_contours, copy->outline_) == 0) {
      FT_Outline_Copy(&slot->outline, copy->outline_);
      rasterOutline = std::move(copy);
    } else {
      delete copy->outline_;
      copy->outline_ = nullptr;
    }
  }
  outline = std::move(path);
  return true;
}

}  // namespace plat::qt
