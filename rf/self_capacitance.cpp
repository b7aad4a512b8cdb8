#include "rf/self_capacitance.h"

#include <cmath>
#include <numbers>

namespace antenna::rf {
namespace {

constexpr double kEpsilon0_F_per_m = 8.8541878128e-12;

double arithmeticGeometricMean(double a, double b) {
  // Quadratic convergence: a handful of rounds reach the last bit even from
  // b = 1e-11 a.
  for (int round = 0; round < 64 && std::abs(a - b) > 1e-15 * a; ++round) {
    const double mean = (a + b) / 2;
    b = std::sqrt(a * b);
    a = mean;
  }
  return a;
}

}  // namespace

double completeEllipticK(double k) {
  return std::numbers::pi / (2 * arithmeticGeometricMean(1, std::sqrt((1 - k) * (1 + k))));
}

// With K(k) = pi / (2 agm(1, k')) and K(k') = pi / (2 agm(1, k)) the
// ratio is agm(1, k') / agm(1, k). k' comes from w and s directly, which keeps
// it exact for a hair-thin gap where 1 - k^2 would round away.
double coplanarStripCapacitance_F_per_m(double width_m, double gap_m,
                                        double effectivePermittivity) {
  const double span = gap_m + 2 * width_m;
  const double k = gap_m / span;
  const double kPrime = 2 * std::sqrt(width_m * (gap_m + width_m)) / span;
  return kEpsilon0_F_per_m * effectivePermittivity * arithmeticGeometricMean(1, kPrime) /
         arithmeticGeometricMean(1, k);
}

double turnToTurnCapacitance_F(const CoilLayout& coil, double substratePermittivity) {
  if (coil.turns <= 1) return 0;
  const double perLength = coplanarStripCapacitance_F_per_m(coil.width_m, coil.spacing_m,
                                                            (substratePermittivity + 1) / 2);
  const double middleTurn =
      outlinePerimeter_m(coil.outline, averageSize_m(coil), averageSizeB_m(coil));
  if (!(middleTurn > 0)) return 0;
  return perLength * (coil.turns - 1) * middleTurn / (coil.turns * coil.turns);
}

std::optional<double> selfResonance_Hz(double L_H, double C_F) {
  if (!(C_F > 0) || !(L_H > 0)) return std::nullopt;
  return 1 / (2 * std::numbers::pi * std::sqrt(L_H * C_F));
}

}  // namespace antenna::rf
