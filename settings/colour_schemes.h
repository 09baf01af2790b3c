// Colour schemes: whole sets of the colour items a colour drop sets, so a scheme is saved as
// drops are. Classic is the colours of a first run.
#pragma once

#include <cstdint>

#include "core/persisted.h"

enum class ColourScheme { Classic, Dark, HighContrast };
inline constexpr ColourScheme AllColourSchemes[] = {ColourScheme::Classic, ColourScheme::Dark,
                                                    ColourScheme::HighContrast};

// The menu's name of a scheme: "Classic", "Dark", "High contrast".
const char* ColourSchemeName(ColourScheme scheme);

// The scheme's client colour and the foreground and background of every other category.
struct SchemeColours {
  std::uint32_t client;
  CategoryColors colors[ColorCategoryCount - 1];  // Operation .. ModeText, as PersistedSettings
};
SchemeColours ColoursOfScheme(ColourScheme scheme);

// Sets every colour item of settings to the scheme's; nothing else changes.
void ApplyColourScheme(PersistedSettings& settings, ColourScheme scheme);
// The colours of the Classic scheme and the face of a first run.
void ResetColoursAndFont(PersistedSettings& settings);
