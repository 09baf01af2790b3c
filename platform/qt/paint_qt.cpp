// Presentation spaces on QPainter: lower-left coordinates, a four-entry palette, outline
// glyphs scaled to a glyph box whose width and height are set independently.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <QWidget>

#include <algorithm>

#include "platform/paint.h"
#include "platform/qt/face_cache.h"
#include "platform/qt/qt_window.h"

struct plat::PresSpace {
  QPainter painter;
  int height = 0;  // the window's height: y up becomes Qt's y down
  QColor palette[plat::PaletteSize];
  plat::qt::ResolvedFace face;
  bool faceSelected = false;
  plat::Fixed boxWidth = 0;
  plat::Fixed boxHeight = 0;
};

namespace plat {
namespace {

QColor FromRgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFFu)); }

// A rectangle in window coordinates (exclusive right and top) as Qt's top-left rectangle.
QRect ToQt(const PresSpace& ps, const Rect& r) {
  return QRect(r.left, ps.height - r.top, r.right - r.left, r.top - r.bottom);
}

// The glyph of a character in the face that has it, loaded from the face only the first time.
qt::FaceGlyph GlyphOf(PresSpace& ps, char32_t ch) {
  if (!ps.faceSelected) {
    ps.face = qt::ResolveFace({});
    ps.faceSelected = true;
  }
  return qt::GlyphForCharacter(ps.face, ch);
}

// Pixels per font unit across and up at the current glyph box.
qreal ScaleX(const PresSpace& ps, const qt::FaceGlyph& g) {
  return static_cast<qreal>(ps.boxWidth) / FixedOne / g.unitsPerEm;
}
qreal ScaleY(const PresSpace& ps, const qt::FaceGlyph& g) {
  return static_cast<qreal>(ps.boxHeight) / FixedOne / g.unitsPerEm;
}

}  // namespace

Hps BeginPaint(Hwnd window) {
  QWidget* widget = window ? qt::WidgetOf(window) : nullptr;
  if (!widget) return nullptr;
  auto* ps = new PresSpace;
  if (!ps->painter.begin(widget)) {
    delete ps;
    return nullptr;
  }
  // Logical coordinates with antialiasing: a high-density screen gets sharp outlines.
  ps->painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  ps->height = widget->height();
  for (QColor& c : ps->palette) c = Qt::black;
  return ps;
}

void EndPaint(Hps ps) {
  if (!ps) return;
  ps->painter.end();
  delete ps;
}

void LoadPalette(Hps ps, const std::uint32_t* rgb, int count) {
  if (!ps) return;
  for (int i = 0; i < PaletteSize; ++i)
    ps->palette[i] = (rgb && i < count) ? FromRgb(rgb[i]) : QColor(Qt::black);
}

void FillRect(Hps ps, const Rect& rect, PaletteEntry entry) {
  if (!ps || rect.right <= rect.left || rect.top <= rect.bottom) return;
  if (entry < 0 || entry >= PaletteSize) return;
  ps->painter.fillRect(ToQt(*ps, rect), ps->palette[entry]);
}

void ClipToRect(Hps ps, const Rect& rect) {
  if (!ps) return;
  const QRect r = ToQt(*ps, rect);
  ps->painter.setClipRect(r.isValid() ? r : QRect(), Qt::ReplaceClip);
}

void SelectFace(Hps ps, std::string_view faceName) {
  if (!ps) return;
  ps->face = qt::ResolveFace(faceName);
  ps->faceSelected = true;
}

void SetGlyphBox(Hps ps, Fixed width, Fixed height) {
  if (!ps) return;
  ps->boxWidth = std::max<Fixed>(width, 0);
  ps->boxHeight = std::max<Fixed>(height, 0);
}

TextBox QueryTextBox(Hps ps, char32_t glyph) {
  if (!ps) return {};
  const qt::FaceGlyph g = GlyphOf(*ps, glyph);
  TextBox box;
  box.height = static_cast<int>((ps->boxHeight + FixedOne / 2) / FixedOne);
  if (g.valid) box.width = qRound(g.advanceUnits * ScaleX(*ps, g));
  return box;
}

void DrawGlyph(Hps ps, char32_t glyph, int x, int baselineY, GlyphAlign align) {
  if (!ps) return;
  const qt::FaceGlyph g = GlyphOf(*ps, glyph);
  if (!g.outline || ps->boxWidth == 0 || ps->boxHeight == 0) return;
  const qreal sx = ScaleX(*ps, g);
  const qreal sy = ScaleY(*ps, g);
  qreal left = x;
  if (align == GlyphAlign::Centre) left -= g.advanceUnits * sx / 2;
  const qreal top = ps->height - baselineY;
  if (ps->painter.transform().isIdentity()) {
    // Rendered by FreeType at device resolution and put down pixel for pixel.
    const qreal ratio = ps->painter.device()->devicePixelRatioF();
    QPoint at;
    QImage image = g.outline->Render(sx * ratio, sy * ratio, left * ratio, top * ratio,
                                    ps->palette[InkEntry].rgb(), at);
    if (!image.isNull()) {
      image.setDevicePixelRatio(ratio);
      ps->painter.drawImage(QPointF(at.x() / ratio, at.y() / ratio), image);
      return;
    }
  }
  // Outlines come in font units with y down from the baseline, as Qt draws.
  QTransform place;
  place.translate(left, top);
  place.scale(sx, sy);
  ps->painter.fillPath(place.map(g.Path()), ps->palette[InkEntry]);
}

void DrawLine(Hps ps, int x1, int y1, int x2, int y2) {
  if (!ps) return;
  // Through the pixel centres with square caps: exactly the pixels from end to end.
  QPen pen(ps->palette[InkEntry], 1.0, Qt::SolidLine, Qt::SquareCap);
  ps->painter.setPen(pen);
  ps->painter.drawLine(QPointF(x1 + 0.5, ps->height - y1 - 0.5), QPointF(x2 + 0.5, ps->height - y2 - 0.5));
}

}  // namespace plat
