/*
 * Checks clipping against one 4 by 4 box in two ways. Open lines go through a table whose expected
 * runs are compared point by point. Filled shapes are reduced to their area instead, so those
 * checks do not depend on which vertex the clipped outline starts with or on its winding
 * direction.
 */
#include "plot/clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace antenna::plot {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const Rect kBox{0, 0, 4, 4};

using Run = std::vector<Point>;

// Sizes are compared before any point is read, which keeps the indexing into b in range.
bool same(const std::vector<Run>& a, const std::vector<Run>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    for (std::size_t k = 0; k < a[i].size(); ++k)
      if (std::abs(a[i][k].x - b[i][k].x) > 1e-12 || std::abs(a[i][k].y - b[i][k].y) > 1e-12)
        return false;
  }
  return true;
}

struct PolylineCase {
  const char* name;
  Run in;
  std::vector<Run> expected;
};

// In the case that leaves and comes back, the segment from (1, 9) to (2, 1) reaches y = 4 after
// 5/8 of its length, hence x = 1.625.
const PolylineCase kPolylineCases[] = {
    {"inside stays whole", {{1, 1}, {2, 2}, {3, 1}}, {{{1, 1}, {2, 2}, {3, 1}}}},
    {"crossing is cut at both borders", {{-1, 1}, {5, 1}}, {{{0, 1}, {4, 1}}}},
    {"outside vanishes", {{-1, 5}, {5, 5}}, {}},
    {"break at NaN",
     {{1, 1}, {2, 2}, {kNaN, 0}, {3, 3}, {3, 2}},
     {{{1, 1}, {2, 2}}, {{3, 3}, {3, 2}}}},
    {"leaving and coming back makes two runs",
     {{1, 1}, {1, 9}, {2, 1}},
     {{{1, 1}, {1, 4}}, {{1.625, 4}, {2, 1}}}},
    {"one point is no line", {{1, 1}}, {}},
    {"huge coordinates are cut exactly", {{2, -1e300}, {2, 1e300}}, {{{2, 0}, {2, 4}}}},
};

TEST(ClipPolyline, Table) {
  for (const auto& c : kPolylineCases)
    EXPECT_TRUE(same(clipPolyline(c.in, kBox), c.expected)) << c.name;
}

// Shoelace sum; the modulo joins the last vertex to the first, and an empty polygon gives 0.
double area(const std::vector<Point>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

TEST(ClipPolygon, KeepsWhatIsInside) {
  EXPECT_DOUBLE_EQ(area(clipPolygon({{1, 1}, {3, 1}, {3, 3}, {1, 3}}, kBox)), 4);
  EXPECT_DOUBLE_EQ(area(clipPolygon({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, kBox)), 4);
  EXPECT_DOUBLE_EQ(area(clipPolygon({{-9, -9}, {9, -9}, {9, 9}, {-9, 9}}, kBox)), 16);
  EXPECT_TRUE(clipPolygon({{5, 5}, {6, 5}, {6, 6}}, kBox).empty());
  // One NaN vertex voids the whole polygon, whereas a polyline is only split there.
  EXPECT_TRUE(clipPolygon({{1, 1}, {kNaN, 1}, {2, 2}}, kBox).empty());
}

}  // namespace
}  // namespace antenna::plot
