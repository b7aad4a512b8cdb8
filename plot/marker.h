#pragma once
// Point markers, drawn as the description's own paths and circles so that a
// back end needs nothing beyond its three primitives. `size_px` is the width
// of the shape; open shapes (cross, plus) are only stroked.
//   addMarker(items, MarkerShape::Diamond, {100, 50}, 8, stroke, fill)
//     -> one closed Path (100,46) (104,50) (100,54) (96,50)
#include <vector>

#include "plot/figure.h"

namespace antenna::plot {

enum class MarkerShape { Circle, Square, Diamond, TriangleUp, TriangleDown, Cross, Plus };

void addMarker(std::vector<Item>& items, MarkerShape shape, Point centre, double size_px,
               const Stroke& stroke, Color fill);

}  // namespace antenna::plot
