/*
 * Picks a part's tolerance from its kind, value and series, and turns it into an absolute
 * half-width.
 */
#include "rf/part_tolerance.h"

#include <cmath>

namespace antenna::rf {

double Tolerance::halfWidth(double nominal_SI) const {
  return relative * std::abs(nominal_SI) + absolute_SI;
}

Tolerance c0gTolerance(double C_F, const C0gGrade& grade) {
  // Exactly 10 pF already takes the relative tolerance.
  return C_F < 10e-12 ? Tolerance::amount(grade.below10pF_F)
                      : Tolerance::fraction(grade.from10pF_rel);
}

Tolerance defaultTolerance(PartKind kind, double nominal_SI, ESeries series) {
  // Relies on ESeries listing its series from coarse to fine.
  const bool fine = series >= ESeries::E48;
  if (kind == PartKind::Resistor) return fine ? kResistor1Percent : kResistor5Percent;
  return c0gTolerance(nominal_SI, fine ? kC0gFine : kC0gCoarse);
}

}  // namespace antenna::rf
