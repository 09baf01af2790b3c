// Faces resolved from names, glyph coverage of the labels, and glyph boxes whose width and
// height scale independently.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>
#include <vector>

#include "core/codepage437.h"
#include "core/display_markup.h"
#include "platform/qt/face_cache.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/markup_layout.h"

namespace {

// The family fontconfig itself answers for a name, as fc-match prints it.
std::string ConfiguredFamily(const std::string& name) {
  const std::string command = "fc-match -f '%{family[0]}' '" + name + "'";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string family;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) family += buffer;
  ::pclose(pipe);
  return family;
}

std::string ResolvedFamily(const char* name) {
  const plat::qt::ResolvedFace face = plat::qt::ResolveFace(name);
  if (!face.primary.isValid()) return "(none)";
  // At a pixel size of its units per em: advances and outlines in font units.
  EXPECT_GT(face.primary.unitsPerEm(), 0) << name;
  EXPECT_EQ(face.primary.pixelSize(), face.primary.unitsPerEm()) << name;
  return face.primary.familyName().toStdString();
}

// The faces the test dependencies install answer to their own names; other names take the
// face the font configuration substitutes, whichever that is on this machine (with the URW
// fonts installed, "Courier" is Nimbus Mono PS rather than Liberation Mono).
TEST(FaceCache, ResolvesNamesToInstalledFaces) {
  for (const char* installed : {"Liberation Serif", "Liberation Mono", "Liberation Sans", "DejaVu Sans"})
    EXPECT_EQ(ResolvedFamily(installed), installed);
  for (const char* alias : {"Times New Roman", "Courier", "Helvetica"}) {
    const std::string configured = ConfiguredFamily(alias);
    ASSERT_FALSE(configured.empty()) << "fc-match gave no family for " << alias;
    EXPECT_EQ(ResolvedFamily(alias), configured) << alias;
  }
  struct SameAs {
    const char* name;
    const char* as;
  };
  const SameAs cases[] = {
      // Old names the font configuration does not know.
      {"Tms Rmn", "Times New Roman"},
      {"Helv", "Helvetica"},
      // A face the machine lacks falls to the serif face, not to the configuration's sans.
      {"No Such Face At All", "Times New Roman"},
      {"", "Times New Roman"},
  };
  for (const SameAs& c : cases) EXPECT_EQ(ResolvedFamily(c.name), ResolvedFamily(c.as)) << c.name;
}

TEST(FaceCache, EveryLabelGlyphHasAnOutline) {
  std::vector<char32_t> glyphs;
  for (const ButtonDef& b : ButtonTable)
    for (const char* p = b.label; *p; ++p) {
      const auto byte = static_cast<unsigned char>(*p);
      if (byte != MarkSuperscript) glyphs.push_back(Cp437ToUnicode[byte]);
    }
  // Radix marks, digits and the signs the formats write.
  for (const unsigned char byte : "He:/\"'\xF8\xFA\xF1\xC4") {
    if (byte) glyphs.push_back(Cp437ToUnicode[byte]);
  }
  for (const char* name : {"Times New Roman", "Courier", "No Such Face At All"}) {
    const plat::qt::ResolvedFace face = plat::qt::ResolveFace(name);
    for (const char32_t ch : glyphs)
      EXPECT_TRUE(plat::qt::FontForCharacter(face, ch).supportsCharacter(static_cast<uint>(ch)))
          << name << " U+" << std::hex << static_cast<unsigned>(ch);
  }
}

// Text boxes taken on a canvas over an image.
struct BoxProbe {
  Fixed width, height;
  TextBox box;
};

TEST(GlyphBox, WidthAndHeightScaleIndependently) {
  constexpr Fixed Px = FixedOne;
  std::vector<BoxProbe> probes = {{1000 * Px, 30 * Px, {}}, {2000 * Px, 30 * Px, {}}, {1000 * Px, 60 * Px, {}},
                                  {1000 * Px + Px / 2, 30 * Px + Px / 2, {}}};
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter painter(&image);
  Canvas canvas(painter, image.height());
  canvas.SelectFace("Times New Roman");
  for (BoxProbe& p : probes) {
    canvas.SetGlyphBox(p.width, p.height);
    p.box = canvas.TextBoxOf(U'W');
  }

  const int base = probes[0].box.width;
  ASSERT_GT(base, 500);  // a W is most of an em wide
  EXPECT_NEAR(probes[1].box.width, 2 * base, 1);  // twice the width, same height
  EXPECT_EQ(probes[2].box.width, base);           // twice the height, same width
  EXPECT_NEAR(probes[3].box.width, base * 1000.5 / 1000, 1);  // fractions of a pixel count
  EXPECT_EQ(probes[0].box.height, 30);
  EXPECT_EQ(probes[1].box.height, 30);
  EXPECT_EQ(probes[2].box.height, 60);
}

}  // namespace
