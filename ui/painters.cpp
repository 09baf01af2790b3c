// The button, field and client painters: palette by colour category, bevel, then the text
// laid out by the markup walk.
#include "ui/painters.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/state.h"
#include "core/codepage437.h"
#include "platform/frame.h"
#include "ui/control_geometry.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/markup_layout.h"

namespace {

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;

std::string_view FaceName(const PersistedSettings& s) {
  return {s.FontFace, strnlen(s.FontFace, FontFaceSize)};
}

// A bevel narrower than nothing from a hand-edited profile draws no bevel.
int EdgeSize(std::int32_t border) { return std::max(border, 0); }

// The control's own rectangle: left 0, bottom 0, right its width, top its height.
plat::Rect RectOf(const ControlWidget& control) { return plat::Rect{0, 0, control.width(), control.height()}; }

// Starts a paint in the control's face, clipped to the control.
plat::Hps BeginControlPaint(ControlWidget& control, const plat::Rect& rect) {
  plat::Hps ps = plat::BeginPaint(&control);
  plat::SelectFace(ps, FaceName(State.Settings));
  plat::ClipToRect(ps, rect);
  return ps;
}

MeasureGlyphFn Measurer(plat::Hps ps) {
  return [ps](unsigned char glyph, plat::Fixed w, plat::Fixed h) {
    plat::SetGlyphBox(ps, w, h);
    return plat::QueryTextBox(ps, Cp437ToUnicode[glyph]);
  };
}

DrawGlyphFn Drawer(plat::Hps ps, plat::GlyphAlign align) {
  return [ps, align](unsigned char glyph, plat::Fixed w, plat::Fixed h, int x, int y) {
    plat::SetGlyphBox(ps, w, h);
    plat::DrawGlyph(ps, Cp437ToUnicode[glyph], x, y, align);
  };
}

}  // namespace

void FillBevelledRect(plat::Hps ps, const plat::Rect& r, int ex, int ey) {
  plat::FillRect(ps, {r.left + ex, r.bottom + ey, r.right - ex, r.top - ey}, plat::FaceEntry);
  if (ex != 0) {
    plat::FillRect(ps, {r.left, r.bottom, r.left + ex, r.top}, plat::LightEdgeEntry);
    plat::FillRect(ps, {r.right - ex, r.bottom, r.right, r.top}, plat::DarkEdgeEntry);
  }
  if (ey != 0) {
    plat::FillRect(ps, {r.left, r.top - ey, r.right, r.top}, plat::LightEdgeEntry);
    plat::FillRect(ps, {r.left, r.bottom, r.right, r.bottom + ey}, plat::DarkEdgeEntry);
  }
}

void PaintButton(ControlWidget& button) {
  const plat::Rect rect = RectOf(button);
  plat::Hps ps = BeginControlPaint(button, rect);
  if (!ps) return;
  const PersistedSettings& s = State.Settings;
  const std::uint32_t flags = button.flags();
  const ButtonLook look = (flags & FlagPressed) ? ButtonLook::Pressed : ButtonLook::Raised;
  const ColorCategory category =
      look == ButtonLook::Pressed ? ColorCategory::Operation : ButtonCategory(flags);
  const CategoryColors& colors = CategoryColorsOf(s, category);
  // A pressed button's bevel is inverted: dark over light, so its face looks sunken.
  const std::uint32_t palette[plat::PaletteSize] = {colors.Background, colors.Foreground,
                                                    look == ButtonLook::Pressed ? Black : White,
                                                    look == ButtonLook::Pressed ? White : Black};
  plat::LoadPalette(ps, palette, plat::PaletteSize);
  const int borderX = EdgeSize(s.BorderX);
  const int borderY = EdgeSize(s.BorderY);
  FillBevelledRect(ps, rect, borderX, borderY);

  const std::string_view label = button.text();
  const GlyphBox box = ButtonGlyphBox(rect);
  const MarkupBase base{box.width, box.height, 0, AdvanceBy::GlyphWidth};
  const MeasureGlyphFn measure = Measurer(ps);
  const TextExtent extent = MeasureMarkup(label, base, measure);
  const Point start = ButtonTextStart(rect, extent.width, extent.height, look, borderX, borderY);
  DrawMarkup(label, base, start.x, start.y, measure, Drawer(ps, plat::GlyphAlign::Start));
  plat::EndPaint(ps);
}

void PaintField(ControlWidget& field) {
  const std::uint32_t options = field.flags();
  // The radix suffix goes on a working copy only; the field's own text stays as written.
  std::string text(field.text());
  const plat::Rect rect = RectOf(field);
  plat::Hps ps = BeginControlPaint(field, rect);
  if (!ps) return;
  const CategoryColors& colors = CategoryColorsOf(State.Settings, FieldCategory(field.id()));
  const std::uint32_t palette[plat::PaletteSize] = {colors.Background, colors.Foreground, Black, Black};
  plat::LoadPalette(ps, palette, plat::PaletteSize);
  FillBevelledRect(ps, rect, EdgeSize(State.Settings.BorderX), EdgeSize(State.Settings.BorderY));

  const GlyphBox box = FieldGlyphBox(rect, static_cast<std::int32_t>(field.cells()), options);
  MarkupBase base{box.width, box.height, 0, AdvanceBy::GlyphWidth};
  plat::GlyphAlign align = plat::GlyphAlign::Start;
  if (options & NumberDisplay) {
    plat::SetGlyphBox(ps, box.width, box.height);
    const unsigned char cellGlyph = UsesHexCells(State) ? 'C' : '2';
    base.cellWidth = static_cast<std::uint32_t>(plat::QueryTextBox(ps, Cp437ToUnicode[cellGlyph]).width);
    base.advanceBy = AdvanceBy::Cell;
    align = plat::GlyphAlign::Centre;
    if (ShowsGroupMarks(State)) {
      for (const MarkLine& line : GroupMarkLines(rect, box, base.cellWidth))
        plat::DrawLine(ps, line.x1, line.y, line.x2, line.y);
    }
    text += RadixSuffix(State);
  }
  const MeasureGlyphFn measure = Measurer(ps);
  const TextExtent extent = MeasureMarkup(text, base, measure);
  const Point start = FieldTextStart(rect, options, extent.width, extent.height, box);
  DrawMarkup(text, base, start.x, start.y, measure, Drawer(ps, align));
  plat::EndPaint(ps);
}

void PaintClientBackground(plat::Hwnd client, const plat::Rect& area) {
  const plat::Hwnd frame = plat::QueryParent(client);
  if (frame && plat::IsMinimized(frame)) return;
  plat::Hps ps = plat::BeginPaint(client);
  if (!ps) return;
  const std::uint32_t palette[1] = {State.Settings.ClientColor};
  plat::LoadPalette(ps, palette, 1);
  FillBevelledRect(ps, area, 0, 0);
  plat::EndPaint(ps);
}
