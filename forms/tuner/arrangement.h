#pragma once
// How the tuner window's controls are arranged, as a tree of boxes free of any
// toolkit. Both back ends turn the same tree into the same pixels through
// placeControls() (forms/tuner/placement.h), so the Qt and the Win32 window
// cannot drift apart and a test can check the rectangles without a window.
//
// An Item is one of four things, told apart by what it holds:
//   control, no children   a named control (a leaf): "CoilTurnsEdit"
//   control and children   a group box: the frame takes the item's rectangle,
//                          the children are laid out inside its margins
//   children, no control   a plain row or column of children
//   neither                empty space (a spacer) that takes its stretch
//
//   Item form = column(4, {}, {
//       row(4, {}, {control("TurnsLabel", {56, 22}), control("TurnsEdit", {60, 22}, 1)}),
//       spacer(1)});
//   minimumSize(form) -> 120 x 26 (the row, 4 px spacing, an empty spacer);
//   at 200 x 100 TurnsEdit gets (60, 0, 140, 22) and the spacer the last 74 px.
#include <string_view>
#include <utility>
#include <vector>

namespace antenna::forms::tuner {

struct Size {
  int width_px = 0;
  int height_px = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int x_px = 0;
  int y_px = 0;
  int width_px = 0;
  int height_px = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Margins {
  int left_px = 0;
  int top_px = 0;
  int right_px = 0;
  int bottom_px = 0;
};

// kRow: children side by side, left to right. kColumn: stacked, top to bottom.
enum class Direction { kRow, kColumn };

struct Item {
  std::string_view control;  // object name; empty for a plain box or a spacer
  Direction direction = Direction::kRow;
  int spacing_px = 0;  // between neighbouring children
  Margins margins;     // around the children
  std::vector<Item> children;
  // The least size this item is given. A box is never smaller than its
  // children need either; this only raises that floor.
  Size minimum;
  // Share of the parent box's spare length along the parent's direction.
  // Across the parent's direction every child fills the parent's inside.
  int stretch = 0;
};

// The whole window is one item, its root.
using Arrangement = Item;

// Built member by member: GCC warns of every member a designated initializer leaves out.
inline Item control(std::string_view name, Size minimum, int stretch = 0) {
  Item item;
  item.control = name;
  item.minimum = minimum;
  item.stretch = stretch;
  return item;
}

inline Item spacer(int stretch) {
  Item item;
  item.stretch = stretch;
  return item;
}

inline Item box(Direction direction, int spacing_px, Margins margins, std::vector<Item> children,
                int stretch) {
  Item item;
  item.direction = direction;
  item.spacing_px = spacing_px;
  item.margins = margins;
  item.children = std::move(children);
  item.stretch = stretch;
  return item;
}

inline Item row(int spacing_px, Margins margins, std::vector<Item> children, int stretch = 0) {
  return box(Direction::kRow, spacing_px, margins, std::move(children), stretch);
}

inline Item column(int spacing_px, Margins margins, std::vector<Item> children, int stretch = 0) {
  return box(Direction::kColumn, spacing_px, margins, std::move(children), stretch);
}

// A group box named `name` around the box `inside`.
inline Item group(std::string_view name, Item inside) {
  inside.control = name;
  return inside;
}

}  // namespace antenna::forms::tuner
