/*
 * Finds the two capacitors by trying both signs of the branch's total susceptance X and returning
 * the first root whose parts can be built. If neither can, the usual root decides which failure is
 * reported.
 */
#include "rf/l_section.h"

#include <cmath>

namespace antenna::rf {
namespace {

struct Root {
  double C1_F;
  double C2_F;
};

Root capacitorsFor(double X, double G, double B, double Rt, double Xt, double w) {
  const double series_reactance = -X * Rt / G - Xt;  // 1/(w C1)
  return {1 / (w * series_reactance), (X - B) / w};
}

// A zero series reactance gives an infinite C1 and is refused; C2 = 0 just means no shunt part.
bool usable(const Root& r) {
  return r.C1_F > 0 && std::isfinite(r.C1_F) && r.C2_F >= 0;
}

}  // namespace

LSectionSolution solveLSection(std::complex<double> branch_admittance_S,
                               std::complex<double> target_ohm, double w) {
  const double G = branch_admittance_S.real();
  const double B = branch_admittance_S.imag();
  const double Rt = target_ohm.real();
  const double Xt = target_ohm.imag();
  const double s2 = G / Rt - G * G;
  // Written as a negated >= so that a NaN also ends here. G = 0.01 S into 50 Ohm gives s2 = 0.0002
  // - 0.0001, so s = 0.01 S.
  if (!(s2 >= 0)) return {LSectionFailure::kBranchConductanceTooHigh, 0, 0, G};
  const double s = std::sqrt(s2);
  const Root usual = capacitorsFor(-s, G, B, Rt, Xt, w);
  if (usable(usual)) return {LSectionFailure::kNone, usual.C1_F, usual.C2_F, 0};
  const Root other = capacitorsFor(s, G, B, Rt, Xt, w);
  if (usable(other)) return {LSectionFailure::kNone, other.C1_F, other.C2_F, 0};
  // The usual root's C1 is the larger reactance of the two: when it is not a
  // capacitor, neither is the other's.
  if (!(usual.C1_F > 0) || !std::isfinite(usual.C1_F))
    return {LSectionFailure::kSeriesCapacitorNegative, 0, 0, usual.C1_F};
  return {LSectionFailure::kShuntCapacitorNegative, 0, 0, usual.C2_F};
}

}  // namespace antenna::rf
