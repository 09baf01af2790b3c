// The grid layout for the default 400 x 300 frame with 4-pixel borders and a 20-pixel title.
#include <gtest/gtest.h>

#include "core/commands.h"
#include "ui/controls.h"
#include "ui/layout.h"

namespace {

constexpr LayoutMetrics Metrics{4, 4, 20};

// One control's expected rectangle in whole pixels after PlaceRect; name labels a failing row.
struct Expected {
  const char* name;
  std::uint16_t id;
  int x, y, width, height;
};

// Looks up a control by id and places it; a missing id records a failure and returns an empty
// rectangle, so the remaining checks still run.
PlacedRect Placed(const ControlLayout& layout, std::uint16_t id) {
  for (const ControlRect& r : layout) {
    if (r.id == id) return PlaceRect(r);
  }
  ADD_FAILURE() << "no control 0x" << std::hex << id;
  return {};
}

// x, y, width and height are checked one by one, so a failure says which of them is off.
void ExpectRects(const ControlLayout& layout, std::initializer_list<Expected> rows) {
  for (const Expected& e : rows) {
    const PlacedRect p = Placed(layout, e.id);
    EXPECT_EQ(p.x, e.x) << e.name;
    EXPECT_EQ(p.y, e.y) << e.name;
    EXPECT_EQ(p.width, e.width) << e.name;
    EXPECT_EQ(p.height, e.height) << e.name;
  }
}

// u = 3.92, bw = 39, mx = 1: columns at 8.92 + k * 42.92.
// v = 272 / 111, bh = 24, my = 3: rows at 9.4504 + k * 26.4504.
TEST(Layout, DefaultFrameWithStatusLine) {
  // Worked from the comment above: 0 sits in column 0 at 8.92 and is placed at 9, Not in column 8
  // at 8.92 + 8 * 42.92 = 352.28 and is placed at 352, and x to the 1/y in row 4 at 9.4504 + 4 *
  // 26.4504 = 115.25 and is placed at 115.
  const ControlLayout layout = ComputeLayout(400, 300, Metrics, StatusLine::Shown);
  ExpectRects(layout, {
                          {"status line, nine cells", StatusField, 9, 9, 382, 24},
                          {"0, bottom left of the keypad", CmdDigit0, 9, 36, 39, 24},
                          {"Not, bottom right", CmdNot, 352, 36, 39, 24},
                          {"x to the 1/y", CmdRoot, 309, 115, 39, 24},
                          {"Help", CmdHelp, 9, 195, 39, 24},
                          {"User2", CmdUser2, 352, 195, 39, 24},
                          {"Entry", CmdEntryMode, 9, 221, 39, 24},
                          {"entry mode, two cells", EntryModeField, 52, 221, 81, 24},
                          {"display mode, two cells", DisplayModeField, 181, 221, 81, 24},
                          {".xxxx", CmdDecimals, 266, 221, 39, 24},
                          {"angle mode", AngleModeField, 352, 221, 39, 24},
                          {"entry field, eight cells", EntryField, 9, 248, 339, 24},
                          {"parentheses", ParenField, 352, 248, 39, 24},
                      });
}

// v = 2.72, bh = 27, my = 1: the keypad takes the status row, which stays at 7.72.
TEST(Layout, DefaultFrameWithoutStatusLine) {
  // Rows step by 29.72 here: 1 at 7.72 + 29.72 = 37.44 is placed at 37, and Help in row 6 at 7.72
  // + 6 * 29.72 = 186.04 is placed at 186; the status field keeps its place but has no size.
  const ControlLayout layout = ComputeLayout(400, 300, Metrics, StatusLine::Hidden);
  ExpectRects(layout, {
                          {"status line exists but is empty", StatusField, 9, 8, 0, 0},
                          {"0 on the lowest row", CmdDigit0, 9, 8, 39, 27},
                          {"1 one row up", CmdDigit1, 9, 37, 39, 27},
                          {"Help", CmdHelp, 9, 186, 39, 27},
                          {"entry field", EntryField, 9, 245, 339, 27},
                      });
}

TEST(Layout, EveryControlHasOneCellAndCellsDoNotOverlap) {
  // Checked at a second size: every pair of controls is compared once, ids must differ, and
  // rectangles must lie apart on at least one axis.
  const ControlLayout layout = ComputeLayout(640, 480, Metrics, StatusLine::Shown);
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const PlacedRect a = PlaceRect(layout[i]);
    for (std::size_t j = i + 1; j < layout.size(); ++j) {
      ASSERT_NE(layout[i].id, layout[j].id);
      const PlacedRect b = PlaceRect(layout[j]);
      // The comparisons use <=, so rectangles whose edges touch count as apart.
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << std::hex << layout[i].id << " overlaps " << layout[j].id;
    }
  }
}

// Odd pixels of margin go to the right and the top; the face stays inside the interior.
TEST(Layout, LargerFrameScalesAndStaysCentred) {
  // The interior is 1003 - 2 * 4 = 995 wide and 757 - 2 * 4 - 20 = 729 high.
  const ControlLayout layout = ComputeLayout(1003, 757, Metrics, StatusLine::Shown);
  const PlacedRect zero = Placed(layout, CmdDigit0);
  const PlacedRect parens = Placed(layout, ParenField);
  EXPECT_EQ(zero.width, 99);   // w = 995, u = 9.95
  EXPECT_EQ(zero.height, 65);  // h = 729, v = 6.567...
  // The left margin is measured from the inner border at 4, the right margin from the interior's
  // right edge at 4 + 995.
  const int left = zero.x - 4;
  const int right = 4 + 995 - (parens.x + parens.width);
  // The right margin may exceed the left by at most 2 pixels, never fall short of it.
  EXPECT_GE(right, left);
  EXPECT_LE(right - left, 2);
}

TEST(Layout, FrameWithNoRoomGivesEmptyOrNegativeSizesWithoutFailing) {
  // A frame 6 wide has no interior, 6 - 8 = -2, yet every rectangle must still be computed, each
  // with a width of zero or less.
  const ControlLayout layout = ComputeLayout(6, 10, Metrics, StatusLine::Shown);
  for (const ControlRect& r : layout) EXPECT_LE(r.width, 0);
}

}  // namespace
