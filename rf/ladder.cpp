#include "rf/ladder.h"

#include <stdexcept>
#include <string>

#include "rf/carrier.h"

namespace antenna::rf {

void Ladder::throwFull() {
  throw std::length_error("a ladder holds at most 16 parts");
}

Ladder& Ladder::append(const Ladder& tail) {
  for (const auto& element : tail.elements()) add(element);
  return *this;
}

namespace {

// j x z, written out: std::complex's general product (with its NaN recovery)
// costs several times as much, and every part's impedance or admittance is
// either real or imaginary.
std::complex<double> timesJ(double x, std::complex<double> z) {
  return {-x * z.imag(), x * z.real()};
}

}  // namespace

ChainMatrix chainMatrix(const Ladder& ladder, double f_Hz) {
  const double w = angularFrequency(f_Hz);
  ChainMatrix m;
  // Right-multiplying by each part's matrix: a series impedance Z is
  // [1 Z; 0 1] (B += A Z, D += C Z), a shunt admittance Y is [1 0; Y 1]
  // (A += B Y, C += D Y), a transformer n:1 is [n 0; 0 1/n]. No division of
  // complex numbers anywhere.
  for (const auto& e : ladder.elements()) {
    if (e.part == LadderPart::kTransformer) {
      m.A *= e.value;
      m.C *= e.value;
      m.B /= e.value;
      m.D /= e.value;
    } else if (e.place == LadderPlace::kSeries) {
      if (e.part == LadderPart::kResistor) {
        m.B += e.value * m.A;
        m.D += e.value * m.C;
      } else {
        const double x = e.part == LadderPart::kInductor ? w * e.value : -1 / (w * e.value);
        m.B += timesJ(x, m.A);
        m.D += timesJ(x, m.C);
      }
    } else {
      if (e.part == LadderPart::kResistor) {
        m.A += m.B / e.value;
        m.C += m.D / e.value;
      } else {
        const double b = e.part == LadderPart::kCapacitor ? w * e.value : -1 / (w * e.value);
        m.A += timesJ(b, m.B);
        m.C += timesJ(b, m.D);
      }
    }
  }
  return m;
}

LadderResponse respond(const ChainMatrix& m, std::complex<double> Zload_ohm,
                       std::complex<double> Zsource_ohm) {
  const auto v_in = m.A * Zload_ohm + m.B;  // per ampere of load current
  const auto i_in = m.C * Zload_ohm + m.D;
  const auto per_volt = quotient(1.0, v_in + Zsource_ohm * i_in);
  return {quotient(v_in, i_in), per_volt, Zload_ohm * per_volt};
}

LadderResponse respond(const Ladder& ladder, double f_Hz, std::complex<double> Zload_ohm,
                       std::complex<double> Zsource_ohm) {
  return respond(chainMatrix(ladder, f_Hz), Zload_ohm, Zsource_ohm);
}

std::complex<double> inputImpedance(const Ladder& ladder, std::complex<double> Zload_ohm,
                                    double f_Hz) {
  const auto m = chainMatrix(ladder, f_Hz);
  return (m.A * Zload_ohm + m.B) / (m.C * Zload_ohm + m.D);
}

std::complex<double> loadForInputImpedance(const ChainMatrix& m, std::complex<double> Zin_ohm) {
  return (m.D * Zin_ohm - m.B) / (m.A - m.C * Zin_ohm);
}

InputCheck validate(const Ladder& ladder) {
  int index = 0;
  for (const auto& e : ladder.elements()) {
    const std::string name = "ladder part " + std::to_string(index++);
    const bool may_be_zero =
        e.part != LadderPart::kTransformer &&
        ((e.place == LadderPlace::kSeries && e.part != LadderPart::kCapacitor) ||
         (e.place == LadderPlace::kShunt && e.part == LadderPart::kCapacitor));
    if (auto bad = may_be_zero ? requireNonNegative(name, e.value) : requirePositive(name, e.value))
      return bad;
  }
  return std::nullopt;
}

}  // namespace antenna::rf
