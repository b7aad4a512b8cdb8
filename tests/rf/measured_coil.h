#pragma once
// Measurements made up from a known coil, for the fit's round trips: a linear
// sweep as an analyser takes it, and seeded noise as a fraction of |Z| in each
// of Re and Im. The normal draws are Box-Muller over a fixed-seed mt19937_64,
// written out because std::normal_distribution differs between standard
// libraries and the same seed must give the same data on Linux and Windows.
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "rf/impedance_point.h"
#include "rf/skin_coil.h"

namespace antenna::rf::testing {

inline std::vector<ImpedancePoint> linearSweep(const SkinCoil& coil, double from_Hz, double to_Hz,
                                               int points) {
  std::vector<ImpedancePoint> sweep;
  for (int i = 0; i < points; ++i) {
    const double f = from_Hz + (to_Hz - from_Hz) * i / (points - 1);
    sweep.push_back({f, coilImpedance(coil, f)});
  }
  return sweep;
}

// A coil on ferrite: its inductance relaxes as L(f) = L_air + dL / (1 + j f/f_r)
// (a Debye relaxation of the permeability), so L' falls with frequency and the
// loss L'' shows up as series resistance w L''.
inline std::vector<ImpedancePoint> ferriteSweep(double Lair_H, double dL_H, double relaxation_Hz,
                                                double R_ohm, double C_F, double from_Hz,
                                                double to_Hz, int points) {
  std::vector<ImpedancePoint> sweep;
  for (int i = 0; i < points; ++i) {
    const double f = from_Hz + (to_Hz - from_Hz) * i / (points - 1);
    const double w = 2 * std::numbers::pi * f;
    const auto L = Lair_H + dL_H / std::complex<double>(1, f / relaxation_Hz);
    const auto series = R_ohm + std::complex<double>(0, w) * L;
    sweep.push_back({f, 1.0 / (1.0 / series + std::complex<double>(0, w * C_F))});
  }
  return sweep;
}

class NormalDraws {
 public:
  explicit NormalDraws(std::uint64_t seed) : engine_(seed) {}
  double next() {
    // u1 in (0, 1] keeps the log finite; 53 random bits per uniform.
    const double u1 = 1.0 - uniform();
    const double u2 = uniform();
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
  }

 private:
  double uniform() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
  std::mt19937_64 engine_;
};

// Z + |Z| fraction (n1 + j n2), n1 and n2 standard normal: the relative error
// the fit's residuals weigh.
inline std::vector<ImpedancePoint> withNoise(std::vector<ImpedancePoint> sweep, double fraction,
                                             std::uint64_t seed) {
  NormalDraws draws(seed);
  for (auto& p : sweep) {
    const double n1 = draws.next();
    const double n2 = draws.next();
    p.Z_ohm += std::abs(p.Z_ohm) * fraction * std::complex<double>(n1, n2);
  }
  return sweep;
}

}  // namespace antenna::rf::testing
