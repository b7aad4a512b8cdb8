#pragma once
// The typical road's single-ended matching network as plain numbers for the
// plot tests and the example charts: series C1, then shunt C2 across Rext in
// series with the coil (R + jwL, with its self-capacitance across when given).
//   Zin = 1/(jwC1) + 1/(jwC2 + 1/(Rext + Zcoil)),  Zcoil = (R + jwL) || 1/(jwCant)
//   inputImpedance(Network{}, 13.56e6) -> 49.69 - j4.88 Ohm (the value the
//   calculator's parts give, as the tuning engine's notes publish it)
// The engine computes this in its own library; the plot must not depend on
// it, so the tests carry these few lines.
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "plot/chart_data.h"
#include "plot/current_chart.h"

namespace antenna::plot::testing {

struct Network {
  double L_H = 635.61e-9;
  double R_ohm = 0.31;
  double Cant_F = 0;
  double Rext_ohm = 1.24;
  double C1_F = 38.16e-12;
  double C2_F = 178.80e-12;
};

inline double omega(double f_Hz) {
  return 2 * std::numbers::pi * f_Hz;
}

inline std::complex<double> coilBranch(const Network& n, double f_Hz) {
  const std::complex<double> series(n.R_ohm, omega(f_Hz) * n.L_H);
  const std::complex<double> coil =
      n.Cant_F > 0 ? 1.0 / (1.0 / series + std::complex<double>(0, omega(f_Hz) * n.Cant_F))
                   : series;
  return n.Rext_ohm + coil;
}

inline std::complex<double> inputImpedance(const Network& n, double f_Hz) {
  const double w = omega(f_Hz);
  const std::complex<double> shunt =
      1.0 / (std::complex<double>(0, w * n.C2_F) + 1.0 / coilBranch(n, f_Hz));
  return 1.0 / std::complex<double>(0, w * n.C1_F) + shunt;
}

// The current through the coil branch per volt of a source of impedance
// Zsource_ohm driving the network.
inline double coilCurrent_A_per_V(const Network& n, double f_Hz, double Zsource_ohm) {
  const double w = omega(f_Hz);
  const std::complex<double> branch = coilBranch(n, f_Hz);
  const std::complex<double> shunt = 1.0 / (std::complex<double>(0, w * n.C2_F) + 1.0 / branch);
  const std::complex<double> Iin = 1.0 / (Zsource_ohm + inputImpedance(n, f_Hz));
  return std::abs(Iin * shunt / branch);
}

inline std::vector<double> frequencies(double f1_Hz, double f2_Hz, int points) {
  std::vector<double> f;
  for (int i = 0; i < points; ++i) f.push_back(f1_Hz + (f2_Hz - f1_Hz) * i / (points - 1));
  return f;
}

inline Sweep sweep(const Network& n, std::string label, SweepKind kind, int points) {
  Sweep s{std::move(label), kind, frequencies(10e6, 17e6, points), {}};
  for (double f : s.f_Hz) s.Z_ohm.push_back(inputImpedance(n, f));
  return s;
}

// A VNA measurement of the built antenna: the coil a little larger than
// designed, with 0.8 pF across it, 201 points with 0.3 % seeded noise.
inline Sweep measured() {
  Network n;
  n.L_H *= 1.004;
  n.R_ohm = 0.34;
  n.Cant_F = 0.8e-12;
  Sweep s = sweep(n, "measured", SweepKind::Measured, 201);
  std::mt19937 random(20241);
  std::uniform_real_distribution<double> noise(-0.003, 0.003);
  for (auto& z : s.Z_ohm) z *= std::complex<double>(1 + noise(random), noise(random));
  return s;
}

// Zin at 13.56 MHz for seeded Monte Carlo trials of C0G 1 % capacitors, a 1 %
// resistor, and the coil's L within 1 % and R within 10 %.
inline std::vector<std::complex<double>> spread(int trials) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<std::complex<double>> z;
  for (int t = 0; t < trials; ++t) {
    Network n;
    n.C1_F *= 1 + 0.01 * u(random);
    n.C2_F *= 1 + 0.01 * u(random);
    n.Rext_ohm *= 1 + 0.01 * u(random);
    n.L_H *= 1 + 0.01 * u(random);
    n.R_ohm *= 1 + 0.10 * u(random);
    z.push_back(inputImpedance(n, 13.56e6));
  }
  return z;
}

// The coil current of the design over the sweep, and where it falls to
// 1/sqrt(2) of its peak on either side (linear between samples).
inline CurrentCurve current(const Network& n, int points) {
  CurrentCurve c{"predicted", SweepKind::Predicted, frequencies(10e6, 17e6, points), {}};
  for (double f : c.f_Hz) c.I_A_per_V.push_back(coilCurrent_A_per_V(n, f, 50));
  return c;
}

inline Bandwidth bandwidthOf(const CurrentCurve& c) {
  std::size_t peak = 0;
  for (std::size_t i = 0; i < c.I_A_per_V.size(); ++i)
    if (c.I_A_per_V[i] > c.I_A_per_V[peak]) peak = i;
  const double level = c.I_A_per_V[peak] / std::sqrt(2.0);
  auto crossing = [&](std::size_t a, std::size_t b) {
    const double t = (level - c.I_A_per_V[a]) / (c.I_A_per_V[b] - c.I_A_per_V[a]);
    return c.f_Hz[a] + t * (c.f_Hz[b] - c.f_Hz[a]);
  };
  std::size_t lo = peak, hi = peak;
  while (lo > 0 && c.I_A_per_V[lo] > level) --lo;
  while (hi + 1 < c.I_A_per_V.size() && c.I_A_per_V[hi] > level) ++hi;
  return {crossing(lo, lo + 1), crossing(hi - 1, hi), c.f_Hz[peak]};
}

}  // namespace antenna::plot::testing
