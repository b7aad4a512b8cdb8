#pragma once
// Cutting curves to a plot area, so that no back end needs a clip region and
// no coordinate far outside the canvas (or not a number at all) reaches one.
//   box {0, 0, 4, 4}:
//   clipPolyline({{-1, 1}, {5, 1}}, box)                 -> {{0, 1}, {4, 1}}
//   clipPolyline({{1, 1}, {2, 2}, {NaN, 0}, {3, 3}, {3, 2}}, box)
//                                                        -> {{1, 1}, {2, 2}} and {{3, 3}, {3, 2}}
//   clipPolyline({{1, 1}, {1, 9}, {2, 1}}, box)          -> {{1, 1}, {1, 4}} and {{1.625, 4}, {2,
//   1}}
#include <vector>

#include "plot/figure.h"

namespace antenna::plot {

// The visible runs of a polyline: broken where a point is not finite and
// where the line leaves the rectangle, each run cut exactly at the border.
std::vector<std::vector<Point>> clipPolyline(const std::vector<Point>& points, const Rect& box);

// A closed polygon cut to a rectangle (Sutherland-Hodgman); empty when nothing
// of it is inside or a point is not finite.
std::vector<Point> clipPolygon(const std::vector<Point>& points, const Rect& box);

}  // namespace antenna::plot
