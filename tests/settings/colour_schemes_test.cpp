// Colour schemes: the contrast of every label against its face, computed from the tables as
// the accessibility guidelines define it, and a scheme set and saved as colour drops are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/state.h"
#include "profile_fixture.h"
#include "settings/colour_schemes.h"
#include "platform/files.h"
#include "settings/settings.h"
#include "settings/settings_table.h"

namespace {

// Relative luminance of a 0xRRGGBB colour (sRGB channels linearised).
double Luminance(std::uint32_t rgb) {
  const auto channel = [](std::uint32_t value) {
    const double c = static_cast<double>(value & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

double ContrastRatio(std::uint32_t a, std::uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, MatchesKnownPairs) {
  EXPECT_NEAR(ContrastRatio(0x000000, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0xFFFFFF, 0xFFFFFF), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0x777777, 0xFFFFFF), 4.48, 0.01);  // the usual just-failing grey
}

const char* const CategoryNames[ColorCategoryCount - 1] = {
    "Operation", "Register", "Digit", "HexDigit", "Logical", "Operator", "Trig", "Power",
    "Misc",      "Mode",     "Special", "Button", "Status",  "Entry",    "ModeText"};

struct ContrastRow {
  ColourScheme scheme;
  double least;
};

TEST(ColourSchemes, EveryLabelStandsOutFromItsFace) {
  for (const ContrastRow row : {ContrastRow{ColourScheme::Dark, 4.5}, ContrastRow{ColourScheme::HighContrast, 7.0}}) {
    const SchemeColours colours = ColoursOfScheme(row.scheme);
    for (int i = 0; i < ColorCategoryCount - 1; ++i) {
      const CategoryColors c = colours.colors[i];
      EXPECT_GE(ContrastRatio(c.Foreground, c.Background), row.least)
          << ColourSchemeName(row.scheme) << " " << CategoryNames[i];
    }
  }
}

// The pending operator and a marked register must be told from the other keys at a glance.
TEST(ColourSchemes, HighlightsDifferFromTheKeysTheyMark) {
  for (const ColourScheme scheme : AllColourSchemes) {
    const SchemeColours colours = ColoursOfScheme(scheme);
    const auto face = [&](ColorCategory c) { return colours.colors[static_cast<int>(c) - 1].Background; };
    EXPECT_NE(face(ColorCategory::Operation), face(ColorCategory::Operator)) << ColourSchemeName(scheme);
    EXPECT_NE(face(ColorCategory::Register), face(ColorCategory::Digit)) << ColourSchemeName(scheme);
  }
}

TEST(ColourSchemes, ClassicIsTheFirstRunColours) {
  PersistedSettings s = DefaultSettings(1024, 768);
  const PersistedSettings defaults = s;
  ApplyColourScheme(s, ColourScheme::Dark);
  EXPECT_FALSE(SameSettings(s, defaults));
  std::strcpy(s.FontFace, "DejaVu Sans");
  s.Decimals = 7;
  ResetColoursAndFont(s);
  EXPECT_EQ(std::string(s.FontFace), DefaultFontFace);
  EXPECT_EQ(s.Decimals, 7u) << "only colours and the face are reset";
  s.Decimals = defaults.Decimals;
  EXPECT_TRUE(SameSettings(s, defaults));
}

// A scheme is saved in the colour items, as drops are, and read back whole.
TEST_F(ProfileTest, SchemeIsSavedAsColourItems) {
  State.Snapshot = Defaults();
  State.Settings = Defaults();
  ApplyColourScheme(State.Settings, ColourScheme::HighContrast);
  SaveSettings(plat::WriteFileAtomically);
  EXPECT_NE(ReadProfile().find("OperationB=0xFFFF00\n"), std::string::npos) << ReadProfile();
  const PersistedSettings saved = State.Settings;
  std::memset(&State, 0, sizeof State);
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  EXPECT_TRUE(SameSettings(State.Settings, saved));
}

}  // namespace
