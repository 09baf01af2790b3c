// Every profile item as data: where it lives in the profile, how it is written, its default
// and the field of PersistedSettings it fills. Load and save walk this table in its order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/persisted.h"

enum class ItemKind : std::uint8_t {
  Color,     // 32-bit unsigned, written 0xRRGGBB
  Signed,    // 32-bit signed, written in decimal
  Unsigned,  // 32-bit unsigned, written in decimal
  Face,      // FontFace, written as text
  Register,  // 64-bit double
};

// A default that depends on the screen: the bevels are wider on large screens.
enum class ScreenRule : std::uint8_t {
  None,
  WideScreen,  // 2 when the screen is 1024 pixels wide or wider, else 1
  TallScreen,  // 2 when the screen is 768 pixels high or higher, else 1
};

struct SettingItem {
  const char* application;
  const char* key;
  ItemKind kind;
  std::size_t offset;           // of the field within PersistedSettings
  std::uint32_t defaultValue;   // Color, Signed and Unsigned items (bit pattern)
  ScreenRule screenRule;
};

constexpr std::size_t SettingItemCount = 1 + 2 * 15 + 1 + 4 + 2 + 3 + 5 + RegisterCount;
extern const SettingItem SettingItems[SettingItemCount];

// The items of ExtraSettings, written after all of the above and only by a profile that uses
// them; offsets are within ExtraSettings, every item Signed, every default 0.
struct ExtraItem {
  const char* application;
  const char* key;
  std::size_t offset;
};
constexpr std::size_t ExtraItemCount = 6;
extern const ExtraItem ExtraItems[ExtraItemCount];

constexpr const char DefaultFontFace[] = "Times New Roman";

// The settings of a first run on a screen of the given size: every default of the table,
// the face "Times New Roman", all registers empty.
PersistedSettings DefaultSettings(int screenWidth, int screenHeight);
