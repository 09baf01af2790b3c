// The settings that survive from one run to the next, as one block without padding so that
// it is copied and compared as a whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Colour categories. Client has a background only.
enum class ColorCategory : int {
  Client,
  Operation,
  Register,
  Digit,
  HexDigit,
  Logical,
  Operator,
  Trig,
  Power,
  Misc,
  Mode,
  Special,
  Button,
  Status,
  Entry,
  ModeText,
};
constexpr int ColorCategoryCount = 16;

struct CategoryColors {
  std::uint32_t Foreground;
  std::uint32_t Background;
};

constexpr std::size_t FontFaceSize = 128;  // terminator included
constexpr int RegisterCount = 16;

struct PersistedSettings {
  std::uint32_t ClientColor;
  CategoryColors Colors[ColorCategoryCount - 1];  // Operation .. ModeText, see CategoryColorsOf
  std::int32_t PosX, PosY, Width, Height;
  std::int32_t BorderX, BorderY;
  std::int32_t EntryMode, DisplayMode, AngleMode;
  std::uint32_t Decimals;
  std::int32_t Timeout, HideStatus, FlashDelay, FirstUse;
  char FontFace[FontFaceSize];
  std::uint32_t Reserved;  // keeps the registers aligned without hidden padding; always 0
  double Registers[RegisterCount];
};
static_assert(offsetof(PersistedSettings, Registers) % alignof(double) == 0);
static_assert(sizeof(PersistedSettings) ==
              4 + 15 * 8 + 4 * 4 + 2 * 4 + 3 * 4 + 4 + 4 * 4 + FontFaceSize + 4 + 16 * 8,
              "PersistedSettings must have no hidden padding: it is compared byte for byte");

// The colours of a category other than Client.
inline CategoryColors& CategoryColorsOf(PersistedSettings& s, ColorCategory c) {
  return s.Colors[static_cast<int>(c) - 1];
}
inline const CategoryColors& CategoryColorsOf(const PersistedSettings& s, ColorCategory c) {
  return s.Colors[static_cast<int>(c) - 1];
}

// The settings of the tape window and of the background menu, in sections of their own after
// the others; a profile that never used them has none of them. A width or height of 0: the
// tape window was never placed.
struct ExtraSettings {
  std::int32_t TapeOpen;
  std::int32_t TapePosX, TapePosY, TapeWidth, TapeHeight;
  std::int32_t OnTop;
};

inline bool SameExtras(const ExtraSettings& a, const ExtraSettings& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool SameSettings(const PersistedSettings& a, const PersistedSettings& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
