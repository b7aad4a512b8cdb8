#pragma once
// The one function both back ends place the tuner window's controls with.
//
// Rules, in integer pixels:
// - a box's minimum along its direction is its children's minima, the spacing
//   between them and its margins; across, the largest child's minimum and the
//   margins; an item's own `minimum` raises either;
// - a window smaller than the arrangement's minimum gets the minimum's
//   rectangles (the back end scrolls over them);
// - the spare length of a box goes to its children in proportion to their
//   stretch, each share rounded down; the pixels left over by the rounding go
//   one each to the stretching children from the first (left, top) on, so
//   the shares always add up to the spare length exactly. A box whose
//   children all have stretch 0 leaves its spare length empty at its end
//   (right, bottom);
// - across its box's direction a child fills the box's inside.
//
// Example (children minimum 10 px, stretch 1 and 2, no spacing, box 45 px):
// spare 25 -> shares 8 and 16, one pixel left -> the first: 19 and 26 px.
#include <string_view>
#include <vector>

#include "forms/tuner/arrangement.h"

namespace antenna::forms::tuner {

struct PlacedControl {
  std::string_view control;
  Rect rect;  // in the window's client area, (0, 0) at its top left
};

Size minimumSize(const Arrangement& arrangement);

// One rectangle per named item (controls and group boxes), in the tree's
// order: a group box before the controls inside it.
std::vector<PlacedControl> placeControls(const Arrangement& arrangement, int width_px,
                                         int height_px);

// The rectangle placed for `control`; nullptr when nothing of that name was placed.
const Rect* rectOf(const std::vector<PlacedControl>& placed, std::string_view control);

}  // namespace antenna::forms::tuner
