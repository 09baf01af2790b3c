// The painters' pixels: bevels and colours by category, the pressed look, markup, the number
// display's marks, clipping. Widgets are grabbed offscreen and read at chosen points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paint_support.h"
#include "ui/controls.h"
#include "ui/markup_layout.h"

namespace {

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;

struct BevelCase {
  const char* name;
  std::uint32_t flags;
  ColorCategory faceOf;
  std::uint32_t light, dark;
};

TEST_F(PaintTest, ButtonFaceAndBevelByCategoryAndPress) {
  State.Settings.BorderX = 3;
  State.Settings.BorderY = 2;
  const BevelCase cases[] = {
      {"digit", FlagDigit, ColorCategory::Digit, White, Black},
      {"digit with register mark", FlagDigit | FlagRegister, ColorCategory::Register, White, Black},
      {"pressed digit: operation colours, inverted bevel", FlagDigit | FlagPressed, ColorCategory::Operation,
       Black, White},
      {"pressed register digit", FlagDigit | FlagRegister | FlagPressed, ColorCategory::Operation, Black, White},
  };
  for (const BevelCase& c : cases) {
    const Shot s = ButtonShot("7", c.flags, 60, 40);
    // Top corners take the light edge, bottom corners the dark one.
    EXPECT_EQ(s.At(0, 39), c.light) << c.name;
    EXPECT_EQ(s.At(59, 39), c.light) << c.name;
    EXPECT_EQ(s.At(0, 0), c.dark) << c.name;
    EXPECT_EQ(s.At(59, 0), c.dark) << c.name;
    // Edges BorderX wide at the sides and BorderY high at top and bottom.
    EXPECT_EQ(s.At(2, 20), c.light) << c.name;
    EXPECT_EQ(s.At(57, 20), c.dark) << c.name;
    EXPECT_EQ(s.At(30, 38), c.light) << c.name;
    EXPECT_EQ(s.At(30, 1), c.dark) << c.name;
    EXPECT_EQ(s.At(3, 2), Background(c.faceOf)) << c.name;
    EXPECT_EQ(s.At(56, 37), Background(c.faceOf)) << c.name;
  }
}

TEST_F(PaintTest, PressedLabelFollowsTheSunkenFace) {
  const Rect inside{4, 4, 56, 36};
  for (const int border : {1, 4}) {
    State.Settings.BorderX = border;
    State.Settings.BorderY = border;
    const Shot up = ButtonShot("7", FlagDigit, 60, 40);
    const Shot down = ButtonShot("7", FlagDigit | FlagPressed, 60, 40);
    const Rect raised = up.InkBox(Background(ColorCategory::Digit), inside);
    const Rect pressed = down.InkBox(Background(ColorCategory::Operation), inside);
    ASSERT_LT(raised.left, raised.right);
    // Borders of 1 halve to 0: the label stays; borders of 4 move it 2 right and 2 down.
    const int shift = border / 2;
    EXPECT_EQ(pressed.left, raised.left + shift) << border;
    EXPECT_EQ(pressed.right, raised.right + shift) << border;
    EXPECT_EQ(pressed.bottom, raised.bottom - shift) << border;
    EXPECT_EQ(pressed.top, raised.top - shift) << border;
  }
}

TEST_F(PaintTest, SuperscriptIsSmallerAndRaised) {
  // "x\x1e" "2" at 90 by 60: box 30 by 30, the 2 at 22.5 raised by 22.5*8/16 = 11 pixels.
  const std::uint32_t face = Background(ColorCategory::Misc);
  const Shot s = ButtonShot("x\x1e" "2", FlagMisc, 90, 60);
  const Rect ink = s.InkBox(face, {2, 2, 88, 58});
  ASSERT_GT(ink.right - ink.left, 10);
  // The x's feet stand on the baseline at the left end; the 2's foot at the right end.
  const Rect x = s.InkBox(face, {ink.left, ink.bottom, ink.left + 3, ink.top});
  const Rect two = s.InkBox(face, {ink.right - 3, ink.bottom, ink.right, ink.top});
  EXPECT_NEAR(two.bottom - x.bottom, 11, 1);
  EXPECT_GT(two.top, x.top);
}

TEST_F(PaintTest, EmptyTextPaintsOnlyFaceAndFrame) {
  State.Settings.BorderX = 2;
  State.Settings.BorderY = 2;
  struct Case {
    const char* name;
    std::uint16_t field;
    std::uint32_t face;
  };
  State.Settings.EntryMode = EntryDecimal;
  const Case cases[] = {{"status line", StatusField, Background(ColorCategory::Status)},
                        {"blank decimal entry", EntryField, Background(ColorCategory::Entry)}};
  for (const Case& c : cases) {
    const Shot s = FieldShot(c.field, "", 200, 30);
    EXPECT_EQ(s.InkBox(c.face, {2, 2, 198, 28}).right, 0) << c.name;
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 15}, {199, 29}, {198, 15}, {100, 1}, {100, 28}})
      EXPECT_EQ(s.At(x, y), Black) << c.name << " at " << x << "," << y;
  }
}

TEST_F(PaintTest, BlankHexEntryShowsOnlyTheLoweredRadixMark) {
  State.Settings.EntryMode = EntryHexadecimal;
  State.EntryActive = 0;
  State.ResultShown = 0;
  const Shot s = FieldShot(EntryField, "", 360, 40);
  const Rect ink = s.InkBox(Background(ColorCategory::Entry), {1, 1, 359, 39});
  ASSERT_LT(ink.left, ink.right);
  // One small glyph in the last cell before the right margin, below the digits' baseline.
  EXPECT_GT(ink.left, 330);
  EXPECT_LT(ink.top - ink.bottom, 20);
  const int digitsBaseline = (40 - 28) / 2 + 28 / 4;
  EXPECT_LT(ink.bottom, digitsBaseline);
}

// Entry field 360 by 40 with 18 cells: base box 20 by 28, so the marks lie 28/6 = 4 rows up.
TEST_F(PaintTest, BinaryGroupMarksUnderEveryOtherGroupOfFour) {
  State.Settings.EntryMode = EntryBinary;
  State.EntryActive = 1;
  const std::uint32_t face = Background(ColorCategory::Entry);
  const Shot s = FieldShot(EntryField, "10110011", 360, 40);
  const int row = 4;
  std::vector<std::pair<int, int>> runs;  // first and last ink column
  for (int x = 1; x < 359; ++x) {
    if (!s.IsInk(x, row, face)) continue;
    if (!runs.empty() && runs.back().second == x - 1)
      runs.back().second = x;
    else
      runs.emplace_back(x, x);
  }
  ASSERT_EQ(runs.size(), 4u);
  const int k = (runs[3].second - runs[3].first) / 4;  // lines span 4k, both ends drawn
  ASSERT_GT(k, 0);
  const int x0 = 360 - 20 / 8 - 12 * k / 16 - k / 2;
  EXPECT_EQ(runs[3].second, x0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(runs[3 - i].second, x0 - 8 * i * k) << i;
    EXPECT_EQ(runs[3 - i].first, x0 - (8 * i + 4) * k) << i;
  }
  // The marks lie under digits: the last digit's ink stands above the first mark.
  EXPECT_LT(s.InkBox(face, {x0 - k, row + 2, x0, 39}).right, x0 + 1);
  EXPECT_NE(s.InkBox(face, {x0 - k, row + 2, x0, 39}).right, 0);

  // The same digits typed in decimal have no marks.
  State.Settings.EntryMode = EntryDecimal;
  const Shot decimal = FieldShot(EntryField, "10110011", 360, 40);
  EXPECT_EQ(decimal.InkBox(face, {1, row, 359, row + 1}).right, 0);
}

TEST_F(PaintTest, RightAlignedTextTooWideLosesItsLeftEnd) {
  State.ResultShown = 1;
  const std::uint32_t face = Background(ColorCategory::Entry);
  const Rect inside{1, 1, 359, 39};
  const Rect one = FieldShot(EntryField, "0", 360, 40).InkBox(face, inside);
  const Rect many = FieldShot(EntryField, std::string(60, '0'), 360, 40).InkBox(face, inside);
  // The right end stays where a short text ends; the left end runs into the frame.
  EXPECT_EQ(many.right, one.right);
  EXPECT_EQ(many.left, inside.left);
}

TEST_F(PaintTest, NoAdvanceDrawsTwoGlyphsAtOnePlace) {
  const std::uint32_t face = Background(ColorCategory::Status);
  const Rect inside{1, 1, 239, 29};
  const Shot o = FieldShot(StatusField, "O", 240, 30);
  const Shot x = FieldShot(StatusField, "X", 240, 30);
  const Shot both = FieldShot(StatusField, "\x11OX", 240, 30);
  const Shot apart = FieldShot(StatusField, "OX", 240, 30);
  for (int py = inside.bottom; py < inside.top; ++py)
    for (int px = inside.left; px < inside.right; ++px)
      if (o.IsInk(px, py, face) || x.IsInk(px, py, face)) {
        ASSERT_TRUE(both.IsInk(px, py, face)) << px << "," << py;
      }
  const Rect oBox = o.InkBox(face, inside), xBox = x.InkBox(face, inside);
  const Rect bothBox = both.InkBox(face, inside);
  EXPECT_EQ(bothBox.left, std::min(oBox.left, xBox.left));
  EXPECT_EQ(bothBox.right, std::max(oBox.right, xBox.right));
  EXPECT_GT(apart.InkBox(face, inside).right, bothBox.right);
}

TEST_F(PaintTest, ClientBackgroundInTheClientColour) {
  const Shot s = BackgroundShot(50, 40);
  EXPECT_EQ(s.At(0, 0), 0x1F007Fu);
  EXPECT_EQ(s.At(49, 39), 0x1F007Fu);
}

}  // namespace
