#include "plot/clip.h"

#include <algorithm>
#include <cmath>

namespace antenna::plot {

namespace {

bool finite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Liang-Barsky: the part of segment a-b inside the box as parameters t0..t1,
// with the border each end was cut at (-1: not cut; 0..3 left, right, top, bottom).
struct Cut {
  double t0 = 0, t1 = 1;
  int edge0 = -1, edge1 = -1;
};

bool clipSegment(Point a, Point b, const Rect& box, Cut& cut) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - box.x, box.right() - a.x, a.y - box.y, box.bottom() - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > cut.t1) return false;
      if (t > cut.t0) cut.t0 = t, cut.edge0 = i;
    } else {
      if (t < cut.t0) return false;
      if (t < cut.t1) cut.t1 = t, cut.edge1 = i;
    }
  }
  return true;
}

// The point at t, put exactly on the border it was cut at: for a segment
// thousands of times longer than the box, a + t (b - a) alone lands beside it.
Point along(Point a, Point b, double t, int edge, const Rect& box) {
  Point p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
  switch (edge) {
    case 0:
      p.x = box.x;
      break;
    case 1:
      p.x = box.right();
      break;
    case 2:
      p.y = box.y;
      break;
    default:
      p.y = box.bottom();
      break;
  }
  p.x = std::clamp(p.x, box.x, box.right());
  p.y = std::clamp(p.y, box.y, box.bottom());
  return p;
}

Point lerp(Point a, Point b, double t) {
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

}  // namespace

std::vector<std::vector<Point>> clipPolyline(const std::vector<Point>& points, const Rect& box) {
  std::vector<std::vector<Point>> runs;
  std::vector<Point> run;
  auto endRun = [&] {
    if (run.size() >= 2) runs.push_back(std::move(run));
    run.clear();
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Point a = points[i];
    const Point b = points[i + 1];
    Cut cut;
    if (!finite(a) || !finite(b) || !clipSegment(a, b, box, cut)) {
      endRun();
      continue;
    }
    // A segment that enters the box starts a new run, one that leaves ends it.
    if (cut.edge0 >= 0) endRun();
    if (run.empty()) run.push_back(cut.edge0 >= 0 ? along(a, b, cut.t0, cut.edge0, box) : a);
    run.push_back(cut.edge1 >= 0 ? along(a, b, cut.t1, cut.edge1, box) : b);
    if (cut.edge1 >= 0) endRun();
  }
  endRun();
  return runs;
}

std::vector<Point> clipPolygon(const std::vector<Point>& points, const Rect& box) {
  for (const Point& p : points)
    if (!finite(p)) return {};
  std::vector<Point> polygon = points;
  // Each border in turn: inside(p) and the crossing of the edge with it.
  for (int edge = 0; edge < 4 && !polygon.empty(); ++edge) {
    auto inside = [&](Point p) {
      switch (edge) {
        case 0:
          return p.x >= box.x;
        case 1:
          return p.x <= box.right();
        case 2:
          return p.y >= box.y;
        default:
          return p.y <= box.bottom();
      }
    };
    auto crossing = [&](Point a, Point b) {
      double t = 0;
      switch (edge) {
        case 0:
          t = (box.x - a.x) / (b.x - a.x);
          break;
        case 1:
          t = (box.right() - a.x) / (b.x - a.x);
          break;
        case 2:
          t = (box.y - a.y) / (b.y - a.y);
          break;
        default:
          t = (box.bottom() - a.y) / (b.y - a.y);
          break;
      }
      return lerp(a, b, t);
    };
    std::vector<Point> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Point a = polygon[i];
      const Point b = polygon[(i + 1) % polygon.size()];
      if (inside(b)) {
        if (!inside(a)) out.push_back(crossing(a, b));
        out.push_back(b);
      } else if (inside(a)) {
        out.push_back(crossing(a, b));
      }
    }
    polygon = std::move(out);
  }
  if (polygon.size() < 3) return {};
  return polygon;
}

}  // namespace antenna::plot
