#pragma once
// A ladder of lumped parts, read from its input towards its load: resistors,
// inductors and capacitors in series or across (to ground, or in a
// differential network to the centre), and ideal transformers. Each part is a
// two-port chain (ABCD) matrix; their product gives the input impedance and the
// load current per volt of source with nothing but multiplications per part,
// so one frequency costs a few dozen flops and allocates nothing.
//
// Worked example, the calculator's network for its typical road (635.61 nH,
// 0.31 Ohm, fitted with Rext 1.24 Ohm, Cs 38.16 pF, Cp 178.80 pF):
//   Ladder ladder;
//   ladder.seriesC(38.16e-12).shuntC(178.80e-12).seriesR(1.24 + 0.31).seriesL(635.61e-9);
//   inputImpedance(ladder, 0, 13.56e6) -> 49.69 - j4.88 Ohm (return loss 26.2 dB)
#include <array>
#include <complex>
#include <span>

#include "rf/input_check.h"

namespace antenna::rf {

enum class LadderPart : unsigned char { kResistor, kInductor, kCapacitor, kTransformer };
enum class LadderPlace : unsigned char { kSeries, kShunt };

struct LadderElement {
  LadderPart part = LadderPart::kResistor;
  LadderPlace place = LadderPlace::kSeries;
  // Ohm, H or F; for a transformer its turns ratio n, input side to load
  // side, so the input sees n^2 times what is behind it.
  double value = 0;
};

// A fixed-capacity chain: copying or evaluating it never touches the heap.
class Ladder {
 public:
  static constexpr int kCapacity = 16;

  // Each throws std::length_error past kCapacity parts.
  Ladder& seriesR(double R_ohm) {
    return add({LadderPart::kResistor, LadderPlace::kSeries, R_ohm});
  }
  Ladder& seriesL(double L_H) { return add({LadderPart::kInductor, LadderPlace::kSeries, L_H}); }
  Ladder& seriesC(double C_F) { return add({LadderPart::kCapacitor, LadderPlace::kSeries, C_F}); }
  Ladder& shuntR(double R_ohm) { return add({LadderPart::kResistor, LadderPlace::kShunt, R_ohm}); }
  Ladder& shuntL(double L_H) { return add({LadderPart::kInductor, LadderPlace::kShunt, L_H}); }
  Ladder& shuntC(double C_F) { return add({LadderPart::kCapacitor, LadderPlace::kShunt, C_F}); }
  Ladder& transformer(double n) { return add({LadderPart::kTransformer, LadderPlace::kSeries, n}); }
  Ladder& add(const LadderElement& element) {
    if (size_ == kCapacity) throwFull();
    elements_[static_cast<std::size_t>(size_++)] = element;
    return *this;
  }
  // Appends every part of `tail`, behind this ladder's last.
  Ladder& append(const Ladder& tail);

  std::span<const LadderElement> elements() const {
    return {elements_.data(), static_cast<std::size_t>(size_)};
  }

 private:
  [[noreturn]] static void throwFull();

  std::array<LadderElement, kCapacity> elements_{};
  int size_ = 0;
};

// [V_in; I_in] = [A B; C D] [V_load; I_load], I_load flowing into the load.
struct ChainMatrix {
  std::complex<double> A{1, 0}, B{0, 0}, C{0, 0}, D{1, 0};
};

ChainMatrix chainMatrix(const Ladder& ladder, double f_Hz);

// a / b without the library's rescaling: about a fifth of its cost, and exact
// enough while |b|^2 stays inside double's range (1e-300 to 1e300), which
// every impedance of a real network does.
inline std::complex<double> quotient(std::complex<double> a, std::complex<double> b) {
  const double d = b.real() * b.real() + b.imag() * b.imag();
  return {(a.real() * b.real() + a.imag() * b.imag()) / d,
          (a.imag() * b.real() - a.real() * b.imag()) / d};
}

// The ladder driven by a source of EMF 1 V with internal impedance Zsource at
// its input and closed by Zload (0: a short, so the last series parts are the
// load, as the network presets do with the coil's R and L).
struct LadderResponse {
  std::complex<double> Zin_ohm;
  std::complex<double> load_current_A_per_V;  // per volt of source EMF
  std::complex<double> load_voltage_V_per_V;
};

LadderResponse respond(const ChainMatrix& m, std::complex<double> Zload_ohm,
                       std::complex<double> Zsource_ohm);
LadderResponse respond(const Ladder& ladder, double f_Hz, std::complex<double> Zload_ohm = 0,
                       std::complex<double> Zsource_ohm = 0);
std::complex<double> inputImpedance(const Ladder& ladder, std::complex<double> Zload_ohm,
                                    double f_Hz);
// Given the impedance wanted at the input, the load that gives it:
// the inverse of Zin = (A Zload + B) / (C Zload + D).
std::complex<double> loadForInputImpedance(const ChainMatrix& m, std::complex<double> Zin_ohm);

// Series R and L may be zero (a link), a series C must be positive; a shunt R
// or L must be positive, a shunt C may be zero (not fitted); a transformer's
// ratio must be positive. Everything finite.
InputCheck validate(const Ladder& ladder);

}  // namespace antenna::rf
