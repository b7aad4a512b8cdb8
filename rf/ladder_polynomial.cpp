#include "rf/ladder_polynomial.h"

#include "rf/carrier.h"

namespace antenna::rf {
namespace {

using Coefficients = std::array<double, LadderPolynomials::kMaxDegree + 1>;

// p <- p + k s q
void addShifted(Coefficients& p, const Coefficients& q, double k, int degree) {
  for (int i = degree; i >= 1; --i)
    p[static_cast<std::size_t>(i)] += k * q[static_cast<std::size_t>(i - 1)];
}

// p <- s p
void shift(Coefficients& p, int degree) {
  for (int i = degree; i >= 1; --i)
    p[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i - 1)];
  p[0] = 0;
}

// p <- p + k q
void addScaled(Coefficients& p, const Coefficients& q, double k, int degree) {
  for (int i = 0; i <= degree; ++i)
    p[static_cast<std::size_t>(i)] += k * q[static_cast<std::size_t>(i)];
}

}  // namespace

LadderPolynomials ladderPolynomials(const Ladder& ladder, double f_ref_Hz) {
  const double w = angularFrequency(f_ref_Hz);
  LadderPolynomials p;
  p.f_ref_Hz = f_ref_Hz;
  // [B; D] = M_1 ... M_n [0; 1]: the short at the coil's end carries one
  // ampere and no voltage. Applied from the coil back to the input.
  p.D[0] = 1;
  const auto elements = ladder.elements();
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const LadderElement& e = *it;
    if (e.part == LadderPart::kTransformer) {
      for (int i = 0; i <= p.degree; ++i) {
        p.B[static_cast<std::size_t>(i)] *= e.value;
        p.D[static_cast<std::size_t>(i)] /= e.value;
      }
      continue;
    }
    // Parts with 1/s in their matrix (series C, shunt L) multiply both
    // polynomials by s first, raising m and the degree by one.
    const bool over_s = (e.place == LadderPlace::kSeries && e.part == LadderPart::kCapacitor) ||
                        (e.place == LadderPlace::kShunt && e.part == LadderPart::kInductor);
    // Inductors raise the degree of what they multiply, by one.
    const bool times_s = (e.place == LadderPlace::kSeries && e.part == LadderPart::kInductor) ||
                         (e.place == LadderPlace::kShunt && e.part == LadderPart::kCapacitor);
    if (over_s || times_s) ++p.degree;
    if (over_s) {
      ++p.s_power;
      shift(p.B, p.degree);
      shift(p.D, p.degree);
    }
    if (e.place == LadderPlace::kSeries) {
      // B <- B + Z D
      switch (e.part) {
        case LadderPart::kResistor:
          addScaled(p.B, p.D, e.value, p.degree);
          break;
        case LadderPart::kInductor:
          addShifted(p.B, p.D, w * e.value, p.degree);
          break;
        default: {
          // Z = 1 / (w C s); after the shift, s Z = 1 / (w C) times the old D,
          // which is now D / s: add D's coefficients one place down.
          const double c = 1 / (w * e.value);
          for (int i = 0; i < p.degree; ++i)
            p.B[static_cast<std::size_t>(i)] += c * p.D[static_cast<std::size_t>(i + 1)];
          break;
        }
      }
    } else {
      // D <- D + Y B
      switch (e.part) {
        case LadderPart::kResistor:
          addScaled(p.D, p.B, 1 / e.value, p.degree);
          break;
        case LadderPart::kCapacitor:
          addShifted(p.D, p.B, w * e.value, p.degree);
          break;
        default: {
          const double y = 1 / (w * e.value);
          for (int i = 0; i < p.degree; ++i)
            p.D[static_cast<std::size_t>(i)] += y * p.B[static_cast<std::size_t>(i + 1)];
          break;
        }
      }
    }
  }
  return p;
}

}  // namespace antenna::rf
