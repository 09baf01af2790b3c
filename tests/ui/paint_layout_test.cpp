// The markup walk and the painters' geometry as numbers: no pixels, no canvas.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"
#include "ui/control_geometry.h"
#include "ui/controls.h"
#include "ui/markup_layout.h"

namespace {

// Fixed{pixels} is multiplied by FixedOne in Fixed, so Px(20) is a whole 20 pixels in fixed point
// and can be compared directly with the fixed-point boxes the geometry returns.
constexpr Fixed Px(int pixels) { return Fixed{pixels} * FixedOne; }

// A glyph as wide as its box, its box height tall, in whole pixels.
TextBox BoxSized(unsigned char, Fixed w, Fixed h) {
  // This is the measure callback for both walks. It ignores the glyph and truncates the
  // fixed-point box to whole pixels, so two raises on a 20 px base (11.25 px) report 11.
  return {static_cast<int>(w / FixedOne), static_cast<int>(h / FixedOne)};
}

// Holds one glyph as the draw callback receives it: its box cut to whole pixels and its position.
// The defaulted equality lets a whole drawing be checked against one expected vector.
struct DrawnGlyph {
  char glyph;
  int widthPx, heightPx, x, y;
  bool operator==(const DrawnGlyph&) const = default;
};

// Runs DrawMarkup from (x, y) with BoxSized as the measure and records each drawn glyph in order.
// Marks such as \x1e or \x11 yield no entry of their own.
std::vector<DrawnGlyph> Draw(std::string_view text, const MarkupBase& base, int x, int y) {
  std::vector<DrawnGlyph> drawn;
  DrawMarkup(text, base, x, y, BoxSized, [&](unsigned char g, Fixed w, Fixed h, int gx, int gy) {
    drawn.push_back(
        {static_cast<char>(g), static_cast<int>(w / FixedOne), static_cast<int>(h / FixedOne), gx, gy});
  });
  return drawn;
}

// One row of the measuring table; name labels a failing row.
struct MeasureCase {
  const char* name;
  std::string text;
  AdvanceBy advanceBy;
  TextExtent expected;
};

// Base box 20 by 20 pixels; cells 10 wide when the walk advances by cells.
TEST(MarkupLayout, MeasuresWidthAndTallestBox) {
  // Raised boxes are 20*12/16 = 15 px and doubly raised 20*9/16 = 11.25 → 11. A lowered radix cell
  // is 10*12/16 = 7.5 → 7, hence 10 + 10 + 7. Height is the tallest box seen, and text with no
  // glyph measures 0 by 0.
  const MeasureCase cases[] = {
      {"empty", "", AdvanceBy::GlyphWidth, {0, 0}},
      {"two glyphs", "ab", AdvanceBy::GlyphWidth, {40, 20}},
      {"x squared: 12/16 box", "x\x1e" "2", AdvanceBy::GlyphWidth, {20 + 15, 20}},
      {"two raises: 9/16 box", "\x1e\x1e" "a", AdvanceBy::GlyphWidth, {11, 11}},
      {"fraction back to full size", "\x1e" "3\x16/\x1f" "4\x16" "5", AdvanceBy::GlyphWidth,
       {15 + 20 + 15 + 20, 20}},
      {"no advance: first glyph takes no width", "\x11" "ab", AdvanceBy::GlyphWidth, {20, 20}},
      {"no advance survives a mark before its glyph", "\x11\x16\x1e" "ab", AdvanceBy::GlyphWidth, {15, 15}},
      {"only marks", "\x1e\x1f\x16\x11", AdvanceBy::GlyphWidth, {0, 0}},
      {"cells, with a smaller radix cell", "12\x1f" "2", AdvanceBy::Cell, {10 + 10 + 7, 20}},
      {"stops at the terminator", std::string("a\0b", 3), AdvanceBy::GlyphWidth, {20, 20}},
  };
  for (const MeasureCase& c : cases) {
    // Only AdvanceBy::Cell rows use the cell width of 10; the others advance by each glyph's own
    // width.
    const MarkupBase base{Px(20), Px(20), 10, c.advanceBy};
    const TextExtent e = MeasureMarkup(c.text, base, BoxSized);
    EXPECT_EQ(e.width, c.expected.width) << c.name;
    EXPECT_EQ(e.height, c.expected.height) << c.name;
  }
}

// Base 20 px: offset 20/4 = 5. A raise gives a 15 px box and +15*8/16 = 7 (7.5 truncated);
// a lowering -15*6/16 = -5 (5.625 truncated); a second raise a 11 px box (11.25) and
// +11.25*8/16 = 5 more.
TEST(MarkupLayout, BaselineOffsetsInWholePixels) {
  // A cell width of 0 is never used here, because the walk advances by glyph width. At base 20
  // every unmarked glyph sits 5 above y, e.g. 'x' drawn at 10 + 5 = 15.
  const MarkupBase base{Px(20), Px(20), 0, AdvanceBy::GlyphWidth};
  EXPECT_EQ(Draw("x\x1e" "2", base, 3, 10),
            (std::vector<DrawnGlyph>{{'x', 20, 20, 3, 15}, {'2', 15, 15, 23, 22}}));
  // The lowered 2 lands at 5 - 5 = 0 with a 15 px box. The m after MarkNormal is back at 5,
  // starting at 20 + 15 = 35.
  EXPECT_EQ(Draw("n\x1f" "2\x16m", base, 0, 0),
            (std::vector<DrawnGlyph>{{'n', 20, 20, 0, 5}, {'2', 15, 15, 20, 0}, {'m', 20, 20, 35, 5}}));
  EXPECT_EQ(Draw("\x1e\x1e" "a", base, 0, 0), (std::vector<DrawnGlyph>{{'a', 11, 11, 0, 5 + 7 + 5}}));
  // Marks are not a stack: a lowering after a raise adds up, MarkNormal goes straight back.
  EXPECT_EQ(Draw("\x1e\x1f" "a\x16" "b", base, 0, 0),
            (std::vector<DrawnGlyph>{{'a', 11, 11, 0, 5 + 7 - 4}, {'b', 20, 20, 11, 5}}));
}

// \x11 holds the pen for one glyph only: '|' is drawn at the '-' position x = 4, and 'c' then
// advances by the '|' width to 4 + 20 = 24.
TEST(MarkupLayout, NoAdvanceDrawsTheNextGlyphOverTheSame) {
  const MarkupBase base{Px(20), Px(20), 0, AdvanceBy::GlyphWidth};
  EXPECT_EQ(Draw("\x11" "-|c", base, 4, 0),
            (std::vector<DrawnGlyph>{{'-', 20, 20, 4, 5}, {'|', 20, 20, 4, 5}, {'c', 20, 20, 24, 5}}));
}

TEST(MarkupLayout, CellsAdvanceByTheCurrentCellWidth) {
  const MarkupBase base{Px(20), Px(20), 10, AdvanceBy::Cell};
  // Each glyph advances by the current cell, not its glyph width: 100, 110, then the lowered 2 at
  // 120 takes a 7 px cell (10*12/16 truncated), so the last 1 starts at 127.
  EXPECT_EQ(Draw("10\x1f" "2\x16" "1", base, 100, 0),
            (std::vector<DrawnGlyph>{{'1', 20, 20, 100, 5}, {'0', 20, 20, 110, 5}, {'2', 15, 15, 120, 0},
                                     {'1', 20, 20, 127, 5}}));
}

TEST(ControlGeometry, GlyphBoxesFromTheControlSize) {
  // Both halves stay in fixed point, so 41 rows give a 20.5 px height rather than 20.
  const GlyphBox button = ButtonGlyphBox({0, 0, 100, 41});
  EXPECT_EQ(button.width, Px(100) / 3);  // 2184533: truncated in fixed point, not in pixels
  EXPECT_EQ(button.height, Px(41) / 2);

  // The width is 360 over 18 cells; the tall option makes the height 1.4 times that, 28 px.
  const GlyphBox entry = FieldGlyphBox({0, 0, 360, 40}, 18, RightAlignedText | TallText | NumberDisplay);
  EXPECT_EQ(entry.width, Px(20));
  EXPECT_EQ(entry.height, Px(20) * 14 / 10);

  // With 3 cells the width is 100/3, and without the tall option the height is half the control,
  // 12.5 px.
  const GlyphBox status = FieldGlyphBox({0, 0, 100, 25}, 3, 0);
  EXPECT_EQ(status.width, Px(100) / 3);
  EXPECT_EQ(status.height, Px(25) / 2);

  // A field without cells must not divide by zero.
  EXPECT_EQ(FieldGlyphBox({0, 0, 50, 20}, 0, 0).width, Px(50));
}

TEST(ControlGeometry, StartPoints) {
  const Rect r{0, 0, 100, 40};
  // (0 + 100 - 30) / 2 = 35; (0 + 40 - 21) / 2 = 9.
  EXPECT_EQ(ButtonTextStart(r, 30, 21, ButtonLook::Raised, 2, 2).x, 35);
  EXPECT_EQ(ButtonTextStart(r, 30, 21, ButtonLook::Raised, 2, 2).y, 9);
  // Pressed: BorderX/2 right, BorderY/2 down; with borders of 1 the label stays.
  EXPECT_EQ(ButtonTextStart(r, 30, 21, ButtonLook::Pressed, 1, 1).x, 35);
  EXPECT_EQ(ButtonTextStart(r, 30, 21, ButtonLook::Pressed, 1, 1).y, 9);
  EXPECT_EQ(ButtonTextStart(r, 30, 21, ButtonLook::Pressed, 2, 3).x, 36);
  EXPECT_EQ(ButtonTextStart(r, 30, 21, ButtonLook::Pressed, 2, 3).y, 8);
  // A label wider than the button: halving truncates toward zero, (100 - 105) / 2 = -2.
  EXPECT_EQ(ButtonTextStart(r, 105, 21, ButtonLook::Raised, 1, 1).x, -2);

  const GlyphBox base{Px(24) + FixedOne / 2, Px(20)};  // margins 24.5/8 = 3 and 24.5/3 = 8
  EXPECT_EQ(FieldTextStart(r, RightAlignedText, 50, 20, base).x, 100 - 50 - 3);
  EXPECT_EQ(FieldTextStart(r, 0, 50, 20, base).x, 8);
  EXPECT_EQ(FieldTextStart(r, CenteredText, 50, 20, base).x, 25);
  EXPECT_EQ(FieldTextStart(r, CenteredText | RightAlignedText, 50, 20, base).x, 25);  // centring wins
  // The vertical start centres the 20 px base height, (40 - 20) / 2 = 10, and does not depend on
  // the alignment flags.
  EXPECT_EQ(FieldTextStart(r, 0, 50, 20, base).y, 10);
}

// One row: the four State fields to set, then the expected radix suffix markup (a lowering mark
// plus the radix sign), and whether hex cells and group marks apply.
struct ModeCase {
  const char* name;
  std::int32_t entryActive, resultShown, entryMode, displayMode;
  const char* suffix;
  bool hexCells, groupMarks;
};

TEST(ControlGeometry, RadixSuffixCellsAndGroupMarksFollowTheModes) {
  // The rows show the rule. While typing, the entry mode decides; with only a result shown, the
  // display mode decides; with neither, the entry mode still picks the suffix but not the hex
  // cells.
  const ModeCase cases[] = {
      {"typing binary", 1, 0, EntryBinary, DisplayDecimal, "\x1f" "2", false, true},
      {"typing octal", 1, 0, EntryOctal, DisplayBinary, "\x1f" "8", false, false},
      {"typing hex", 1, 0, EntryHexadecimal, DisplayDecimal, "\x1fH", true, false},
      {"typing decimal while showing hex", 1, 1, EntryDecimal, DisplayHexadecimal, "", false, false},
      {"binary result", 0, 1, EntryDecimal, DisplayBinary, "\x1f" "2", false, true},
      {"padded binary result", 0, 1, EntryDecimal, DisplayPaddedBinary, "\x1f" "2", false, true},
      {"padded octal result", 0, 1, EntryDecimal, DisplayPaddedOctal, "\x1f" "8", false, false},
      {"segment:offset result", 0, 1, EntryBinary, DisplaySegmentOffset, "\x1fH", true, false},
      {"IEEE result", 0, 1, EntryDecimal, DisplayIeeeDouble, "\x1fH", true, false},
      {"decimal result", 0, 1, EntryHexadecimal, DisplayFixed, "", false, false},
      {"blank field follows the entry mode", 0, 0, EntryHexadecimal, DisplayBinary, "\x1fH", false, false},
  };
  for (const ModeCase& c : cases) {
    // A value-initialised state, so the four fields set below are the only ones that differ
    // between rows.
    CalculatorState s{};
    s.EntryActive = c.entryActive;
    s.ResultShown = c.resultShown;
    s.Settings.EntryMode = c.entryMode;
    s.Settings.DisplayMode = c.displayMode;
    EXPECT_STREQ(RadixSuffix(s), c.suffix) << c.name;
    EXPECT_EQ(UsesHexCells(s), c.hexCells) << c.name;
    EXPECT_EQ(ShowsGroupMarks(s), c.groupMarks) << c.name;
  }
}

// Cells 10 wide, base box 17 by 30: x0 = 300 - 17/8 - 12*10/16 - 10/2 = 300 - 2 - 7 - 5.
TEST(ControlGeometry, GroupMarksUnderEveryOtherGroupOfFourCells) {
  const auto lines = GroupMarkLines({0, 0, 300, 40}, {Px(17), Px(30)}, 10);
  const int x0 = 286;
  // Each mark spans four cells (40 px) leftward, and the next starts eight cells (80 px) further
  // left. y = 30/6 = 5.
  const MarkLine expected[GroupMarkCount] = {
      {x0, x0 - 40, 5}, {x0 - 80, x0 - 120, 5}, {x0 - 160, x0 - 200, 5}, {x0 - 240, x0 - 280, 5}};
  for (int i = 0; i < GroupMarkCount; ++i) {
    EXPECT_EQ(lines[i].x1, expected[i].x1) << i;
    EXPECT_EQ(lines[i].x2, expected[i].x2) << i;
    EXPECT_EQ(lines[i].y, expected[i].y) << i;
  }
}

}  // namespace
