#include "paint_support.h"

#include <algorithm>
#include <cstring>

#include "platform/qt/qt_window.h"
#include "ui/painters.h"

namespace {

// A stand-alone client has no frame to be minimised: the painter is called directly.
void PaintBackground(plat::Hwnd w, const plat::Rect& area) { PaintClientBackground(w, area); }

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
  for (QWidget* w : made_) delete w;
  made_.clear();
  State.Settings = savedSettings_;
}

KeyButton* PaintTest::MakeButton(const std::string& label, std::uint32_t flags, int width, int height) {
  auto* button = new KeyButton(nullptr, CmdDigit0, label.c_str(), flags);
  made_.push_back(button);
  button->resize(width, height);
  return button;
}

DisplayField* PaintTest::MakeField(std::uint16_t id, int width, int height) {
  const FieldDef* def = std::find_if(std::begin(FieldTable), std::end(FieldTable),
                                     [id](const FieldDef& f) { return f.id == id; });
  auto* field = new DisplayField(nullptr, *def);
  made_.push_back(field);
  field->resize(width, height);
  return field;
}

QWidget* PaintTest::MakeClient(int width, int height) {
  const plat::Hwnd window = plat::CreateControl(nullptr, plat::WindowClass::Client, 0x8008, 0);
  plat::SetWindowHandlers(window, plat::WindowHandlers{PaintBackground});
  QWidget* client = plat::qt::WidgetOf(window);
  made_.push_back(client);
  client->resize(width, height);
  return client;
}

Shot PaintTest::Grab(QWidget* widget) {
  return Shot{widget->grab().toImage().convertToFormat(QImage::Format_RGB32)};
}

Shot PaintTest::FieldShot(std::uint16_t id, const std::string& text, int width, int height) {
  DisplayField* field = MakeField(id, width, height);
  field->setText(text.c_str());
  return Grab(field);
}
