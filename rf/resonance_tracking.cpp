#include "rf/resonance_tracking.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "rf/ladder_polynomial.h"

namespace antenna::rf {
namespace {

// Far below any part's tolerance. Newton stops after a step of
// kLastNewtonStep: it converges quadratically, so what is left after it is of
// the order of its square times the function's curvature over its slope (a
// few tens for a resonance of Q 35): about 1e-11 of the frequency, 1e-9 of Q.
// One more step each would cost a fifth more time for digits no tolerance
// resolves.
constexpr double kRelativeTolerance = 1e-13;
constexpr double kLastNewtonStep = 1e-6;
constexpr int kNewtonSteps = 12;
// Newton's root is taken only this close to the start, where no other root
// can plausibly lie nearer; farther (a resonance that moved far, where Newton
// may also jump past the nearest root) the bracket search decides.
constexpr double kNewtonReach = 0.05;
// The bracket search looks from 1e-3 of the nominal mark out to a quarter of
// it and four times it.
constexpr double kFirstBracket = 1e-3;
constexpr double kWidestBracket = 4;
constexpr int kBisections = 200;

struct ValueAndSlope {
  double value;
  double slope;
};

// Newton from x0; when it does not settle or settles on a root `accept`
// refuses, the sign change nearest x0 that it accepts, bisected. Nothing when
// there is none within a factor of 4.
constexpr auto kAnyRoot = [](double) { return true; };

template <class F, class Accept>
std::optional<double> rootNear(const F& f, double x0, const Accept& accept) {
  double x = x0;
  for (int i = 0; i < kNewtonSteps; ++i) {
    const ValueAndSlope at = f(x);
    if (at.value == 0 && accept(x)) return x;
    if (at.value == 0) break;
    if (!std::isfinite(at.value) || !std::isfinite(at.slope) || at.slope == 0) break;
    const double step = at.value / at.slope;
    x -= step;
    if (!(std::abs(x - x0) <= kNewtonReach * x0)) break;
    if (std::abs(step) <= kLastNewtonStep * x) {
      if (accept(x)) return x;
      break;
    }
  }

  // Outward from x0 on both sides, nearest first, comparing each point with
  // the one before it on its side, so the first sign change found is the
  // nearest on that grid. Steps of 1e-3 of x0 (the nominal sweep's spacing)
  // growing to 2 % of the distance: two roots closer than a step can hide
  // each other, as they can from the sweep's grid.
  const auto negative = [&](double t) { return f(t).value < 0; };
  const bool at_x0 = negative(x0);
  double below = x0, above = x0;
  bool below_negative = at_x0, above_negative = at_x0;
  for (double d = kFirstBracket; d <= kWidestBracket - 1; d += std::max(kFirstBracket, 0.02 * d)) {
    // Distances in frequency, as the sweep measures "nearest"; the low side
    // stops at a quarter of x0.
    const double next_below = std::max(x0 * (1 - d), x0 / kWidestBracket);
    const double next_above = x0 * (1 + d);
    const bool nb = negative(next_below), na = negative(next_above);
    double a = 0, b = 0;
    if (nb != below_negative) {
      a = next_below;
      b = below;
    } else if (na != above_negative) {
      a = above;
      b = next_above;
    } else {
      below = next_below, above = next_above;
      below_negative = nb, above_negative = na;
      continue;
    }
    below = next_below, above = next_above;
    below_negative = nb, above_negative = na;
    const bool a_negative = negative(a);
    for (int k = 0; k < kBisections && b - a > kRelativeTolerance * b; ++k) {
      const double m = 0.5 * (a + b);
      if (negative(m) == a_negative)
        a = m;
      else
        b = m;
    }
    if (accept(0.5 * (a + b))) return 0.5 * (a + b);
  }
  return std::nullopt;
}

double power(double x, int n) {
  double p = 1;
  for (int i = 0; i < n; ++i) p *= x;
  return p;
}

class Marks {
 public:
  Marks(const Ladder& ladder, double f_ref_Hz) : p_(ladderPolynomials(ladder, f_ref_Hz)) {}

  double toX(double f_Hz) const { return f_Hz / p_.f_ref_Hz; }
  double toHz(double x) const { return x * p_.f_ref_Hz; }

  // Im(B conj D), whose sign is that of Im Zin, and its slope.
  ValueAndSlope reactance(double x) const {
    const AxisSlope b = onAxisWithSlope(p_.B, p_.degree, x);
    const AxisSlope d = onAxisWithSlope(p_.D, p_.degree, x);
    return {b.value.imag() * d.value.real() - b.value.real() * d.value.imag(),
            b.slope.imag() * d.value.real() + b.value.imag() * d.slope.real() -
                b.slope.real() * d.value.imag() - b.value.real() * d.slope.imag()};
  }

  // The sweep rejects a crossing where the impedance is nowhere near real: a
  // lossless part's pole also flips the reactance's sign.
  bool impedanceIsReal(double x) const {
    // Z = B conj D / |D|^2: compare the parts of B conj D, with no division.
    const auto b = onAxisWithSlope(p_.B, p_.degree, x).value;
    const auto d = onAxisWithSlope(p_.D, p_.degree, x).value;
    const double re = b.real() * d.real() + b.imag() * d.imag();
    const double im = b.imag() * d.real() - b.real() * d.imag();
    return std::abs(im) <= std::abs(re);
  }

  // |B|^2 and its first two derivatives.
  struct Squared {
    double P, P1, P2;
  };
  Squared squared(double x) const {
    const AxisValue b = onAxis(p_.B, p_.degree, x);
    const double re = b.value.real(), im = b.value.imag();
    return {re * re + im * im, 2 * (re * b.slope.real() + im * b.slope.imag()),
            2 * (std::norm(b.slope) + re * b.curvature.real() + im * b.curvature.imag())};
  }

  // The current's square is x^2m / |B|^2; its extremes are the roots of
  // x P' - 2m P, a minimum of |B|^2 / x^2m where that rises through zero.
  ValueAndSlope peakCondition(double x) const {
    const Squared s = squared(x);
    const double m2 = 2.0 * p_.s_power;
    return {x * s.P1 - m2 * s.P, x * s.P2 + (1 - m2) * s.P1};
  }

  // |B|^2 - 2 P_peak (x / x_peak)^2m: negative between the -3 dB edges.
  ValueAndSlope halfPower(double x, double x_peak, double P_peak) const {
    const AxisSlope b = onAxisWithSlope(p_.B, p_.degree, x);
    const Squared s{std::norm(b.value),
                    2 * (b.value.real() * b.slope.real() + b.value.imag() * b.slope.imag()), 0};
    const int m2 = 2 * p_.s_power;
    const double grow = power(x / x_peak, m2);
    return {s.P - 2 * P_peak * grow,
            s.P1 - (m2 == 0 ? 0.0 : 2 * P_peak * m2 * power(x / x_peak, m2 - 1) / x_peak)};
  }

  double squaredAt(double x) const { return squared(x).P; }

  // Near a peak F = |B|^2 / x^2m is F_peak (1 + k (x - x_peak)^2) with
  // k = F'' / 2F = (P''/P + (2m - 4m^2) / x^2) / 2, using P' = 2m P / x there;
  // F doubles at 1 / sqrt(k) either side. 0 when the curve is no parabola.
  double parabolaHalfWidth(double x) const {
    const Squared s = squared(x);
    const double m = p_.s_power;
    const double k = (s.P2 / s.P + (2 * m - 4 * m * m) / (x * x)) / 2;
    return k > 0 && std::isfinite(k) ? 1 / std::sqrt(k) : 0;
  }

 private:
  LadderPolynomials p_;
};

}  // namespace

ResonanceMarks resonanceMarks(const SweepResult& sweep) {
  return {sweep.resonance_Hz, sweep.current_peak_Hz, sweep.bandwidth_low_Hz,
          sweep.bandwidth_high_Hz};
}

TrackedResonance trackResonance(const Ladder& ladder, const ResonanceMarks& nominal) {
  TrackedResonance out;
  const std::optional<double> reference =
      nominal.resonance_Hz ? nominal.resonance_Hz : nominal.current_peak_Hz;
  if (!reference) return out;
  const Marks marks(ladder, *reference);

  if (nominal.resonance_Hz) {
    const auto x =
        rootNear([&](double t) { return marks.reactance(t); }, marks.toX(*nominal.resonance_Hz),
                 [&](double t) { return marks.impedanceIsReal(t); });
    if (x) out.resonance_Hz = marks.toHz(*x);
  }

  if (!nominal.current_peak_Hz) return out;
  const double x_peak_nominal = marks.toX(*nominal.current_peak_Hz);
  // The peak moved about as the resonance did: a closer first guess.
  const double follow =
      nominal.resonance_Hz && out.resonance_Hz ? *out.resonance_Hz / *nominal.resonance_Hz : 1.0;
  const auto x_peak =
      rootNear([&](double t) { return marks.peakCondition(t); }, x_peak_nominal * follow,
               [&](double t) { return marks.peakCondition(t).slope > 0; });
  if (!x_peak) return out;
  out.current_peak_Hz = marks.toHz(*x_peak);

  if (!nominal.bandwidth_low_Hz || !nominal.bandwidth_high_Hz) return out;
  const double P_peak = marks.squaredAt(*x_peak);
  // First guesses: the nominal edges moved with the peak, or, closer, where
  // the parabola through the peak of |B|^2 / x^2m doubles it (exact to first
  // order for a series RLC: the half-bandwidth R / 2 w L).
  const double moved = *x_peak / x_peak_nominal;
  const double half_width = marks.parabolaHalfWidth(*x_peak);
  const auto edge = [&](double f_Hz, double side) {
    const double guess = half_width > 0 ? *x_peak + side * half_width : marks.toX(f_Hz) * moved;
    return rootNear([&](double t) { return marks.halfPower(t, *x_peak, P_peak); }, guess, kAnyRoot);
  };
  const auto low = edge(*nominal.bandwidth_low_Hz, -1);
  const auto high = edge(*nominal.bandwidth_high_Hz, 1);
  if (!low || !high || !(*low < *x_peak && *x_peak < *high)) return out;
  out.bandwidth_low_Hz = marks.toHz(*low);
  out.bandwidth_high_Hz = marks.toHz(*high);
  out.Q = *x_peak / (*high - *low);
  return out;
}

}  // namespace antenna::rf
