// Font files read through FreeType, in design units.
#include "platform/qt/font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <utility>
#include <vector>

namespace plat::qt {

// Owns one FT_Library and frees it on destruction, so copies are deleted. FontFile and
// GlyphOutline each hold it through a shared_ptr, so the library is freed only after its last face
// and copied outline are gone.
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

// Closes the contour before it, if any, so each FreeType contour becomes its own closed subpath.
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
// Zero shift and delta: the walk hands over the outline's coordinates as they are, in font units
// for an unscaled load.
constexpr FT_Outline_Funcs PathWalk = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};

}  // namespace

// Glyph images are for label and display sizes; a glyph larger than this, or scaled by
// more pixels per font unit, is drawn as a path.
constexpr int MaxRenderedSide = 2048;

// Only FontFile::Load creates outlines. It fills outline_ afterwards, and leaves it null when the
// copy cannot be made.
GlyphOutline::GlyphOutline(std::shared_ptr<FreeTypeLibrary> library) : library_(std::move(library)) {}

GlyphOutline::~GlyphOutline() {
  // Null when the copy failed, so there is nothing to release.
  if (outline_) {
    // Needs the library that allocated the outline, which library_ keeps alive.
    FT_Outline_Done(library_->Get(), outline_);
    delete outline_;
  }
}

namespace {

// The rendered spans, written straight into the image in the ink colour.
struct SpanTarget {
  QImage* image;
  int height;
  QRgb ink;
};

// The rasterizer's callback for one row of coverage spans. With FT_RASTER_FLAG_CLIP the spans stay
// within the clip box, so x and len fit the image row.
void WriteSpans(int y, int count, const FT_Span* spans, void* user) {
  const auto* target = static_cast<const SpanTarget*>(user);
  // For example, with height 12, rasterizer row 0 (the bottom) is image row 11.
  const int row = target->height - 1 - y;  // y up in the outline, down in the image
  if (row < 0 || row >= target->height) return;
  auto* line = reinterpret_cast<QRgb*>(target->image->scanLine(row));
  for (int i = 0; i < count; ++i) {
    // Coverage 0 to 255 becomes the alpha over the ink's colour, premultiplied to match the image
    // format.
    const QRgb colour = qPremultiply(
        qRgba(qRed(target->ink), qGreen(target->ink), qBlue(target->ink), spans[i].coverage));
    QRgb* pixel = line + spans[i].x;
    for (int n = spans[i].len; n > 0; --n) *pixel++ = colour;
  }
}

}  // namespace

QImage GlyphOutline::Render(double sx, double sy, double originX, double originY, QRgb ink, QPoint& topLeft) const {
  // The negated tests also turn away NaN scales. An empty outline gives no image.
  if (!outline_ || outline_->n_points <= 0 || !(sx > 0) || !(sy > 0)) return {};
  // One font unit already wider than the largest image.
  if (sx > MaxRenderedSide || sy > MaxRenderedSide) return {};
  // Font units to 26.6 device pixels, y up, the origin's fraction of a pixel included; the
  // whole pixels go into topLeft. The points are scaled into a buffer of this thread's;
  // contours and tags are the glyph's own.
  const double wholeX = std::floor(originX);
  const double wholeY = std::floor(originY);
  // In 26.6 units. For example, originX 10.25 gives wholeX 10 and shiftX 16.
  const double shiftX = (originX - wholeX) * 64;
  // Negated because the outline's y points up while originY points down: originY 20.5 gives shiftY
  // −32.
  const double shiftY = -(originY - wholeY) * 64;
  // Reused across calls on this thread, so rendering allocates only when a glyph has more points
  // than any before.
  thread_local std::vector<FT_Vector> points;
  points.resize(static_cast<std::size_t>(outline_->n_points));
  FT_Pos xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  for (int i = 0; i < outline_->n_points; ++i) {
    // For example, x = 1000 units at sx 0.01 gives 10 px, which is 640 in 26.6, plus shiftX 16,
    // giving 656.
    const FT_Pos x = static_cast<FT_Pos>(std::lround(static_cast<double>(outline_->points[i].x) * sx * 64 + shiftX));
    const FT_Pos y = static_cast<FT_Pos>(std::lround(static_cast<double>(outline_->points[i].y) * sy * 64 + shiftY));
    points[static_cast<std::size_t>(i)] = FT_Vector{x, y};
    if (i == 0 || x < xMin) xMin = x;
    if (i == 0 || x > xMax) xMax = x;
    if (i == 0 || y < yMin) yMin = y;
    if (i == 0 || y > yMax) yMax = y;
  }
  // Rounds down to whole pixels with an arithmetic shift: −70 becomes −2.
  const FT_Pos left = xMin >> 6;
  const FT_Pos bottom = yMin >> 6;
  // Rounds the right edge up. With xMax 656 and left 0, width is (656+63)>>6 = 11.
  const FT_Pos width = ((xMax + 63) >> 6) - left;
  const FT_Pos height = ((yMax + 63) >> 6) - bottom;
  if (width <= 0 || height <= 0 || width > MaxRenderedSide || height > MaxRenderedSide) return {};
  // Moves the box's lower left corner to pixel (0, 0), to match the clip box and the image.
  for (FT_Vector& p : points) {
    p.x -= left * 64;
    p.y -= bottom * 64;
  }
  // A shallow copy: only the points are swapped for the scaled buffer, and the glyph's own outline
  // stays in font units.
  FT_Outline scaled = *outline_;
  scaled.points = points.data();

  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
  // An allocation that failed gives a null image.
  if (image.isNull()) return {};
  // The callback writes only covered spans, so every other pixel must start transparent.
  image.fill(0);
  SpanTarget target{&image, static_cast<int>(height), ink};
  FT_Raster_Params params{};
  params.source = &scaled;
  // Direct mode sends the spans to WriteSpans instead of a bitmap. The clip box is in whole
  // pixels.
  params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  params.gray_spans = WriteSpans;
  params.user = &target;
  params.clip_box = FT_BBox{0, 0, width, height};
  if (FT_Outline_Render(library_->Get(), &scaled, &params) != 0) return {};
  // The image's top row in y-down coordinates is wholeY less the box's top, bottom + height. For
  // bottom −1 and height 12 that is wholeY − 11.
  topLeft = QPoint(static_cast<int>(wholeX) + static_cast<int>(left), static_cast<int>(wholeY) - static_cast<int>(bottom + height));
  return image;
}

QPainterPath GlyphOutline::Path() const {
  QPainterPath path;
  // The walk runs over the stored unscaled outline, so the path is in font units.
  if (!outline_ || FT_Outline_Decompose(outline_, &PathWalk, &path) != 0) return {};
  // Closes the last contour, which no following MoveTo closes.
  if (path.elementCount() > 0) path.closeSubpath();
  return path;
}

std::shared_ptr<FreeTypeLibrary> OpenFreeTypeLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  return std::make_shared<FreeTypeLibrary>(library);
}

std::unique_ptr<FontFile> FontFile::Open(std::shared_ptr<FreeTypeLibrary> library, const std::string& path,
                                         int index) {
  // An empty path or missing library gives no face without asking FreeType.
  if (!library || path.empty()) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library->Get(), path.c_str(), index, &face) != 0) return nullptr;
  // A zero units-per-em would leave nothing to scale design units by.
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  // The Unicode map where the face has one; FreeType picks it by default when it exists.
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  // The face now belongs to the FontFile, whose destructor releases it.
  return std::unique_ptr<FontFile>(new FontFile(std::move(library), face));
}

FontFile::FontFile(std::shared_ptr<FreeTypeLibrary> library, FT_FaceRec_* face)
    : library_(std::move(library)), face_(face) {}

FontFile::~FontFile() { FT_Done_Face(face_); }

int FontFile::UnitsPerEm() const { return face_->units_per_EM; }

quint32 FontFile::IndexOf(char32_t ch) const { return FT_Get_Char_Index(face_, static_cast<FT_ULong>(ch)); }

bool FontFile::Load(quint32 glyphIndex, qreal& advanceUnits, std::shared_ptr<const GlyphOutline>& outline) {
  // NO_SCALE keeps metrics and points in font units. NO_HINTING keeps the font's hinting programs
  // from running.
  if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return false;
  const FT_GlyphSlot slot = face_->glyph;
  advanceUnits = static_cast<qreal>(slot->metrics.horiAdvance);
  // Cleared first, so a glyph with no outline, or a failed copy, leaves the outline null.
  outline.reset();
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return true;
  // The slot is overwritten by the face's next load, so the outline is copied into storage owned
  // by the library.
  std::shared_ptr<GlyphOutline> copy(new GlyphOutline(library_));
  copy->outline_ = new FT_Outline{};
  if (FT_Outline_New(library_->Get(), slot->outline.n_points, slot->outline.n_contours, copy->outline_) != 0) {
    // Leaves outline_ null so the destructor does not release an outline that was never made.
    delete copy->outline_;
    copy->outline_ = nullptr;
    return false;
  }
  FT_Outline_Copy(&slot->outline, copy->outline_);
  outline = std::move(copy);
  return true;
}

}  // namespace plat::qt
