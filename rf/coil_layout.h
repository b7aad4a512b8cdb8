#pragma once
// The planar loop coil as drawn on the board: its outline, outer size, turns,
// trace width, spacing and copper thickness, and the sizes every coil model
// derives from them. Sizes are across the outer edge of the copper; polygons
// are measured across flats, as in the figure of Mohan et al. (IEEE JSSC 34(10),
// 1999), so that the winding steps inwards by w + s on every side.
//   Mohan et al.'s square example: 4 turns, d_out 50 mm, d_in 30 mm, e.g. with
//   w = s = 10/7 mm: windingDepth_m -> 10 mm, averageSize_m -> 40 mm,
//   fillRatio -> 0.25.
namespace antenna::rf {

enum class CoilOutline { Rectangular, Square, Circular, Hexagonal, Octagonal };

struct CoilLayout {
  CoilOutline outline = CoilOutline::Rectangular;
  double outerA_m = 0;     // rectangle side a; square side; circle diameter; polygon across flats
  double outerB_m = 0;     // rectangle side b; unused by the other outlines
  double turns = 0;        // N, need not be whole for the closed-form models
  double width_m = 0;      // trace width w
  double spacing_m = 0;    // gap s between neighbouring turns
  double thickness_m = 0;  // copper thickness t
};

// Side b for a rectangle, the single outer size otherwise.
double outerB_m(const CoilLayout& coil);

// How far the winding reaches in from the outer edge: N w + (N - 1) s.
double windingDepth_m(const CoilLayout& coil);

// Size across the inner edge of the last turn, d_in = d_out - 2 (N w + (N - 1) s),
// of side a (the outer size for every outline but the rectangle) and side b.
// Zero or less: the turns do not fit the outline.
double innerA_m(const CoilLayout& coil);
double innerB_m(const CoilLayout& coil);
bool turnsFit(const CoilLayout& coil);

// Mean of outer and inner size, d_avg = (d_out + d_in) / 2, which is also the
// size of the middle turn's centre line; side a and side b.
double averageSize_m(const CoilLayout& coil);
double averageSizeB_m(const CoilLayout& coil);

// rho = (d_out - d_in) / (d_out + d_in) = depth / d_avg. A rectangle uses the
// square of the same perimeter, side (a + b) / 2.
double fillRatio(const CoilLayout& coil);

// Perimeter of the outline at size a (and b for a rectangle): 2 (a + b), 4 a,
// pi d, 2 sqrt(3) d (hexagon across flats), 8 (sqrt(2) - 1) d (octagon).
double outlinePerimeter_m(CoilOutline outline, double a_m, double b_m);

// Length of the trace from end to end, N times the perimeter of the middle turn
// (exact for concentric turns, and for a spiral up to the step between turns);
// the leads to the feed are not part of it.
double traceLength_m(const CoilLayout& coil);

}  // namespace antenna::rf
