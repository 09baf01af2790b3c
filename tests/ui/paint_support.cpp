/*
 * Supplies stand-alone widgets that run a painter function through a Canvas on their own paint
 * event. Grab turns them into RGB32 images wrapped in Shot, whose reads flip y so tests address
 * pixels from the bottom up. PaintTest overwrites the shared State settings before each test and
 * puts the saved copy back afterwards. The shot helpers build a ControlLook, paint it with
 * PaintButton, PaintField or PaintBackground inside one call, and return the grabbed image.
 */
#include "paint_support.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

PaintedWidget::PaintedWidget(int width, int height, std::function<void(Canvas&)> paint)
    : paint_(std::move(paint)) {
  resize(width, height);
}

// grab() runs paintEvent offscreen. Converting to RGB32 makes every pixel 0xFFRRGGBB, which At
// masks down to plain RGB.
QImage PaintedWidget::Grab() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

void PaintedWidget::paintEvent(QPaintEvent*) {
  // A canvas is made for each paint event on this widget; an empty function paints nothing onto
  // it.
  Canvas canvas(*this);
  if (paint_) paint_(canvas);
}

// Image row 0 is the top, so y is mirrored: in a 40-row shot, At(0, 0) reads row 39. Masking off
// alpha lets results compare with 0xRRGGBB constants.
std::uint32_t Shot::At(int x, int y) const { return image.pixel(x, image.height() - 1 - y) & 0xFFFFFFu; }

Rect Shot::InkBox(std::uint32_t face, const Rect& area) const {
  // The box starts inside out (left at the area's right, right at its left), so the first ink
  // pixel sets all four edges. If no ink is found, right stays at or below left and an all-zero
  // Rect is returned.
  Rect box{area.right, area.top, area.left, area.bottom};
  for (int y = area.bottom; y < area.top; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (IsInk(x, y, face)) {
        box.left = std::min(box.left, x);
        box.bottom = std::min(box.bottom, y);
        box.right = std::max(box.right, x + 1);
        box.top = std::max(box.top, y + 1);
      }
  if (box.right <= box.left) return {};
  return box;
}

void PaintTest::SetUp() {
  CalculatorTest::SetUp();
  // The settings are saved before they are overwritten, so TearDown can restore exactly what the
  // base fixture left.
  savedSettings_ = State.Settings;
  PersistedSettings& s = State.Settings;
  std::strcpy(s.FontFace, "Times New Roman");
  s.BorderX = 1;
  s.BorderY = 1;
  s.ClientColor = 0x1F007F;
  // The category pairs differ from the plain White and Black that the bevel tests expect, so a
  // face pixel cannot be mistaken for an edge.
  CategoryColorsOf(s, ColorCategory::Digit) = {0x102030, 0x40E0D0};
  CategoryColorsOf(s, ColorCategory::Operation) = {0xFFFFFE, 0x808081};
  CategoryColorsOf(s, ColorCategory::Register) = {0x010101, 0x7FFF01};
  CategoryColorsOf(s, ColorCategory::Misc) = {0x000001, 0xFFFFF0};
  CategoryColorsOf(s, ColorCategory::Entry) = {0x202020, 0xF0F0E0};
  CategoryColorsOf(s, ColorCategory::Status) = {0x000080, 0xE0E0F0};
}

void PaintTest::TearDown() { State.Settings = savedSettings_; }

Shot PaintTest::ButtonShot(const std::string& label, std::uint32_t flags, int width, int height) {
  ControlLook look;
  look.id = CmdDigit0;
  look.text = label;
  look.flags = flags;
  look.width = width;
  look.height = height;
  // The look is captured by reference; this is sound because the widget is grabbed before the
  // function returns.
  PaintedWidget widget(width, height, [&look](Canvas& canvas) { PaintButton(canvas, look); });
  return Shot{widget.Grab()};
}

Shot PaintTest::FieldShot(std::uint16_t id, const std::string& text, int width, int height) {
  // The id must name a FieldTable entry: def is dereferenced below with no check against the end.
  const FieldDef* def = std::find_if(std::begin(FieldTable), std::end(FieldTable),
                                     [id](const FieldDef& f) { return f.id == id; });
  ControlLook look;
  look.id = id;
  // The text is cut at its first NUL or at the field's capacity, whichever comes first.
  look.text = std::string_view(text.c_str(), strnlen(text.c_str(), def->capacity));
  look.options = def->options;
  look.cells = static_cast<std::int32_t>(def->cells);
  look.width = width;
  look.height = height;
  PaintedWidget widget(width, height, [&look](Canvas& canvas) { PaintField(canvas, look); });
  return Shot{widget.Grab()};
}

Shot PaintTest::BackgroundShot(int width, int height) {
  PaintedWidget widget(width, height, [=](Canvas& canvas) { PaintBackground(canvas, {0, 0, width, height}); });
  return Shot{widget.Grab()};
}
