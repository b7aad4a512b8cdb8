/*
 * Computes the pixel rectangle of each named control from a tree of rows and columns. minimumSize
 * works from the leaves up, and place then works from the root down, giving each child its minimum
 * plus a share of the spare length. placeControls starts the walk with at least the root's
 * minimum, which keeps the spare length from going negative further down.
 */
#include "forms/tuner/placement.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace antenna::forms::tuner {
namespace {

// along and across let one set of code serve both directions: along is the axis children follow
// each other on.
int along(Direction direction, Size size) {
  return direction == Direction::kRow ? size.width_px : size.height_px;
}
int across(Direction direction, Size size) {
  return direction == Direction::kRow ? size.height_px : size.width_px;
}

// Each child's share of `spare` pixels by stretch; see placement.h for the
// order the rounding's leftover pixels go in.
std::vector<int> spareShares(const std::vector<Item>& children, int spare) {
  // Stretch 1, 1, 1 with 10 spare pixels gives 3 each, and the one left over goes to the first
  // child: 4, 3, 3. Negative stretch counts as 0.
  std::vector<int> shares(children.size(), 0);
  std::int64_t total_stretch = 0;
  for (const Item& child : children) total_stretch += std::max(child.stretch, 0);
  // Also guards the division below against a zero total.
  if (total_stretch == 0 || spare <= 0) return shares;
  int given = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const std::int64_t stretch = std::max(children[i].stretch, 0);
    // The product is taken in 64 bits because spare times stretch can exceed an int.
    shares[i] = static_cast<int>(std::int64_t{spare} * stretch / total_stretch);
    given += shares[i];
  }
  // Fewer pixels are left than there are stretching children: one pass suffices.
  for (std::size_t i = 0; i < children.size() && given < spare; ++i) {
    if (children[i].stretch > 0) {
      ++shares[i];
      ++given;
    }
  }
  return shares;
}

// Adds a parent before its children, so a frame comes ahead of what it holds in the list.
void place(const Item& item, Rect rect, std::vector<PlacedControl>& placed) {
  if (!item.control.empty()) placed.push_back({item.control, rect});
  if (item.children.empty()) return;

  const Direction direction = item.direction;
  const Margins& m = item.margins;
  const Rect inside{rect.x_px + m.left_px, rect.y_px + m.top_px,
                    rect.width_px - m.left_px - m.right_px,
                    rect.height_px - m.top_px - m.bottom_px};
  const int inside_along = along(direction, {inside.width_px, inside.height_px});
  const int inside_across = across(direction, {inside.width_px, inside.height_px});

  std::vector<int> lengths;
  // The return on empty children above matters here: size() - 1 is unsigned and would wrap.
  int needed = item.spacing_px * static_cast<int>(item.children.size() - 1);
  for (const Item& child : item.children) {
    lengths.push_back(along(direction, minimumSize(child)));
    needed += lengths.back();
  }
  const std::vector<int> shares = spareShares(item.children, inside_along - needed);

  int position = direction == Direction::kRow ? inside.x_px : inside.y_px;
  for (std::size_t i = 0; i < item.children.size(); ++i) {
    const int length = lengths[i] + shares[i];
    // Across the direction a child fills the whole inside, whatever its own minimum.
    const Rect child_rect = direction == Direction::kRow
                                ? Rect{position, inside.y_px, length, inside_across}
                                : Rect{inside.x_px, position, inside_across, length};
    place(item.children[i], child_rect, placed);
    position += length + item.spacing_px;
  }
}

}  // namespace

// A row of 40x20 and 60x30 with spacing 5 and margins of 10 needs 40 + 5 + 60 + 20 = 125 by 30 +
// 20 = 50. The item's own minimum can raise either side, but not lower it.
Size minimumSize(const Arrangement& item) {
  Size size;
  if (!item.children.empty()) {
    const Direction direction = item.direction;
    int total_along = item.spacing_px * static_cast<int>(item.children.size() - 1);
    int most_across = 0;
    for (const Item& child : item.children) {
      const Size child_size = minimumSize(child);
      total_along += along(direction, child_size);
      most_across = std::max(most_across, across(direction, child_size));
    }
    const Margins& m = item.margins;
    size = direction == Direction::kRow ? Size{total_along, most_across}
                                        : Size{most_across, total_along};
    size.width_px += m.left_px + m.right_px;
    size.height_px += m.top_px + m.bottom_px;
  }
  return {std::max(size.width_px, item.minimum.width_px),
          std::max(size.height_px, item.minimum.height_px)};
}

std::vector<PlacedControl> placeControls(const Arrangement& arrangement, int width_px,
                                         int height_px) {
  const Size least = minimumSize(arrangement);
  std::vector<PlacedControl> placed;
  // A window smaller than the minimum gets the minimum layout, which then reaches past its edges.
  place(arrangement,
        {0, 0, std::max(width_px, least.width_px), std::max(height_px, least.height_px)}, placed);
  return placed;
}

// Returns the first match or nullptr. The pointer leads into `placed` and is lost when that vector
// changes or goes away.
const Rect* rectOf(const std::vector<PlacedControl>& placed, std::string_view control) {
  for (const PlacedControl& p : placed) {
    if (p.control == control) return &p.rect;
  }
  return nullptr;
}

}  // namespace antenna::forms::tuner
