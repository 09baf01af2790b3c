// Canvases on QPainter: lower-left coordinates, a four-entry palette, outline glyphs scaled to
// a glyph box whose width and height are set independently.
#include "ui/canvas.h"

#include <QGlyphRun>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QTransform>
#include <QWidget>

#include <algorithm>

namespace {

QColor FromRgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFFu)); }

// Logical coordinates with antialiasing: a high-density screen gets sharp outlines.
void SetHints(QPainter& painter) {
  if (painter.isActive()) painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

}  // namespace

// A character's glyph in the font of the face that has it.
struct Canvas::Glyph {
  const QRawFont* font = nullptr;  // null when no face could be loaded
  quint32 index = 0;
};

Canvas::Canvas(QWidget& widget) : painter_(&own_.emplace()), height_(widget.height()) {
  own_->begin(&widget);
  SetHints(*painter_);
  for (QColor& c : palette_) c = Qt::black;
}

Canvas::Canvas(QPainter& painter, int height) : painter_(&painter), height_(height) {
  SetHints(*painter_);
  for (QColor& c : palette_) c = Qt::black;
}

// A rectangle in widget coordinates (exclusive right and top) as Qt's top-left rectangle.
QRect Canvas::ToQt(const Rect& r) const { return QRect(r.left, height_ - r.top, r.right - r.left, r.top - r.bottom); }

Canvas::Glyph Canvas::GlyphOf(char32_t ch) {
  if (!faceSelected_) {
    face_ = plat::qt::ResolveFace({});
    faceSelected_ = true;
  }
  Glyph g;
  const QRawFont& font = plat::qt::FontForCharacter(face_, ch);
  if (!font.isValid()) return g;
  g.font = &font;
  const QString text = QString::fromUcs4(&ch, 1);  // two QChars past the first plane
  quint32 indexes[2] = {};
  int count = 2;
  if (font.glyphIndexesForChars(text.constData(), static_cast<int>(text.size()), indexes, &count)) g.index = indexes[0];
  return g;
}

void Canvas::LoadPalette(const std::uint32_t* rgb, int count) {
  for (int i = 0; i < PaletteSize; ++i) palette_[i] = (rgb && i < count) ? FromRgb(rgb[i]) : QColor(Qt::black);
}

void Canvas::FillRect(const Rect& rect, PaletteEntry entry) {
  if (!Active() || rect.right <= rect.left || rect.top <= rect.bottom) return;
  if (entry < 0 || entry >= PaletteSize) return;
  painter_->fillRect(ToQt(rect), palette_[entry]);
}

void Canvas::ClipToRect(const Rect& rect) {
  if (!Active()) return;
  const QRect r = ToQt(rect);
  painter_->setClipRect(r.isValid() ? r : QRect(), Qt::ReplaceClip);
}

void Canvas::SelectFace(std::string_view faceName) {
  face_ = plat::qt::ResolveFace(faceName);
  faceSelected_ = true;
}

void Canvas::SetGlyphBox(Fixed width, Fixed height) {
  boxWidth_ = std::max<Fixed>(width, 0);
  boxHeight_ = std::max<Fixed>(height, 0);
}

TextBox Canvas::TextBoxOf(char32_t glyph) {
  const Glyph g = GlyphOf(glyph);
  TextBox box;
  box.height = static_cast<int>((boxHeight_ + FixedOne / 2) / FixedOne);
  if (g.font) {
    const qreal scaleX = static_cast<qreal>(boxWidth_) / FixedOne / g.font->unitsPerEm();  // pixels per font unit
    box.width = qRound(plat::qt::DesignAdvance(*g.font, g.index) * scaleX);
  }
  return box;
}

void Canvas::DrawGlyph(char32_t glyph, int x, int baselineY, GlyphAlign align) {
  if (!Active()) return;
  const Glyph g = GlyphOf(glyph);
  if (!g.font || boxWidth_ == 0 || boxHeight_ == 0) return;
  // Pixels per font unit across and up at the glyph box.
  const qreal sx = static_cast<qreal>(boxWidth_) / FixedOne / g.font->unitsPerEm();
  const qreal sy = static_cast<qreal>(boxHeight_) / FixedOne / g.font->unitsPerEm();
  qreal left = x;
  if (align == GlyphAlign::Centre) left -= plat::qt::DesignAdvance(*g.font, g.index) * sx / 2;
  // The font is at a pixel size of its units per em: scaled down to the glyph box, Qt renders
  // the outline at device resolution (and caches it), or fills it as a path when it is large.
  QGlyphRun run;
  run.setRawFont(*g.font);
  run.setGlyphIndexes({g.index});
  run.setPositions({QPointF(0, 0)});
  const QTransform saved = painter_->transform();
  painter_->translate(left, height_ - baselineY);
  painter_->scale(sx, sy);
  painter_->setPen(palette_[InkEntry]);
  painter_->drawGlyphRun(QPointF(0, 0), run);
  painter_->setTransform(saved);
}

void Canvas::DrawLine(int x1, int y1, int x2, int y2) {
  if (!Active()) return;
  // Through the pixel centres with square caps: exactly the pixels from end to end.
  QPen pen(palette_[InkEntry], 1.0, Qt::SolidLine, Qt::SquareCap);
  painter_->setPen(pen);
  painter_->drawLine(QPointF(x1 + 0.5, height_ - y1 - 0.5), QPointF(x2 + 0.5, height_ - y2 - 0.5));
}
