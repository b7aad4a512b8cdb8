#pragma once
// Inductance of a coil made of straight traces, after H. M. Greenhouse, "Design
// of planar rectangular microelectronic inductors", IEEE Trans. PHP-10(2), 1974,
// pp. 101-109: the self inductance of every trace plus the mutual inductance of
// every pair of parallel traces, positive where their currents run the same
// way and negative where they oppose; traces at right angles do not couple.
// The pieces are F. W. Grover's ("Inductance Calculations", 1946):
//   self, rectangular section w x t, length l:
//     L = (mu0 / 2 pi) l (ln(2 l / (w + t)) + 0.50049 + (w + t) / (3 l))
//   mutual, parallel filaments at distance d, equal and side by side:
//     M = (mu0 / 2 pi) l (asinh(l / d) - sqrt(1 + d^2 / l^2) + d / l)
//   and for any overlap or offset the same integral over the two spans.
// Two strips of width w side by side couple as filaments at their geometric
// mean distance, ln g = ln d - 1/(12 r^2) - 1/(60 r^4) - 1/(168 r^6)
// - 1/(360 r^8) - 1/(660 r^10), r = d / w (Greenhouse).
//   A 60.5 x 54.5 mm rectangle of 2 turns, w = s = 1 mm, t = 35 um, laid out as
//   concentric rings: 633.4 nH (the calculator's N^1.8 rule says 635.6 nH).
//   Mohan et al.'s square, 4 turns, 50 mm outside, 30 mm inside, with
//   w = s = 10/7 mm: 1.1088 uH, beside the paper's 1.1152 uH (modified
//   Wheeler) and 1.1067 uH (current sheet).
#include <span>
#include <vector>

#include "rf/coil_layout.h"

namespace antenna::rf {

// Stated band of the segment sum over concentric rings, +/- %: the rings stand
// for the spiral (they differ by under 1.5 % in the tests), the current is taken
// as uniform across the trace and the leads are left out.
inline constexpr double kSegmentSumBand_pct = 3;

// A straight trace along x or y; the current flows from `from_m` to `to_m`
// along its axis, and `position_m` is the coordinate of its centre line across
// the axis (y for a trace along x).
struct TraceSegment {
  bool alongX = true;
  double position_m = 0;
  double from_m = 0;
  double to_m = 0;
};

double straightTraceSelfInductance_H(double length_m, double width_m, double thickness_m);

// Filaments spanning [a1, a2] and [b1, b2] on parallel axes distance_m apart,
// currents in the same direction. Symmetric in the two filaments.
double parallelFilamentMutual_H(double a1_m, double a2_m, double b1_m, double b2_m,
                                double distance_m);

// Geometric mean distance of two equal strips of width w whose centre lines
// are distance_m apart in the same plane (distance_m >= width_m); closer than
// that the strips would overlap and distance_m itself is returned.
double stripMeanDistance_m(double distance_m, double width_m);

// Greenhouse's sum over traces of equal width and thickness. Distinct parallel
// traces must not lie on one line (NaN if they do).
double segmentSumInductance_H(std::span<const TraceSegment> segments, double width_m,
                              double thickness_m);

// The coil as N concentric closed rectangles on the centre lines of its turns,
// all carrying the current the same way round: ring k has sides
// a - w - 2 k (w + s) and b - w - 2 k (w + s). Empty when N is not a whole
// number or a ring would have no size.
std::vector<TraceSegment> rectangularRingSegments(const CoilLayout& coil);

}  // namespace antenna::rf
