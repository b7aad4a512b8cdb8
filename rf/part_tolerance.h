#pragma once
// A fitted part: its nominal value, the series it was taken from and how far
// the real one may lie from it. Values are SI (F for a capacitor, Ohm for a
// resistor), so a tolerance's absolute share is in the same unit.
//   c0gTolerance(4.7e-12, kC0gFine).halfWidth(4.7e-12) -> 0.1e-12   (4.7 pF +-0.1 pF)
//   c0gTolerance(39e-12, kC0gFine).halfWidth(39e-12)   -> 0.39e-12  (39 pF +-1 %)
#include "rf/e_series.h"

namespace antenna::rf {

enum class PartKind { Capacitor, Resistor };

// The real value lies within nominal +- (relative * |nominal| + absolute_SI).
// A datasheet gives one of the two; both are kept so that either can be set
// without a flag saying which.
struct Tolerance {
  double relative = 0;     // fraction: 0.02 for +-2 %
  double absolute_SI = 0;  // F or Ohm: 0.25e-12 for +-0.25 pF

  static constexpr Tolerance fraction(double relative) { return {relative, 0}; }
  static constexpr Tolerance amount(double absolute_SI) { return {0, absolute_SI}; }
  double halfWidth(double nominal_SI) const;
};

// C0G (NP0) capacitors are sold with an absolute tolerance below 10 pF, where
// a percentage of a fraction of a picofarad cannot be made, and a relative one
// from 10 pF on.
struct C0gGrade {
  double below10pF_F;
  double from10pF_rel;
};
inline constexpr C0gGrade kC0gFine{0.1e-12, 0.01};     // B / F
inline constexpr C0gGrade kC0gMedium{0.25e-12, 0.02};  // C / G
inline constexpr C0gGrade kC0gCoarse{0.5e-12, 0.05};   // D / J
Tolerance c0gTolerance(double C_F, const C0gGrade& grade);

inline constexpr Tolerance kResistor1Percent = Tolerance::fraction(0.01);
inline constexpr Tolerance kResistor5Percent = Tolerance::fraction(0.05);

// What a part of a series is usually bought as when nobody says otherwise:
// the series IEC 60063 made for +-5 % (E24 and coarser) gets the 5 % grade
// (C0G: +-0.5 pF below 10 pF), the finer ones the 1 % grade (+-0.1 pF).
Tolerance defaultTolerance(PartKind kind, double nominal_SI, ESeries series);

struct Part {
  PartKind kind = PartKind::Capacitor;
  double nominal_SI = 0;
  ESeries series = ESeries::E24;
  Tolerance tolerance;
};

}  // namespace antenna::rf
