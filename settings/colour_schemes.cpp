#include "settings/colour_schemes.h"

#include <cstring>

#include "settings/settings_table.h"

namespace {

// {foreground, background} by category, Operation .. ModeText.
//
// Dark: light text on dark faces, each group its own hue; the pending operator (Operation)
// and the marked registers (Register) stand out in light colours with dark text. Every label
// reaches at least 4.5:1 against its face.
constexpr SchemeColours DarkColours = {
    0x1E1E1E,
    {
        {0x000000, 0xF0B040},  // Operation: the pending operator
        {0x000000, 0x7CD67C},  // Register: a digit whose register holds a value
        {0xFFFFFF, 0x3A3A3A},  // Digit
        {0xE6ECF5, 0x2F3A4A},  // HexDigit
        {0xEADCFF, 0x3B2F4A},  // Logical
        {0xFFE4C8, 0x4A3A2A},  // Operator
        {0xD2F0FF, 0x24404D},  // Trig
        {0xD4FFE4, 0x264A38},  // Power
        {0xFFF2D6, 0x463C2A},  // Misc
        {0xDCDCFF, 0x2C2C4E},  // Mode
        {0xFFDADA, 0x4E2A2A},  // Special
        {0xFFFFFF, 0x333333},  // Button
        {0xFFD27F, 0x202020},  // Status
        {0x8CFF8C, 0x101010},  // Entry
        {0xC8C8C8, 0x202020},  // ModeText
    },
};

// High contrast: black faces with white, yellow or cyan labels; the pending operator and the
// marked registers inverted. Every label reaches at least 7:1 against its face.
constexpr SchemeColours HighContrastColours = {
    0x000000,
    {
        {0x000000, 0xFFFF00},  // Operation
        {0x000000, 0x00FF00},  // Register
        {0xFFFFFF, 0x000000},  // Digit
        {0x00FFFF, 0x000000},  // HexDigit
        {0xFFFF00, 0x000000},  // Logical
        {0xFFFF00, 0x000000},  // Operator
        {0x00FFFF, 0x000000},  // Trig
        {0x00FFFF, 0x000000},  // Power
        {0xFFFFFF, 0x000000},  // Misc
        {0xFFFFFF, 0x000000},  // Mode
        {0xFFFF00, 0x000000},  // Special
        {0xFFFFFF, 0x000000},  // Button
        {0xFFFF00, 0x000000},  // Status
        {0xFFFFFF, 0x000000},  // Entry
        {0xFFFFFF, 0x000000},  // ModeText
    },
};

// Classic is the settings table's defaults: one list of them, not two.
SchemeColours ClassicColours() {
  const PersistedSettings defaults = DefaultSettings(0, 0);
  SchemeColours colours{};
  colours.client = defaults.ClientColor;
  std::memcpy(colours.colors, defaults.Colors, sizeof colours.colors);
  return colours;
}

}  // namespace

const char* ColourSchemeName(ColourScheme scheme) {
  switch (scheme) {
    case ColourScheme::Classic: return "Classic";
    case ColourScheme::Dark: return "Dark";
    case ColourScheme::HighContrast: return "High contrast";
  }
  return "";
}

SchemeColours ColoursOfScheme(ColourScheme scheme) {
  switch (scheme) {
    case ColourScheme::Dark: return DarkColours;
    case ColourScheme::HighContrast: return HighContrastColours;
    case ColourScheme::Classic: break;
  }
  return ClassicColours();
}

void ApplyColourScheme(PersistedSettings& settings, ColourScheme scheme) {
  const SchemeColours colours = ColoursOfScheme(scheme);
  settings.ClientColor = colours.client;
  std::memcpy(settings.Colors, colours.colors, sizeof settings.Colors);
}

void ResetColoursAndFont(PersistedSettings& settings) {
  ApplyColourScheme(settings, ColourScheme::Classic);
  std::memset(settings.FontFace, 0, FontFaceSize);
  std::memcpy(settings.FontFace, DefaultFontFace, sizeof DefaultFontFace);
}
