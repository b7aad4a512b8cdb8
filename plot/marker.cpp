/*
 * Turns a marker shape, centre and size into drawing items appended to the caller's list. Filled
 * shapes become a circle or one closed path, while the cross and plus become two separate line
 * segments.
 */
#include "plot/marker.h"

#include <cmath>

namespace antenna::plot {

void addMarker(std::vector<Item>& items, MarkerShape shape, Point c, double size_px,
               const Stroke& stroke, Color fill) {
  // The negated comparison also turns away a NaN size.
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !(size_px > 0)) return;
  const double h = size_px / 2;
  auto closed = [&](std::vector<Point> points) {
    items.emplace_back(Path{std::move(points), true, stroke, fill});
  };
  auto open = [&](Point a, Point b) {
    // Open shapes take the fill colour when they have no stroke of their own.
    const Stroke s = visible(stroke) ? stroke : Stroke{fill, 1.5, Dash::Solid};
    // With neither a visible stroke nor a visible fill, an open shape adds nothing.
    if (visible(s)) items.emplace_back(Path{{a, b}, false, s, kNoColor});
  };
  switch (shape) {
    case MarkerShape::Circle:
      items.emplace_back(Circle{c, h, stroke, fill});
      break;
    case MarkerShape::Square:
      closed({{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}});
      break;
    case MarkerShape::Diamond:
      closed({{c.x, c.y - h}, {c.x + h, c.y}, {c.x, c.y + h}, {c.x - h, c.y}});
      break;
    case MarkerShape::TriangleUp:
      // Canvas y grows downward, so the apex is at minus h. At size 8 it lies 4 px above the
      // centre and the base 3 px below, which makes the sides nearly equal.
      closed({{c.x, c.y - h}, {c.x + h, c.y + h * 0.75}, {c.x - h, c.y + h * 0.75}});
      break;
    case MarkerShape::TriangleDown:
      closed({{c.x, c.y + h}, {c.x + h, c.y - h * 0.75}, {c.x - h, c.y - h * 0.75}});
      break;
    case MarkerShape::Cross:
      open({c.x - h, c.y - h}, {c.x + h, c.y + h});
      open({c.x - h, c.y + h}, {c.x + h, c.y - h});
      break;
    case MarkerShape::Plus:
      open({c.x - h, c.y}, {c.x + h, c.y});
      open({c.x, c.y - h}, {c.x, c.y + h});
      break;
  }
}

}  // namespace antenna::plot
