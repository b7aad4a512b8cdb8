#include "rf/trace_resistance.h"

#include <cmath>
#include <numbers>

namespace antenna::rf {

double skinDepth_m(double f_Hz, double resistivity_ohm_m) {
  return std::sqrt(resistivity_ohm_m / (std::numbers::pi * f_Hz * kMu0_H_per_m));
}

double conductingDepth_m(double thickness_m, double skinDepth_m) {
  const double twoU = thickness_m / skinDepth_m;
  // Past 2u = 40 the hyperbolic terms are e^40 times the circular ones: the
  // ratio is 1 to double precision, and cosh would overflow further out.
  if (twoU > 40) return 2 * skinDepth_m;
  // cosh 2u - cos 2u written as 2 sinh^2 u + 2 sin^2 u: no digits lost to the
  // difference of two numbers near 1 when the copper is thin.
  const double u = twoU / 2;
  const double numerator = 2 * (std::sinh(u) * std::sinh(u) + std::sin(u) * std::sin(u));
  const double ratio = numerator / (std::sinh(twoU) + std::sin(twoU));
  return 2 * skinDepth_m * ratio;
}

double conductingSection_m2(double width_m, double thickness_m, double skinDepth_m) {
  const double ew = conductingDepth_m(width_m, skinDepth_m);
  const double et = conductingDepth_m(thickness_m, skinDepth_m);
  // w t - (w - ew)(t - et) without subtracting two near-equal products when the
  // skin is thin: every term here is positive.
  return ew * thickness_m + et * (width_m - ew);
}

double dcResistance_ohm(double length_m, double width_m, double thickness_m,
                        double resistivity_ohm_m) {
  return resistivity_ohm_m * length_m / (width_m * thickness_m);
}

double acResistance_ohm(double length_m, double width_m, double thickness_m, double f_Hz,
                        double resistivity_ohm_m) {
  const double delta = skinDepth_m(f_Hz, resistivity_ohm_m);
  return resistivity_ohm_m * length_m / conductingSection_m2(width_m, thickness_m, delta);
}

}  // namespace antenna::rf
