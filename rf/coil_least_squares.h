#pragma once
// The least-squares core of the coil fit: Levenberg-Marquardt (Eigen's port of
// MINPACK's lmder) on the relative complex residuals
//   r = (Z_model(f) - Z_meas) / |Z_meas|, real and imaginary parts of each point,
// over the natural logarithms of L, R_dc, k (with the skin term) and C. Logs keep
// every parameter positive and make every step a relative one; relative residuals
// weigh a kilo-ohm point at the self-resonance like a few-ohm point at the low
// end, as an analyser's error is a fraction of its reading.
//   Exact impedances of the reference pages' coil (0.7 uH, 1.7 Ohm, 9.12 pF) at
//   5..40 MHz, started 20 % off in each parameter, come back to 1e-9 with a sum
//   of squares near 0.
// It finds the minimum nearest its start; across the self-resonance that need
// not be the right one, which is why coil_fit.h starts it from several places.
#include <array>
#include <cstddef>
#include <span>

#include "rf/impedance_point.h"
#include "rf/skin_coil.h"

namespace antenna::rf {

// Order of the parameters in CoilLeastSquares::logCovariance.
enum CoilParameter : std::size_t { kParamL = 0, kParamRdc = 1, kParamSkin = 2, kParamC = 3 };

struct CoilLeastSquares {
  SkinCoil coil;  // without the skin term k is 0 and R_dc is the constant R
  // Covariance of ln L, ln R_dc, ln k, ln C: s^2 (J^T J)^-1 at the minimum, s^2 the
  // residual variance (sum of squares over residuals less parameters). Without the
  // skin term k's row and column are 0. A parameter the data do not determine
  // (J^T J singular along it) has an infinite variance.
  std::array<std::array<double, 4>, 4> logCovariance{};
  double sumOfSquares = 0;
  std::size_t residualCount = 0;   // two per point
  std::size_t parameterCount = 0;  // 3, or 4 with the skin term
  bool stoppedAtLimit = false;     // the evaluation limit, not convergence, ended it
};

// The points must have finite positive frequencies and finite non-zero
// impedances, at least as many as parameters; the start's parameters must be
// positive (k too with the skin term). fitCoil (coil_fit.h) sees to both.
CoilLeastSquares leastSquaresCoil(std::span<const ImpedancePoint> points, const SkinCoil& start,
                                  bool skin);

}  // namespace antenna::rf
