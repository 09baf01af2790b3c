#include "paint_support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/qt/grab_qt.h"
#include "platform/qt/qt_window.h"
#include "ui/control_text.h"
#include "ui/painters.h"

namespace {

// Stand-alone windows have no frame to be minimised: the painters are called directly.
void Painting(plat::Hwnd w, const plat::Rect& area) {
  switch (plat::qt::FromHwnd(w)->windowClass()) {
    case plat::WindowClass::Button: PaintButton(w); break;
    case plat::WindowClass::Field: PaintField(w); break;
    default: PaintClientBackground(w, area); break;
  }
}

}  // namespace

std::uint32_t Shot::At(int x, int y) const { return image.pixel(x, image.height() - 1 - y) & 0xFFFFFFu; }

plat::Rect Shot::InkBox(std::uint32_t face, const plat::Rect& area) const {
  plat::Rect box{area.right, area.top, area.left, area.bottom};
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
  savedSettings_ = State.Settings;
  PersistedSettings& s = State.Settings;
  std::strcpy(s.FontFace, "Times New Roman");
  s.BorderX = 1;
  s.BorderY = 1;
  s.ClientColor = 0x1F007F;
  CategoryColorsOf(s, ColorCategory::Digit) = {0x102030, 0x40E0D0};
  CategoryColorsOf(s, ColorCategory::Operation) = {0xFFFFFE, 0x808081};
  CategoryColorsOf(s, ColorCategory::Register) = {0x010101, 0x7FFF01};
  CategoryColorsOf(s, ColorCategory::Misc) = {0x000001, 0xFFFFF0};
  CategoryColorsOf(s, ColorCategory::Entry) = {0x202020, 0xF0F0E0};
  CategoryColorsOf(s, ColorCategory::Status) = {0x000080, 0xE0E0F0};
}

void PaintTest::TearDown() {
  for (plat::Hwnd w : made_) {
    std::free(ControlTextBuffer(w));
    delete plat::qt::FromHwnd(w);
  }
  made_.clear();
  State.Settings = savedSettings_;
}

plat::Hwnd PaintTest::Make(plat::WindowClass cls, std::uint16_t id, std::uint32_t style, std::uint32_t capacity,
                           int width, int height) {
  plat::Hwnd w = plat::CreateControl(nullptr, cls, id, style);
  made_.push_back(w);
  plat::SetWindowHandlers(w, plat::WindowHandlers{Painting, nullptr});
  plat::SetWindowPtr(w, AllocateTextBuffer(capacity));
  plat::PlaceWindow(w, 0, 0, width, height);
  return w;
}

plat::Hwnd PaintTest::MakeButton(const std::string& label, std::uint32_t flags, int width, int height) {
  plat::Hwnd w = Make(plat::WindowClass::Button, CmdDigit0, 0, static_cast<std::uint32_t>(label.size()), width,
                      height);
  std::memcpy(ControlTextBuffer(w)->Text, label.data(), label.size());
  SetControlFlags(w, flags);
  return w;
}

plat::Hwnd PaintTest::MakeField(std::uint16_t id, int width, int height) {
  const FieldDef* def = std::find_if(std::begin(FieldTable), std::end(FieldTable),
                                     [id](const FieldDef& f) { return f.id == id; });
  plat::Hwnd w = Make(plat::WindowClass::Field, id, def->options, def->capacity, width, height);
  ControlTextBuffer(w)->Cells = static_cast<std::int32_t>(def->cells);
  return w;
}

plat::Hwnd PaintTest::MakeClient(int width, int height) {
  return Make(plat::WindowClass::Client, 0x8008, 0, 0, width, height);
}

Shot PaintTest::Grab(plat::Hwnd window) { return Shot{plat::qt::GrabWindow(window)}; }

Shot PaintTest::FieldShot(std::uint16_t id, const std::string& text, int width, int height) {
  plat::Hwnd w = MakeField(id, width, height);
  SetControlText(w, text.c_str());
  return Grab(w);
}
