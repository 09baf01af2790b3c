/*
 * Builds the table of profile items and, from it, the settings of a first run. Each row gives an
 * application and key, a kind, the byte offset of its field in PersistedSettings, a default bit
 * pattern and a screen rule. Small macros compute the offsets, so each colour pair and register
 * takes one entry. DefaultSettings walks the same rows and copies each default into a zeroed
 * PersistedSettings at that row's offset.
 */
#include "settings/settings_table.h"

#include <cstring>

#include "core/state.h"

namespace {

constexpr std::size_t ClientOffset = offsetof(PersistedSettings, ClientColor);

// A category's colours lie at Colors[category - 1]; the background is read and written
// before the foreground.
constexpr std::size_t BackgroundOffset(ColorCategory c) {
  // Categories are counted from 1. A category of value 1 lies at Colors[0], and one of value 2
  // lies one CategoryColors further on.
  return offsetof(PersistedSettings, Colors) + (static_cast<std::size_t>(c) - 1) * sizeof(CategoryColors) +
         offsetof(CategoryColors, Background);
}
constexpr std::size_t ForegroundOffset(ColorCategory c) {
  return offsetof(PersistedSettings, Colors) + (static_cast<std::size_t>(c) - 1) * sizeof(CategoryColors) +
         offsetof(CategoryColors, Foreground);
}
// Register n is the nth double of Registers; for example, index 3 lies 24 bytes past the start of
// Registers.
constexpr std::size_t RegisterOffset(int index) {
  return offsetof(PersistedSettings, Registers) + static_cast<std::size_t>(index) * sizeof(double);
}

// These short names keep each table row on one line.
constexpr ScreenRule Fixed = ScreenRule::None;
constexpr ItemKind Color = ItemKind::Color;
constexpr ItemKind Signed = ItemKind::Signed;
constexpr ItemKind Unsigned = ItemKind::Unsigned;

// This gives two rows per category, background first. For example, COLORS(Digit, ...) yields the
// keys "DigitB" and "DigitF" in "Colors", built by stringizing and literal concatenation.
#define COLORS(name, background, foreground)                                          \
  {"Colors", #name "B", Color, BackgroundOffset(ColorCategory::name), background, Fixed},             \
  {"Colors", #name "F", Color, ForegroundOffset(ColorCategory::name), foreground, Fixed}
#define FIELD(app, key, kind, field, value) \
  {app, key, kind, offsetof(PersistedSettings, field), value, Fixed}
// The default 0 goes unused, because DefaultSettings gives every register EmptyValue.
#define REGISTER(key, index) {"Register", key, ItemKind::Register, RegisterOffset(index), 0, Fixed}

}  // namespace

// The array is sized by SettingItemCount, so a surplus row does not compile. The order of the rows
// is the order in which load and save walk them.
const SettingItem SettingItems[SettingItemCount] = {
    {"Colors", "Client", Color, ClientOffset, 0x1F007F, Fixed},
    COLORS(Operation, 0x808080, 0xFFFFFF),
    COLORS(Register, 0x7FFF00, 0x000000),
    COLORS(Digit, 0x00FFFF, 0x000000),
    COLORS(HexDigit, 0x00FFFF, 0x000000),
    COLORS(Logical, 0x00FFFF, 0x000000),
    COLORS(Operator, 0x00FFFF, 0x000000),
    COLORS(Trig, 0x00FFFF, 0x000000),
    COLORS(Power, 0x00FFFF, 0x000000),
    COLORS(Misc, 0x00FFFF, 0x000000),
    COLORS(Mode, 0x00FFFF, 0x000000),
    COLORS(Special, 0x00FFFF, 0x000000),
    COLORS(Button, 0x00FFFF, 0x000000),
    COLORS(Status, 0xFFFF7F, 0x000000),
    COLORS(Entry, 0xFFFFFF, 0x000000),
    COLORS(ModeText, 0xFFFF7F, 0x000000),
    FIELD("Fonts", "Font", ItemKind::Face, FontFace, 0),
    FIELD("Window", "PosX", Signed, PosX, 20),
    FIELD("Window", "PosY", Signed, PosY, 20),
    FIELD("Window", "Width", Signed, Width, 400),
    FIELD("Window", "Height", Signed, Height, 300),
    {"Border", "X", Signed, offsetof(PersistedSettings, BorderX), 1, ScreenRule::WideScreen},
    {"Border", "Y", Signed, offsetof(PersistedSettings, BorderY), 1, ScreenRule::TallScreen},
    FIELD("Mode", "Entry", Signed, EntryMode, EntryDecimal),
    FIELD("Mode", "Display", Signed, DisplayMode, DisplayDecimal),
    FIELD("Mode", "Angle", Signed, AngleMode, AngleDeg),
    FIELD("Settings", "Decimals", Unsigned, Decimals, 3),
    FIELD("Settings", "Timeout", Signed, Timeout, 0),
    FIELD("Settings", "HideStatus", Signed, HideStatus, 0),
    FIELD("Settings", "FlashDelay", Signed, FlashDelay, 65536),
    FIELD("Settings", "FirstUse", Signed, FirstUse, 1),
    REGISTER("00", 0), REGISTER("01", 1), REGISTER("02", 2), REGISTER("03", 3),
    REGISTER("04", 4), REGISTER("05", 5), REGISTER("06", 6), REGISTER("07", 7),
    REGISTER("08", 8), REGISTER("09", 9), REGISTER("10", 10), REGISTER("11", 11),
    REGISTER("12", 12), REGISTER("13", 13), REGISTER("14", 14), REGISTER("15", 15),
};

// Each extra item is a 32-bit field of ExtraSettings; WriteExtras writes them as signed decimal.
const ExtraItem ExtraItems[ExtraItemCount] = {
    {"Tape", "Open", offsetof(ExtraSettings, TapeOpen)},
    {"Tape", "PosX", offsetof(ExtraSettings, TapePosX)},
    {"Tape", "PosY", offsetof(ExtraSettings, TapePosY)},
    {"Tape", "Width", offsetof(ExtraSettings, TapeWidth)},
    {"Tape", "Height", offsetof(ExtraSettings, TapeHeight)},
    {"Options", "OnTop", offsetof(ExtraSettings, OnTop)},
};

#undef COLORS
#undef FIELD
#undef REGISTER

PersistedSettings DefaultSettings(int screenWidth, int screenHeight) {
  PersistedSettings s;
  // Zeroing first leaves every byte that no row covers, padding included, at zero.
  std::memset(&s, 0, sizeof s);
  auto* bytes = reinterpret_cast<unsigned char*>(&s);
  for (const SettingItem& item : SettingItems) {
    std::uint32_t value = item.defaultValue;
    // A 1280 by 1024 screen gets bevels of 2 on both axes, while an 800 by 600 screen keeps the
    // table's 1.
    if (item.screenRule == ScreenRule::WideScreen && screenWidth >= 1024) value = 2;
    if (item.screenRule == ScreenRule::TallScreen && screenHeight >= 768) value = 2;
    switch (item.kind) {
      case ItemKind::Color:
      case ItemKind::Signed:
      case ItemKind::Unsigned: std::memcpy(bytes + item.offset, &value, sizeof value); break;
      // The whole literal is copied with its terminator; the rest of FontFace stays zero from the
      // memset.
      case ItemKind::Face: std::memcpy(bytes + item.offset, DefaultFontFace, sizeof DefaultFontFace); break;
      // Each register starts as EmptyValue, whatever its row's defaultValue.
      case ItemKind::Register: std::memcpy(bytes + item.offset, &EmptyValue, sizeof EmptyValue); break;
    }
  }
  return s;
}
