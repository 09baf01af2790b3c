// Colours and faces dropped on the calculator's windows, stored in the settings.
#include "ui/drops.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/state.h"
#include "ui/control_text.h"
#include "ui/controls.h"

namespace {

constexpr std::uint32_t RgbMask = 0x00FFFFFF;

enum class ColorLayer { Foreground, Background };

// A size prefix ("12.") plus a whole face of FontFaceSize - 1 characters fits, with room.
constexpr std::uint32_t FontParamBufferSize = 2 * FontFaceSize;

// The 4-byte colour the drop has just set on the window; false when the window has no such
// parameter (or a shorter one), so that a half-set value never reaches the settings.
bool ReadColorParam(plat::Hwnd window, std::uint32_t param, std::uint32_t& rgb) {
  std::uint32_t value = 0;
  if (plat::QueryPresParam(window, param, &value, sizeof value) != sizeof value) return false;
  rgb = value & RgbMask;
  return true;
}

void RepaintEverything() { plat::InvalidateWindow(FrameWindow, true); }

// Stores the colour in the category's layer; repaints the frame only when it changed.
void StoreCategoryColor(ColorCategory category, ColorLayer layer, std::uint32_t rgb) {
  CategoryColors& colors = CategoryColorsOf(State.Settings, category);
  std::uint32_t& slot = layer == ColorLayer::Background ? colors.Background : colors.Foreground;
  if (slot == rgb) return;
  slot = rgb;
  RepaintEverything();
}

void ApplyButtonDrop(plat::Hwnd button, std::uint32_t param, ColorLayer layer) {
  std::uint32_t rgb = 0;
  if (!ReadColorParam(button, param, rgb)) return;
  // Pressed plays no part: the category comes from the highlights and the category bit.
  const std::uint32_t flags = GetControlFlags(button) & ~static_cast<std::uint32_t>(FlagPressed);
  StoreCategoryColor(ButtonCategory(flags), layer, rgb);
}

void ApplyFieldDrop(plat::Hwnd field, std::uint32_t param, ColorLayer layer) {
  std::uint32_t rgb = 0;
  if (!ReadColorParam(field, param, rgb)) return;
  StoreCategoryColor(FieldCategory(plat::QueryWindowId(field)), layer, rgb);
}

}  // namespace

void ApplyButtonBackgroundDrop(plat::Hwnd button) {
  ApplyButtonDrop(button, plat::PP_BACKGROUNDCOLOR, ColorLayer::Background);
}

void ApplyButtonForegroundDrop(plat::Hwnd button) {
  ApplyButtonDrop(button, plat::PP_FOREGROUNDCOLOR, ColorLayer::Foreground);
}

void ApplyFieldBackgroundDrop(plat::Hwnd field) {
  ApplyFieldDrop(field, plat::PP_BACKGROUNDCOLOR, ColorLayer::Background);
}

void ApplyFieldForegroundDrop(plat::Hwnd field) {
  ApplyFieldDrop(field, plat::PP_FOREGROUNDCOLOR, ColorLayer::Foreground);
}

void ApplyClientBackgroundDrop(plat::Hwnd client) {
  std::uint32_t rgb = 0;
  if (!ReadColorParam(client, plat::PP_BACKGROUNDCOLOR, rgb)) return;
  if (State.Settings.ClientColor == rgb) return;
  State.Settings.ClientColor = rgb;
  RepaintEverything();
}

// "12.Courier" gives Courier; "Courier" without a point is taken whole. The face is cut to
// FontFaceSize - 1 characters, so FontFace always ends in its terminator. A drop that names
// no face ("12.") leaves the face as it is: painting with an empty name would lose it.
void ApplyFontDrop(plat::Hwnd window) {
  char param[FontParamBufferSize] = {};
  plat::QueryPresParam(window, plat::PP_FONTNAMESIZE, param, sizeof param - 1);
  const std::string_view text(param);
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
