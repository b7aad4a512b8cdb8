/*
 * Adds up a coil's inductance from its straight traces: a closed form for each trace alone, plus a
 * signed mutual term for each parallel pair. rectangularRingSegments lays a coil out as directed
 * traces, and segmentSumInductance_H takes such a list, passing the strips' mean distance to the
 * filament formula. Current direction lives only in the sign of to_m - from_m.
 */
#include "rf/segment_inductance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include "rf/carrier.h"

namespace antenna::rf {
namespace {

constexpr double kMu0Over2Pi = kMu0_H_per_m / (2 * std::numbers::pi);
constexpr double kMu0Over4Pi = kMu0_H_per_m / (4 * std::numbers::pi);

// x asinh(x / d) - sqrt(x^2 + d^2) + d: the Neumann integral's antiderivative
// with its constant -d taken out (the four terms' constants cancel), written so
// that filaments far apart do not lose their digits to that constant.
double filamentTerm(double x, double d) {
  // The quotient equals sqrt(x^2 + d^2) - d without subtracting two nearly equal numbers when d is
  // much larger than x.
  return x * std::asinh(x / d) - x * x / (std::hypot(x, d) + d);
}

}  // namespace

// Needs a positive length: at zero the logarithm and the last term are opposite infinities, and
// the result is NaN.
double straightTraceSelfInductance_H(double length_m, double width_m, double thickness_m) {
  const double section = width_m + thickness_m;
  return kMu0Over2Pi * length_m *
         (std::log(2 * length_m / section) + 0.50049 + section / (3 * length_m));
}

// Each span must run from its lower to its upper end, since swapping one span's ends flips the
// sign. For two equal spans [0, l] side by side the last two terms vanish and the first two are
// equal.
double parallelFilamentMutual_H(double a1_m, double a2_m, double b1_m, double b2_m,
                                double distance_m) {
  return kMu0Over4Pi *
         (filamentTerm(a2_m - b1_m, distance_m) + filamentTerm(a1_m - b2_m, distance_m) -
          filamentTerm(a2_m - b2_m, distance_m) - filamentTerm(a1_m - b1_m, distance_m));
}

// At distance 2 w the correction is 0.02198, which gives 0.9783 times the distance.
double stripMeanDistance_m(double distance_m, double width_m) {
  const double r = distance_m / width_m;
  if (r < 1) return distance_m;
  const double r2 = r * r;
  const double r4 = r2 * r2;
  const double r6 = r4 * r2;
  const double r8 = r4 * r4;
  const double r10 = r8 * r2;
  const double correction =
      1 / (12 * r2) + 1 / (60 * r4) + 1 / (168 * r6) + 1 / (360 * r8) + 1 / (660 * r10);
  return distance_m * std::exp(-correction);
}

double segmentSumInductance_H(std::span<const TraceSegment> segments, double width_m,
                              double thickness_m) {
  double self = 0;
  double mutual = 0;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const TraceSegment& p = segments[i];
    self += straightTraceSelfInductance_H(std::abs(p.to_m - p.from_m), width_m, thickness_m);
    for (std::size_t j = i + 1; j < segments.size(); ++j) {
      const TraceSegment& q = segments[j];
      if (p.alongX != q.alongX) continue;
      const double distance = std::abs(p.position_m - q.position_m);
      // Even traces that share a line without overlapping end here, and the whole sum becomes NaN.
      if (distance == 0) return std::numeric_limits<double>::quiet_NaN();
      const double pDirection = p.to_m - p.from_m;
      const double qDirection = q.to_m - q.from_m;
      const double m = parallelFilamentMutual_H(
          std::min(p.from_m, p.to_m), std::max(p.from_m, p.to_m), std::min(q.from_m, q.to_m),
          std::max(q.from_m, q.to_m), stripMeanDistance_m(distance, width_m));
      // Opposite sides of a ring carry opposed currents and subtract; the same side of two rings
      // adds.
      mutual += (pDirection * qDirection > 0) ? m : -m;
    }
  }
  // Each pair couples both ways: M12 + M21.
  return self + 2 * mutual;
}

std::vector<TraceSegment> rectangularRingSegments(const CoilLayout& coil) {
  std::vector<TraceSegment> segments;
  // Callers must check for an empty list, because segmentSumInductance_H returns 0 for it, not
  // NaN.
  if (std::floor(coil.turns) != coil.turns) return segments;
  const int rings = static_cast<int>(coil.turns);
  const double pitch = coil.width_m + coil.spacing_m;
  segments.reserve(static_cast<std::size_t>(rings) * 4);
  for (int k = 0; k < rings; ++k) {
    const double x = (coil.outerA_m - coil.width_m) / 2 - k * pitch;
    const double y = (outerB_m(coil) - coil.width_m) / 2 - k * pitch;
    // One ring that does not fit discards the rings already laid out, so a partial coil is not
    // returned.
    if (!(x > 0 && y > 0)) return {};
    // Anticlockwise: top leftwards, left downwards, bottom rightwards, right upwards.
    segments.push_back({true, y, x, -x});
    segments.push_back({false, -x, y, -y});
    segments.push_back({true, -y, -x, x});
    segments.push_back({false, x, -y, y});
  }
  return segments;
}

}  // namespace antenna::rf
