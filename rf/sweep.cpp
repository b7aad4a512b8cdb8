#include "rf/sweep.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace antenna::rf {
namespace {

// Refinements stop when the bracket is this small a fraction of the
// frequency: far below any part's tolerance, and reached in about 25 halvings
// from a 10 kHz grid step.
constexpr double kRelativeTolerance = 1e-10;
constexpr int kMaxIterations = 200;

// The network at one frequency, for the refinements between grid points.
// Only signs and ratios are needed there, so no complex division is made.
struct Probe {
  const Ladder& ladder;
  std::complex<double> source;

  std::complex<double> impedance(double f_Hz) const {
    const auto m = chainMatrix(ladder, f_Hz);
    return quotient(m.B, m.D);
  }
  // The sign of the input reactance: Im(B / D) has the sign of Im(B conj D).
  double reactanceSign(double f_Hz) const {
    const auto m = chainMatrix(ladder, f_Hz);
    return m.B.imag() * m.D.real() - m.B.real() * m.D.imag();
  }
  double currentSquared(double f_Hz) const {
    const auto m = chainMatrix(ladder, f_Hz);
    return 1 / std::norm(m.B + source * m.D);
  }
};

// Bisection for a sign change of g between a and b (g(a) and g(b) of
// opposite sign or one of them zero).
template <class G>
double bisect(const G& g, double a, double b) {
  const bool a_negative = g(a) < 0;
  for (int i = 0; i < kMaxIterations && b - a > kRelativeTolerance * b; ++i) {
    const double m = 0.5 * (a + b);
    if ((g(m) < 0) == a_negative)
      a = m;
    else
      b = m;
  }
  return 0.5 * (a + b);
}

std::optional<double> phaseZeroNearest(const Probe& probe, const std::vector<SweepPoint>& pts,
                                       double f0_Hz) {
  const auto reactance = [&](double f) { return probe.reactanceSign(f); };
  const auto distance = [&](std::size_t i) {
    if (f0_Hz < pts[i].f_Hz) return pts[i].f_Hz - f0_Hz;
    return std::max(0.0, f0_Hz - pts[i + 1].f_Hz);
  };
  // Intervals where the reactance changes sign, nearest f0 first.
  std::vector<std::size_t> brackets;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const double x0 = pts[i].Z_ohm.imag(), x1 = pts[i + 1].Z_ohm.imag();
    if ((x0 <= 0 && x1 >= 0) || (x0 >= 0 && x1 <= 0)) brackets.push_back(i);
  }
  std::stable_sort(brackets.begin(), brackets.end(),
                   [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
  std::optional<double> best;
  for (const std::size_t i : brackets) {
    if (best && distance(i) > std::abs(*best - f0_Hz)) break;
    const double x0 = pts[i].Z_ohm.imag(), x1 = pts[i + 1].Z_ohm.imag();
    const double f = x0 == 0   ? pts[i].f_Hz
                     : x1 == 0 ? pts[i + 1].f_Hz
                               : bisect(reactance, pts[i].f_Hz, pts[i + 1].f_Hz);
    const auto z = probe.impedance(f);
    // A lossless part's pole also flips the reactance's sign; there the
    // impedance is nowhere near real.
    if (std::abs(z.imag()) > std::abs(z.real())) continue;
    if (!best || std::abs(f - f0_Hz) < std::abs(*best - f0_Hz)) best = f;
  }
  return best;
}

double goldenSectionPeak(const Probe& probe, double a, double b) {
  const double r = (std::sqrt(5.0) - 1) / 2;
  double c = b - r * (b - a), d = a + r * (b - a);
  double fc = probe.currentSquared(c), fd = probe.currentSquared(d);
  for (int i = 0; i < kMaxIterations && b - a > kRelativeTolerance * b; ++i) {
    if (fc >= fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - r * (b - a);
      fc = probe.currentSquared(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + r * (b - a);
      fd = probe.currentSquared(d);
    }
  }
  return 0.5 * (a + b);
}

void locateResonances(const Probe& probe, const SweepOptions& options, SweepResult& result) {
  const auto& pts = result.points;
  result.resonance_Hz = phaseZeroNearest(probe, pts, options.f0_Hz);

  std::size_t peak = 0;
  for (std::size_t i = 1; i < pts.size(); ++i)
    if (std::norm(pts[i].current_A_per_V) > std::norm(pts[peak].current_A_per_V)) peak = i;
  result.current_peak_A_per_V = std::abs(pts[peak].current_A_per_V);
  if (peak == 0 || peak + 1 == pts.size()) return;
  const double f_peak = goldenSectionPeak(probe, pts[peak - 1].f_Hz, pts[peak + 1].f_Hz);
  const double peak_squared =
      std::max(probe.currentSquared(f_peak), std::norm(pts[peak].current_A_per_V));
  result.current_peak_Hz = f_peak;
  result.current_peak_A_per_V = std::sqrt(peak_squared);

  const double half = peak_squared / 2;
  const auto above_half = [&](double f) { return probe.currentSquared(f) - half; };
  // Walk outward from the refined peak, not from the grid's largest point: on
  // a coarse grid that point itself can lie below half the refined peak, and
  // the edges are then between it and the peak.
  const auto below_half = [&](std::size_t i) {
    return std::norm(pts[i].current_A_per_V) < half;
  };
  const std::size_t first_above = pts[peak].f_Hz >= f_peak ? peak : peak + 1;
  std::size_t lo = first_above - 1, hi = first_above;
  while (lo > 0 && !below_half(lo)) --lo;
  while (hi + 1 < pts.size() && !below_half(hi)) ++hi;
  if (!below_half(lo) || !below_half(hi)) return;
  const double f_lo =
      bisect(above_half, pts[lo].f_Hz, lo + 1 == first_above ? f_peak : pts[lo + 1].f_Hz);
  const double f_hi =
      bisect(above_half, hi == first_above ? f_peak : pts[hi - 1].f_Hz, pts[hi].f_Hz);
  result.bandwidth_low_Hz = f_lo;
  result.bandwidth_high_Hz = f_hi;
  result.bandwidth_Hz = f_hi - f_lo;
  result.Q = f_peak / (f_hi - f_lo);
}

}  // namespace

double sweepFrequency(const SweepRange& range, int index) {
  if (index == range.points - 1) return range.to_Hz;
  // Multiplying before dividing keeps round frequencies exact (10 to 17 MHz
  // in 701 points lands on 13.56 MHz itself).
  return range.from_Hz + (range.to_Hz - range.from_Hz) * index / (range.points - 1);
}

SweepPoint evaluatePoint(const Ladder& ladder, double f_Hz, const SweepOptions& options) {
  // The ladder is closed by a short, so per ampere of coil current the input
  // voltage is B and the input current D: Z = B / D, and a source of EMF 1 V
  // behind source_ohm drives 1 / (B + source_ohm D) through the coil.
  const auto m = chainMatrix(ladder, f_Hz);
  const double Za = options.reference_ohm;
  return {f_Hz, quotient(m.B, m.D), quotient(m.B - Za * m.D, m.B + Za * m.D),
          quotient(1.0, m.B + options.source_ohm * m.D)};
}

SweepResult sweep(const Ladder& ladder, const SweepRange& range, const SweepOptions& options) {
  for (auto check : {validate(ladder), validate(range), validate(options)})
    if (check) throw std::invalid_argument(check->message());
  SweepResult result;
  result.points.reserve(static_cast<std::size_t>(range.points));
  for (int i = 0; i < range.points; ++i)
    result.points.push_back(evaluatePoint(ladder, sweepFrequency(range, i), options));
  locateResonances(Probe{ladder, options.source_ohm}, options, result);
  return result;
}

SweepResult sweep(const Network& network, Port port, const SweepRange& range,
                  const SweepOptions& options) {
  if (auto bad = validate(network)) throw std::invalid_argument(bad->message());
  return sweep(networkLadder(network, port), range, options);
}

InputCheck validate(const SweepRange& range) {
  if (auto bad = requirePositive("from_Hz", range.from_Hz)) return bad;
  if (auto bad = requirePositive("to_Hz", range.to_Hz)) return bad;
  if (!(range.to_Hz > range.from_Hz))
    return InvalidInput{"to_Hz", "must be above from_Hz", range.to_Hz};
  if (range.points < 2 || range.points > kMaxSweepPoints)
    return InvalidInput{"points", "must be from 2 to 100001", static_cast<double>(range.points)};
  return std::nullopt;
}

InputCheck validate(const SweepOptions& options) {
  for (auto check : {requirePositive("reference_ohm", options.reference_ohm),
                     requireNonNegative("source_ohm", options.source_ohm),
                     requirePositive("f0_Hz", options.f0_Hz)}) {
    if (check) return check;
  }
  return std::nullopt;
}

}  // namespace antenna::rf
