#pragma once
// A ladder closed by a short as two polynomials in the normalised complex
// frequency s = j f / f_ref: the input voltage B(s) and input current D(s) per
// ampere of coil current, both multiplied by s^m (m = the number of parts whose
// chain matrix holds 1/s: series capacitors and shunt inductors). So
//   Zin = B(s) / D(s)            the s^m cancels
//   I   = s^m / B(s)             coil current per volt of an ideal source
// Built once per set of part values (a few dozen flops, nothing allocated), a
// frequency then costs two short Horner loops in real arithmetic, and the
// polynomials' derivatives give the slopes a Newton step needs: that is what
// lets a Monte Carlo run follow the resonance and the -3 dB edges of every
// trial (resonance_tracking.h) instead of sweeping each one.
//
// Coefficients are in Ohm and Siemens at f_ref (w_ref L, 1 / (w_ref C), ...),
// so for any practical network they lie within a few decades of each other
// and of 1, far from over- or underflow.
//
// Worked example (a series RLC: 1 uH, 1 Ohm, the C resonating at 13.56 MHz,
// f_ref = 13.56 MHz, so w_ref L = 1 / (w_ref C) = 85.2 Ohm):
//   Ladder l; l.seriesC(C).seriesR(1).seriesL(1e-6);
//   ladderPolynomials(l, 13.56e6) -> B(s) = 85.2 + 1 s + 85.2 s^2, D(s) = s, m = 1
//   at s = j (13.56 MHz): B = 1 Ohm, so I = j / 1 -> |I| = 1 A per volt
#include <array>
#include <complex>

#include "rf/ladder.h"

namespace antenna::rf {

struct LadderPolynomials {
  static constexpr int kMaxDegree = Ladder::kCapacity;

  double f_ref_Hz = 0;
  int degree = 0;                          // the highest power either polynomial can hold
  int s_power = 0;                         // m
  std::array<double, kMaxDegree + 1> B{};  // B[k] multiplies s^k
  std::array<double, kMaxDegree + 1> D{};
};

// The ladder must pass validate(Ladder); f_ref_Hz must be positive.
LadderPolynomials ladderPolynomials(const Ladder& ladder, double f_ref_Hz);

// p(j x) and its first two derivatives with respect to x, the frequency over
// f_ref: d/dx p(jx) = j p'(jx), d2/dx2 p(jx) = -p''(jx). Inline, as the next:
// the resonance tracking calls them a dozen times a trial, often for B and D
// together, whose Horner chains the compiler then interleaves.
struct AxisValue {
  std::complex<double> value;
  std::complex<double> slope;
  std::complex<double> curvature;
};

inline AxisValue onAxis(const std::array<double, LadderPolynomials::kMaxDegree + 1>& c, int degree,
                        double x) {
  // Horner at s = j x for p, p' and p''/2 together; (a + j b) j x = -b x + j a x.
  const auto times_jx = [x](std::complex<double> z) {
    return std::complex<double>(-z.imag() * x, z.real() * x);
  };
  std::complex<double> v = c[static_cast<std::size_t>(degree)], d1 = 0, d2 = 0;
  for (int k = degree - 1; k >= 0; --k) {
    d2 = times_jx(d2) + d1;
    d1 = times_jx(d1) + v;
    v = times_jx(v) + c[static_cast<std::size_t>(k)];
  }
  // d/dx p(jx) = j p'(jx); d2/dx2 = j^2 p''(jx) = -2 d2.
  return {v, std::complex<double>(-d1.imag(), d1.real()), -2.0 * d2};
}
// The same without the curvature, a third cheaper.
struct AxisSlope {
  std::complex<double> value;
  std::complex<double> slope;
};
inline AxisSlope onAxisWithSlope(const std::array<double, LadderPolynomials::kMaxDegree + 1>& c,
                                 int degree, double x) {
  // (a + j b) j x = -b x + j a x
  const auto times_jx = [x](std::complex<double> z) {
    return std::complex<double>(-z.imag() * x, z.real() * x);
  };
  std::complex<double> v = c[static_cast<std::size_t>(degree)], d1 = 0;
  for (int k = degree - 1; k >= 0; --k) {
    d1 = times_jx(d1) + v;
    v = times_jx(v) + c[static_cast<std::size_t>(k)];
  }
  return {v, std::complex<double>(-d1.imag(), d1.real())};
}

}  // namespace antenna::rf
