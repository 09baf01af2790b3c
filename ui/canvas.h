// One paint of one widget: a four-entry palette, fills, a clip, and outline glyphs scaled to
// a glyph box whose width and height are set independently. Coordinates are the widget's own
// with the origin at the lower left (ui/paint_geometry.h). Glyphs are Unicode characters; the
// painters convert their code page 437 bytes themselves.
#pragma once

#include <QColor>
#include <QPainter>

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/qt/face_cache.h"
#include "ui/paint_geometry.h"

class QWidget;

// The palette's entries; a palette holds 24-bit RGB values 0xRRGGBB.
enum PaletteEntry : int { FaceEntry = 0, InkEntry = 1, LightEdgeEntry = 2, DarkEdgeEntry = 3 };
constexpr int PaletteSize = 4;

class Canvas {
 public:
  // A paint of the widget: made inside its paintEvent, ended when the canvas goes.
  explicit Canvas(QWidget& widget);
  // A paint over a painter already begun on a surface height pixels high (an image). The
  // painter gets the canvas's render hints and stays open when the canvas goes.
  Canvas(QPainter& painter, int height);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // False when the widget could not be painted; every call then does nothing, so a painter
  // need not ask.
  bool Active() const { return painter_->isActive(); }
  int Height() const { return height_; }

  // Replaces the palette with count entries (at most PaletteSize; missing ones are black).
  // The palette starts all black.
  void LoadPalette(const std::uint32_t* rgb, int count);
  void FillRect(const Rect& rect, PaletteEntry entry);
  // Every later drawing of this paint stays inside the rectangle.
  void ClipToRect(const Rect& rect);

  // Selects the face by name. A face the machine lacks is replaced by a serif face, and a
  // glyph the face lacks is taken from that serif face, so glyphs never show as boxes. Until
  // a face is selected, glyphs come from the default face.
  void SelectFace(std::string_view faceName);
  // The glyph box: width and height of the em square, set independently; negative is zero.
  void SetGlyphBox(Fixed width, Fixed height);
  // The glyph's advance at the glyph box, rounded to whole pixels, and the box height rounded.
  TextBox TextBoxOf(char32_t glyph);
  // Draws the glyph in the ink colour with its baseline at (x, baselineY).
  void DrawGlyph(char32_t glyph, int x, int baselineY, GlyphAlign align);
  // A one-pixel line in the ink colour; both end points are drawn.
  void DrawLine(int x1, int y1, int x2, int y2);

 private:
  struct Glyph;
  Glyph GlyphOf(char32_t ch);
  QRect ToQt(const Rect& r) const;

  std::optional<QPainter> own_;  // the widget's painter, when the canvas began it
  QPainter* painter_;
  int height_;  // y up becomes Qt's y down
  QColor palette_[PaletteSize];
  plat::qt::ResolvedFace face_;
  bool faceSelected_ = false;
  Fixed boxWidth_ = 0;
  Fixed boxHeight_ = 0;
};
