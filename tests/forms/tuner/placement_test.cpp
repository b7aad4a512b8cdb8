// The shared placement function on small arrangements whose rectangles are
// worked out by hand: the stretch shares and where their rounding's pixels
// go, spare length of a box without stretch, margins and spacing, the floor
// an item's own minimum sets, and windows below the minimum.
#include "forms/tuner/placement.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace antenna::forms::tuner {
namespace {

// One arrangement with the window it is placed in. The minimum is what minimumSize must return,
// whatever the window; expected lists the rectangles in the order placeControls returns them,
// since the test compares by index.
struct PlacementCase {
  const char* name;
  Arrangement arrangement;
  Size window;
  Size minimum;
  // The names are views of string literals and own nothing; a view of a temporary string would
  // dangle once the table is returned.
  std::vector<std::pair<std::string_view, Rect>> expected;
};

// Works on its own copy of the item, so the box can be built in place and given a minimum of its
// own on top of what its children need.
Item withMinimum(Item item, Size minimum) {
  item.minimum = minimum;
  return item;
}

// Rectangles are x, y, width, height, and margins are left, top, right, bottom. In the group box,
// margins 5, 15, 6, 7 leave X at (5, 15) with a width of 60 - 5 - 6 = 49. Across a box's direction
// each child fills the whole inner size. In the nested case the rows need 12 and 6 px and the gap
// 5, so 23 of 40 px are used; the spare 17 go to the second row, the only one with stretch, which
// becomes 23 px high.
std::vector<PlacementCase> placementCases() {
  return {
      {"stretch 1:2 over 25 spare px: 8 and 16, the rounding's pixel to the first",
       row(0, {}, {control("A", {10, 5}, 1), control("B", {10, 5}, 2)}),
       {45, 5},
       {20, 5},
       {{"A", {0, 0, 19, 5}}, {"B", {19, 0, 26, 5}}}},
      {"equal stretch, 2 px left over: the first two take one each",
       row(0, {}, {control("A", {0, 4}, 1), control("B", {0, 4}, 1), control("C", {0, 4}, 1)}),
       {32, 4},
       {0, 4},
       {{"A", {0, 0, 11, 4}}, {"B", {11, 0, 11, 4}}, {"C", {22, 0, 10, 4}}}},
      {"leftover pixels skip children without stretch",
       row(0, {}, {control("Fixed", {7, 4}), control("A", {0, 4}, 2), control("B", {0, 4}, 2)}),
       {10, 4},
       {7, 4},
       {{"Fixed", {0, 0, 7, 4}}, {"A", {7, 0, 2, 4}}, {"B", {9, 0, 1, 4}}}},
      {"no stretch anywhere: minimum sizes packed at the start, the rest empty",
       column(3, {}, {control("A", {20, 10}), control("B", {30, 12})}),
       {100, 100},
       {30, 25},
       {{"A", {0, 0, 100, 10}}, {"B", {0, 13, 100, 12}}}},
      {"a spacer takes the spare length and is not placed",
       column(4, {}, {control("Top", {10, 10}), spacer(1), control("Bottom", {10, 10})}),
       {10, 100},
       {10, 28},
       {{"Top", {0, 0, 10, 10}}, {"Bottom", {0, 90, 10, 10}}}},
      {"a group box takes the item's rectangle, its controls lie inside its margins",
       group("Frame", column(2, {5, 15, 6, 7}, {control("X", {40, 20}), control("Y", {40, 20})})),
       {60, 80},
       {51, 64},
       {{"Frame", {0, 0, 60, 80}}, {"X", {5, 15, 49, 20}}, {"Y", {5, 37, 49, 20}}}},
      {"an item's own minimum raises the box's floor; the spare still goes by stretch",
       withMinimum(row(0, {}, {control("A", {10, 10}, 1)}), {50, 30}),
       {40, 20},
       {50, 30},
       {{"A", {0, 0, 50, 30}}}},
      {"below the minimum the minimum's rectangles: nothing shrinks or moves",
       row(4, {2, 2, 2, 2}, {control("A", {30, 20}, 1), control("B", {40, 25}, 3)}),
       {10, 10},
       {78, 29},
       {{"A", {2, 2, 30, 25}}, {"B", {36, 2, 40, 25}}}},
      {"nested: the row's height is its tallest child, the column's width its widest row",
       column(5, {},
              {row(1, {}, {control("A", {10, 8}), control("B", {20, 12})}),
               row(1, {}, {control("C", {50, 6}, 1)}, 1)}),
       {60, 40},
       {50, 23},
       {{"A", {0, 0, 10, 12}}, {"B", {11, 0, 20, 12}}, {"C", {0, 17, 60, 23}}}},
  };
}

TEST(Placement, HandWorkedArrangements) {
  for (const PlacementCase& c : placementCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(minimumSize(c.arrangement), c.minimum);
    const std::vector<PlacedControl> placed =
        placeControls(c.arrangement, c.window.width_px, c.window.height_px);
    // Asserted because the loop below indexes expected by the placed count. A spacer that was
    // placed after all would show up here.
    ASSERT_EQ(placed.size(), c.expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].control, c.expected[i].first);
      EXPECT_EQ(placed[i].rect, c.expected[i].second) << c.expected[i].first;
    }
  }
}

// Whatever the window, the stretching children split the spare length in
// their ratio to within the one pixel the rounding may add.
TEST(Placement, StretchRatioHeldAtEveryWidth) {
  // Zero minimum widths and no spacing make the whole window spare length, so each child's exact
  // share is its stretch over 1 + 2 + 5 = 8.
  const Arrangement three = row(
      0, {}, {control("One", {0, 1}, 1), control("Two", {0, 1}, 2), control("Five", {0, 1}, 5)});
  for (int width = 0; width <= 400; ++width) {
    const std::vector<PlacedControl> placed = placeControls(three, width, 1);
    const int one = rectOf(placed, "One")->width_px;
    const int two = rectOf(placed, "Two")->width_px;
    const int five = rectOf(placed, "Five")->width_px;
    // The sum must be exact even where single shares are a pixel off: rounding may move pixels
    // between children but not lose any. Width 0 is included and must give three empty widths.
    ASSERT_EQ(one + two + five, width);
    EXPECT_NEAR(two, 2.0 * width / 8, 1.0) << width;
    EXPECT_NEAR(five, 5.0 * width / 8, 1.0) << width;
    EXPECT_NEAR(one, 1.0 * width / 8, 1.0) << width;
  }
}

// A lone control is an arrangement too: without any stretch it still fills the 5 by 5 window,
// though its minimum is 1 by 1.
TEST(Placement, RectOfAnUnknownNameIsNull) {
  const std::vector<PlacedControl> placed = placeControls(control("A", {1, 1}), 5, 5);
  EXPECT_EQ(rectOf(placed, "B"), nullptr);
  // Asserted because the next line dereferences the pointer.
  ASSERT_NE(rectOf(placed, "A"), nullptr);
  EXPECT_EQ(*rectOf(placed, "A"), (Rect{0, 0, 5, 5}));
}

}  // namespace
}  // namespace antenna::forms::tuner
