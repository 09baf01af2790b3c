// The button, field and background painters: palette by colour category, bevel, then the
// text laid out by the markup walk.
#include "ui/painters.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/codepage437.h"
#include "core/state.h"
#include "ui/canvas.h"
#include "ui/control_geometry.h"
#include "ui/controls.h"
#include "ui/markup_layout.h"

namespace {

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;

// FontFace is a fixed buffer of FontFaceSize bytes; strnlen stops at its end, so a face that fills
// the whole buffer with no terminator is still read whole and never past it.
std::string_view FaceName(const PersistedSettings& s) {
  return {s.FontFace, strnlen(s.FontFace, FontFaceSize)};
}

// A bevel narrower than nothing from a hand-edited profile draws no bevel.
int EdgeSize(std::int32_t border) { return std::max(border, 0); }

Rect WholeOf(const ControlLook& look) { return {0, 0, look.width, look.height}; }

// Starts a control's paint in the settings' face, clipped to the control.
void StartControlPaint(Canvas& canvas, const Rect& rect) {
  canvas.SelectFace(FaceName(State.Settings));
  canvas.ClipToRect(rect);
}

// The measurer and the drawer hold the canvas by reference and must not outlive it. Each call sets
// the glyph box first, because the markup walk passes a box per glyph, then maps the code page 437
// byte to Unicode through Cp437ToUnicode.
MeasureGlyphFn Measurer(Canvas& canvas) {
  return [&canvas](unsigned char glyph, Fixed w, Fixed h) {
    canvas.SetGlyphBox(w, h);
    return canvas.TextBoxOf(Cp437ToUnicode[glyph]);
  };
}

DrawGlyphFn Drawer(Canvas& canvas, GlyphAlign align) {
  return [&canvas, align](unsigned char glyph, Fixed w, Fixed h, int x, int y) {
    canvas.SetGlyphBox(w, h);
    canvas.DrawGlyph(Cp437ToUnicode[glyph], x, y, align);
  };
}

}  // namespace

// For r {0, 0, 60, 40} with ex 2 and ey 3, the face is {2, 3, 58, 37}, the side strips are 2 wide
// and the top and bottom strips 3 high. A zero edge skips its strips, so with both edges zero only
// entry 0 is used.
void FillBevelledRect(Canvas& canvas, const Rect& r, int ex, int ey) {
  canvas.FillRect({r.left + ex, r.bottom + ey, r.right - ex, r.top - ey}, FaceEntry);
  if (ex != 0) {
    canvas.FillRect({r.left, r.bottom, r.left + ex, r.top}, LightEdgeEntry);
    canvas.FillRect({r.right - ex, r.bottom, r.right, r.top}, DarkEdgeEntry);
  }
  if (ey != 0) {
    canvas.FillRect({r.left, r.top - ey, r.right, r.top}, LightEdgeEntry);
    canvas.FillRect({r.left, r.bottom, r.right, r.bottom + ey}, DarkEdgeEntry);
  }
}

void PaintButton(Canvas& canvas, const ControlLook& button) {
  const Rect rect = WholeOf(button);
  StartControlPaint(canvas, rect);
  const PersistedSettings& s = State.Settings;
  // A pressed button takes the Operation category's colours whatever its own category; a raised
  // one takes its own from ButtonCategory.
  const ButtonLook look = (button.flags & FlagPressed) ? ButtonLook::Pressed : ButtonLook::Raised;
  const ColorCategory category =
      look == ButtonLook::Pressed ? ColorCategory::Operation : ButtonCategory(button.flags);
  const CategoryColors& colors = CategoryColorsOf(s, category);
  // A pressed button's bevel is inverted: dark over light, so its face looks sunken.
  const std::uint32_t palette[PaletteSize] = {colors.Background, colors.Foreground,
                                              look == ButtonLook::Pressed ? Black : White,
                                              look == ButtonLook::Pressed ? White : Black};
  canvas.LoadPalette(palette, PaletteSize);
  const int borderX = EdgeSize(s.BorderX);
  const int borderY = EdgeSize(s.BorderY);
  FillBevelledRect(canvas, rect, borderX, borderY);

  const GlyphBox box = ButtonGlyphBox(rect);
  // The cell width of 0 goes unused here, because each glyph advances by its own width.
  const MarkupBase base{box.width, box.height, 0, AdvanceBy::GlyphWidth};
  const MeasureGlyphFn measure = Measurer(canvas);
  // The text is measured with the same measurer the drawer uses, so the start computed from the
  // extent matches what is then drawn.
  const TextExtent extent = MeasureMarkup(button.text, base, measure);
  const Point start = ButtonTextStart(rect, extent.width, extent.height, look, borderX, borderY);
  DrawMarkup(button.text, base, start.x, start.y, measure, Drawer(canvas, GlyphAlign::Start));
}

void PaintField(Canvas& canvas, const ControlLook& field) {
  // The radix suffix goes on a working copy only; the field's own text stays as written.
  std::string text(field.text);
  const Rect rect = WholeOf(field);
  StartControlPaint(canvas, rect);
  const CategoryColors& colors = CategoryColorsOf(State.Settings, FieldCategory(field.id));
  // Both edge entries are black, so a field's bevel is a plain dark frame with no raised or sunken
  // look.
  const std::uint32_t palette[PaletteSize] = {colors.Background, colors.Foreground, Black, Black};
  canvas.LoadPalette(palette, PaletteSize);
  FillBevelledRect(canvas, rect, EdgeSize(State.Settings.BorderX), EdgeSize(State.Settings.BorderY));

  const GlyphBox box = FieldGlyphBox(rect, field.cells, field.options);
  MarkupBase base{box.width, box.height, 0, AdvanceBy::GlyphWidth};
  GlyphAlign align = GlyphAlign::Start;
  if (field.options & NumberDisplay) {
    // The glyph box must be set before TextBoxOf, which measures at the current box.
    canvas.SetGlyphBox(box.width, box.height);
    // Every digit gets the cell width of a reference glyph ('C' with hex cells, else '2') and is
    // centred in it, so digits of different widths stand in even columns.
    const unsigned char cellGlyph = UsesHexCells(State) ? 'C' : '2';
    base.cellWidth = static_cast<std::uint32_t>(canvas.TextBoxOf(Cp437ToUnicode[cellGlyph]).width);
    base.advanceBy = AdvanceBy::Cell;
    align = GlyphAlign::Centre;
    if (ShowsGroupMarks(State)) {
      // The group marks are drawn before the text, so the text paints over them.
      for (const MarkLine& line : GroupMarkLines(rect, box, base.cellWidth))
        canvas.DrawLine(line.x1, line.y, line.x2, line.y);
    }
    // The suffix joins the text before measuring, so the extent and the start include it.
    text += RadixSuffix(State);
  }
  const MeasureGlyphFn measure = Measurer(canvas);
  const TextExtent extent = MeasureMarkup(text, base, measure);
  const Point start = FieldTextStart(rect, field.options, extent.width, extent.height, box);
  DrawMarkup(text, base, start.x, start.y, measure, Drawer(canvas, align));
}

void PaintBackground(Canvas& canvas, const Rect& area) {
  // One palette entry is enough, because FillBevelledRect with zero edges fills only entry 0.
  const std::uint32_t palette[1] = {State.Settings.ClientColor};
  canvas.LoadPalette(palette, 1);
  FillBevelledRect(canvas, area, 0, 0);
}
