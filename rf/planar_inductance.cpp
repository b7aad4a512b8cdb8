/*
 * Evaluates two closed forms for a planar coil's inductance from turns, outer size and inner size,
 * with coefficients chosen by outline. The size helpers reduce a coil layout to the two diameters
 * that the forms take.
 */
#include "rf/planar_inductance.h"

#include <cmath>
#include <limits>

#include "rf/carrier.h"

namespace antenna::rf {

std::optional<WheelerCoefficients> wheelerCoefficients(CoilOutline outline) {
  switch (outline) {
    case CoilOutline::Rectangular:
    case CoilOutline::Square:
      return WheelerCoefficients{2.34, 2.75};
    case CoilOutline::Hexagonal:
      return WheelerCoefficients{2.33, 3.82};
    case CoilOutline::Octagonal:
      return WheelerCoefficients{2.25, 3.55};
    case CoilOutline::Circular:
      return std::nullopt;
  }
  return std::nullopt;
}

CurrentSheetCoefficients currentSheetCoefficients(CoilOutline outline) {
  switch (outline) {
    case CoilOutline::Rectangular:
    case CoilOutline::Square:
      return {1.27, 2.07, 0.18, 0.13};
    case CoilOutline::Hexagonal:
      return {1.09, 2.23, 0, 0.17};
    case CoilOutline::Octagonal:
      return {1.07, 2.29, 0, 0.19};
    case CoilOutline::Circular:
      return {1.00, 2.46, 0, 0.20};
  }
  return {};
}

double modifiedWheeler_H(const WheelerCoefficients& k, double turns, double dOut_m, double dIn_m) {
  const double dAvg = (dOut_m + dIn_m) / 2;
  // Written as a negation so that a NaN average is caught as well.
  if (!(dAvg > 0)) return std::numeric_limits<double>::quiet_NaN();
  const double rho = (dOut_m - dIn_m) / (dOut_m + dIn_m);
  return k.K1 * kMu0_H_per_m * turns * turns * dAvg / (1 + k.K2 * rho);
}

double currentSheet_H(const CurrentSheetCoefficients& c, double turns, double dOut_m,
                      double dIn_m) {
  const double dAvg = (dOut_m + dIn_m) / 2;
  if (!(dAvg > 0)) return std::numeric_limits<double>::quiet_NaN();
  const double rho = (dOut_m - dIn_m) / (dOut_m + dIn_m);
  // The logarithm needs rho above 0, so dOut_m must exceed dIn_m. For 50 and 30 mm, rho is 0.25
  // and the square's shape is ln(8.28) + 0.045 + 0.008 = 2.167.
  const double shape = std::log(c.c2 / rho) + c.c3 * rho + c.c4 * rho * rho;
  return kMu0_H_per_m * turns * turns * dAvg * c.c1 / 2 * shape;
}

double closedFormOuterSize_m(const CoilLayout& coil) {
  // A 60 by 40 mm rectangle counts as a 50 mm square.
  return (coil.outerA_m + outerB_m(coil)) / 2;
}

double closedFormInnerSize_m(const CoilLayout& coil) {
  // The winding takes its depth from both sides. Too many turns make the result negative, and the
  // forms return NaN only once the average size is no longer positive.
  return closedFormOuterSize_m(coil) - 2 * windingDepth_m(coil);
}

}  // namespace antenna::rf
