#pragma once
// A series resonator standing in for the matching network in the spread
// tests: parameters C, L, R; Fr = 1 / (2 pi sqrt(LC)), Q = sqrt(L/C) / R,
// Zin = R + j(wL - 1/(wC)) at 13.56 MHz, return loss against 50 Ohm, window
// 40 Ohm +- 10 %, +-10 degrees. Nominal: L 1 uH, R 40 Ohm, C putting Fr 3 %
// above the carrier, so Zin = 40 - j5.2 Ohm (-7.4 degrees). As long as Fr
// stays above 13.56 MHz (L and C within +-2.9 % together) and R below 50 Ohm,
// X < 0 and R < 50 throughout, and every metric is monotone in each
// parameter, which the corner tests need.
#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

#include "rf/spread_outcome.h"
#include "rf/tuning_window.h"

namespace antenna::rf::testing {

inline constexpr double kTwoPi = 2 * std::numbers::pi;
inline constexpr double kCarrier_Hz = 13.56e6;

inline std::vector<SpreadParameter> resonatorParameters(double C_tol_rel, double L_tol_rel,
                                                        double R_tol_rel) {
  const double L_H = 1e-6;
  const double w0 = kTwoPi * 1.03 * kCarrier_Hz;
  const double C_F = 1 / (w0 * w0 * L_H);
  return {{"C", C_F, Tolerance::fraction(C_tol_rel)},
          {"L", L_H, Tolerance::fraction(L_tol_rel)},
          {"R", 40, Tolerance::fraction(R_tol_rel)}};
}

inline SpreadOutcome resonatorOutcome(std::span<const double> values) {
  const double C_F = values[0];
  const double L_H = values[1];
  const double R_ohm = values[2];
  const double w = kTwoPi * kCarrier_Hz;
  const std::complex<double> Zin(R_ohm, w * L_H - 1 / (w * C_F));
  const std::complex<double> gamma = (Zin - 50.0) / (Zin + 50.0);
  SpreadOutcome out;
  out.Fr_Hz = 1 / (kTwoPi * std::sqrt(L_H * C_F));
  out.Q = std::sqrt(L_H / C_F) / R_ohm;
  out.Zin_abs_ohm = std::abs(Zin);
  out.Zin_phase_deg = std::arg(Zin) * 180 / std::numbers::pi;
  out.return_loss_dB = -20 * std::log10(std::abs(gamma));
  out.in_window = insideWindow({40, 0.10, 10}, Zin);
  return out;
}

}  // namespace antenna::rf::testing
