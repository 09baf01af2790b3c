// Colours and faces dropped on the calculator's windows, stored in the settings.
#include "ui/drops.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/state.h"
#include "ui/calculator_frame.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/keypad.h"

namespace {

constexpr std::uint32_t RgbMask = 0x00FFFFFF;

// A face text is read as the platform's old 256-byte parameter was: "size." plus a whole face
// of FontFaceSize - 1 characters fits, with room.
constexpr std::size_t FontTextLimit = 2 * FontFaceSize - 1;

void RepaintEverything() {
  if (FrameWindow) FrameWindow->updateAll();
}

// Stores the colour in the category's layer; repaints the frame only when it changed.
void StoreCategoryColor(ColorCategory category, DropLayer layer, std::uint32_t rgb) {
  CategoryColors& colors = CategoryColorsOf(State.Settings, category);
  std::uint32_t& slot = layer == DropLayer::Background ? colors.Background : colors.Foreground;
  rgb &= RgbMask;
  if (slot == rgb) return;
  slot = rgb;
  RepaintEverything();
}

bool IsField(std::uint16_t id) {
  for (const FieldDef& f : FieldTable) {
    if (f.id == id) return true;
  }
  return false;
}

}  // namespace

void ApplyButtonColorDrop(const ControlWidget& button, DropLayer layer, std::uint32_t rgb) {
  const std::uint32_t flags = button.flags() & ~static_cast<std::uint32_t>(FlagPressed);
  StoreCategoryColor(ButtonCategory(flags), layer, rgb);
}

void ApplyFieldColorDrop(const ControlWidget& field, DropLayer layer, std::uint32_t rgb) {
  StoreCategoryColor(FieldCategory(field.id()), layer, rgb);
}

void ApplyClientColorDrop(DropLayer layer, std::uint32_t rgb) {
  if (layer != DropLayer::Background) return;
  rgb &= RgbMask;
  if (State.Settings.ClientColor == rgb) return;
  State.Settings.ClientColor = rgb;
  RepaintEverything();
}

// "12.Courier" gives Courier; "Courier" without a point is taken whole. The face is cut to
// FontFaceSize - 1 characters, so FontFace always ends in its terminator. A drop that names
// no face ("12.") leaves the face as it is: painting with an empty name would lose it.
void ApplyFontDrop(std::string_view text) {
  text = text.substr(0, FontTextLimit);
  text = text.substr(0, text.find('\0'));
  const std::size_t dot = text.find('.');
  const std::string_view face =
      (dot == std::string_view::npos ? text : text.substr(dot + 1)).substr(0, FontFaceSize - 1);
  if (face.empty()) return;

  char* current = State.Settings.FontFace;
  const bool terminated = current[FontFaceSize - 1] == '\0';
  if (terminated && std::string_view(current) == face) return;
  std::memset(current, 0, FontFaceSize);
  std::memcpy(current, face.data(), face.size());
  RepaintEverything();
}

void DropOnControl(const ControlWidget& control, const Dropped& drop) {
  const std::uint16_t id = control.id();
  if (FindControl(id) != &control) return;  // not one of the frame's controls
  if (drop.kind == Dropped::Kind::Face) return ApplyFontDrop(drop.faceText);
  if (IsField(id)) return ApplyFieldColorDrop(control, drop.layer, drop.rgb);
  ApplyButtonColorDrop(control, drop.layer, drop.rgb);
}

void DropOnBackground(const Dropped& drop) {
  if (drop.kind == Dropped::Kind::Face) return ApplyFontDrop(drop.faceText);
  ApplyClientColorDrop(drop.layer, drop.rgb);
}
