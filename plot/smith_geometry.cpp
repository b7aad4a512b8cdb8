/*
 * Converts impedances to the reflection-coefficient plane and back, and builds the chart's curves
 * there as circles or point lists. The functions keep no state; a pole or an unusable impedance
 * gives NaN in both parts. The window outline passes point by point through gammaFromImpedance,
 * and a reactance arc ends on the value from reactanceRimPoint.
 */
#include "plot/smith_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace antenna::plot {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;
}  // namespace

std::complex<double> gammaFromImpedance(std::complex<double> Z_ohm, double Zref_ohm) {
  if (!std::isfinite(Z_ohm.real()) || !std::isfinite(Z_ohm.imag()) || !(Zref_ohm > 0) ||
      !std::isfinite(Zref_ohm))
    return {kNaN, kNaN};
  const std::complex<double> z = Z_ohm / Zref_ohm;
  const std::complex<double> denominator = z + 1.0;
  // Z = -Zref, such as -50 ohm against 50, is the pole of the mapping.
  if (denominator == 0.0) return {kNaN, kNaN};
  return (z - 1.0) / denominator;
}

std::complex<double> impedanceFromGamma(std::complex<double> gamma, double Zref_ohm) {
  const std::complex<double> denominator = 1.0 - gamma;
  if (denominator == 0.0) return {kNaN, kNaN};
  return Zref_ohm * (1.0 + gamma) / denominator;
}

GammaCircle resistanceCircle(double r) {
  return {{r / (1 + r), 0}, 1 / (1 + r)};
}

std::complex<double> reactanceRimPoint(double x) {
  const std::complex<double> jx(0, x);
  return (jx - 1.0) / (jx + 1.0);
}

std::vector<std::complex<double>> reactanceArc(double x, int segments) {
  if (x == 0 || !std::isfinite(x)) return {};
  segments = std::max(segments, 1);
  // Worked for x > 0 (centre 1 + j/x, radius 1/x), mirrored for x < 0. Inside
  // the unit circle the arc leaves Gamma = 1 at -90 degrees about its centre
  // and turns clockwise to the rim point.
  const double a = std::abs(x);
  const double radius = 1 / a;
  const std::complex<double> centre(1, radius);
  const std::complex<double> rim = reactanceRimPoint(a);
  const double start = -kPi / 2;
  double end = std::arg(rim - centre);
  // std::arg gives angles up to +180 degrees, so a full turn comes off where needed to keep the
  // sweep clockwise. For a = 2 the rim lies at 143.1 degrees, which becomes -216.9; for a = 0.5 it
  // is -143.1 and stays.
  if (end > start) end -= 2 * kPi;
  std::vector<std::complex<double>> points;
  points.reserve(static_cast<std::size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    const double theta = start + (end - start) * i / segments;
    std::complex<double> p = centre + std::polar(radius, theta);
    // Both ends are set exactly, so rounding in std::polar cannot leave them beside Gamma = 1 or
    // the rim.
    if (i == 0) p = 1.0;
    if (i == segments) p = rim;
    points.push_back(x > 0 ? p : std::conj(p));
  }
  return points;
}

std::vector<std::complex<double>> tuningWindowOutline(double Zwindow_ohm, double magnitude_frac,
                                                      double phase_deg, double Zref_ohm,
                                                      int perEdge) {
  perEdge = std::max(perEdge, 1);
  const double low = Zwindow_ohm * (1 - magnitude_frac);
  const double high = Zwindow_ohm * (1 + magnitude_frac);
  const double phi = phase_deg * kPi / 180;
  std::vector<std::complex<double>> outline;
  // Each edge omits its end point because the next edge starts there, so no corner is doubled and
  // the first point is not repeated at the end.
  auto edge = [&](double m0, double m1, double p0, double p1) {
    for (int i = 0; i < perEdge; ++i) {
      const double t = static_cast<double>(i) / perEdge;
      outline.push_back(
          gammaFromImpedance(std::polar(m0 + (m1 - m0) * t, p0 + (p1 - p0) * t), Zref_ohm));
    }
  };
  edge(low, low, -phi, phi);    // inner arc, |Z| low
  edge(low, high, phi, phi);    // upper phase edge
  edge(high, high, phi, -phi);  // outer arc, |Z| high
  edge(high, low, -phi, -phi);  // lower phase edge
  return outline;
}

}  // namespace antenna::plot
