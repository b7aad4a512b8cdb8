/*
 * Reduces a drawn coil to the sizes the models need, all built on two quantities: the outer size
 * of each side and the winding depth. Taking the depth off once gives the middle turn, twice the
 * inner edge. Nothing is rejected here: turns that do not fit give an inner size of zero or less,
 * which turnsFit reports.
 */
#include "rf/coil_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace antenna::rf {

// For the single-size outlines b equals a, so an outerB_m left at 0 never reaches the sums below.
double outerB_m(const CoilLayout& coil) {
  return coil.outline == CoilOutline::Rectangular ? coil.outerB_m : coil.outerA_m;
}

double windingDepth_m(const CoilLayout& coil) {
  return coil.turns * coil.width_m + (coil.turns - 1) * coil.spacing_m;
}

double innerA_m(const CoilLayout& coil) {
  return coil.outerA_m - 2 * windingDepth_m(coil);
}
double innerB_m(const CoilLayout& coil) {
  return outerB_m(coil) - 2 * windingDepth_m(coil);
}

bool turnsFit(const CoilLayout& coil) {
  return std::min(innerA_m(coil), innerB_m(coil)) > 0;
}

double averageSize_m(const CoilLayout& coil) {
  return coil.outerA_m - windingDepth_m(coil);
}
double averageSizeB_m(const CoilLayout& coil) {
  return outerB_m(coil) - windingDepth_m(coil);
}

// A 60.5 x 54.5 mm coil wound 3 mm deep gives 3 / (57.5 - 3) = 0.055.
double fillRatio(const CoilLayout& coil) {
  const double outer = (coil.outerA_m + outerB_m(coil)) / 2;
  const double depth = windingDepth_m(coil);
  return depth / (outer - depth);
}

double outlinePerimeter_m(CoilOutline outline, double a_m, double b_m) {
  switch (outline) {
    case CoilOutline::Rectangular:
      return 2 * (a_m + b_m);
    case CoilOutline::Square:
      return 4 * a_m;
    case CoilOutline::Circular:
      return std::numbers::pi * a_m;
    case CoilOutline::Hexagonal:
      return 2 * std::numbers::sqrt3 * a_m;
    case CoilOutline::Octagonal:
      return 8 * (std::numbers::sqrt2 - 1) * a_m;
  }
  return 0;
}

double traceLength_m(const CoilLayout& coil) {
  return coil.turns * outlinePerimeter_m(coil.outline, averageSize_m(coil), averageSizeB_m(coil));
}

}  // namespace antenna::rf
