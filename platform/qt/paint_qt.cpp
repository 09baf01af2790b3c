// Presentation spaces on QPainter: lower-left coordinates, a four-entry palette, outline
// glyphs scaled to a glyph box whose width and height are set independently.
#include <QColor>
#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRawFont>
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

// A character's glyph in the font of the face that has it.
struct Glyph {
  const QRawFont* font = nullptr;  // null when no face could be loaded
  quint32 index = 0;
};

Glyph GlyphOf(PresSpace& ps, char32_t ch) {
  if (!ps.faceSelected) {
    ps.face = qt::ResolveFace({});
    ps.faceSelected = true;
  }
  Glyph g;
  const QRawFont& font = qt::FontForCharacter(ps.face, ch);
  if (!font.isValid()) return g;
  g.font = &font;
  const QString text = QString::fromUcs4(&ch, 1);  // two QChars past the first plane
  quint32 indexes[2] = {};
  int count = 2;
  if (font.glyphIndexesForChars(text.constData(), static_cast<int>(text.size()), indexes, &count)) g.index = indexes[0];
  return g;
}

// Pixels per font unit across and up at the current glyph box.
qreal ScaleX(const PresSpace& ps, const Glyph& g) {
  return static_cast<qreal>(ps.boxWidth) / FixedOne / g.font->unitsPerEm();
}
qreal ScaleY(const PresSpace& ps, const Glyph& g) {
  return static_cast<qreal>(ps.boxHeight) / FixedOne / g.font->unitsPerEm();
}

}  // namespace

Hps BeginPaint(Hwnd window) { return BeginPaint(window ? qt::WidgetOf(window) : nullptr); }

Hps BeginPaint(QWidget* widget) {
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
  const Glyph g = GlyphOf(*ps, glyph);
  TextBox box;
  box.height = static_cast<int>((ps->boxHeight + FixedOne / 2) / FixedOne);
  if (g.font) box.width = qRound(qt::DesignAdvance(*g.font, g.index) * ScaleX(*ps, g));
  return box;
}

void DrawGlyph(Hps ps, char32_t glyph, int x, int baselineY, GlyphAlign align) {
  if (!ps) return;
  const Glyph g = GlyphOf(*ps, glyph);
  if (!g.font || ps->boxWidth == 0 || ps->boxHeight == 0) return;
  const qreal sx = ScaleX(*ps, g);
  const qreal sy = ScaleY(*ps, g);
  qreal left = x;
  if (align == GlyphAlign::Centre) left -= qt::DesignAdvance(*g.font, g.index) * sx / 2;
  // The font is at a pixel size of its units per em: scaled down to the glyph box, Qt renders
  // the outline at device resolution (and caches it), or fills it as a path when it is large.
  QGlyphRun run;
  run.setRawFont(*g.font);
  run.setGlyphIndexes({g.index});
  run.setPositions({QPointF(0, 0)});
  const QTransform window = ps->painter.transform();
  ps->painter.translate(left, ps->height - baselineY);
  ps->painter.scale(sx, sy);
  ps->painter.setPen(ps->palette[InkEntry]);
  ps->painter.drawGlyphRun(QPointF(0, 0), run);
  ps->painter.setTransform(window);
}

void DrawLine(Hps ps, int x1, int y1, int x2, int y2) {
  if (!ps) return;
  // Through the pixel centres with square caps: exactly the pixels from end to end.
  QPen pen(ps->palette[InkEntry], 1.0, Qt::SolidLine, Qt::SquareCap);
  ps->painter.setPen(pen);
  ps->painter.drawLine(QPointF(x1 + 0.5, ps->height - y1 - 0.5), QPointF(x2 + 0.5, ps->height - y2 - 0.5));
}

}  // namespace plat
