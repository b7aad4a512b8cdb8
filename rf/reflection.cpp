/*
 * Converts between impedance and reflection coefficient; the two formulas undo each other for the
 * same nonzero reference.
 */
#include "rf/reflection.h"

namespace antenna::rf {

std::complex<double> reflectionFromImpedance(std::complex<double> Z_ohm, double R_ref_ohm) {
  return (Z_ohm - R_ref_ohm) / (Z_ohm + R_ref_ohm);
}

std::complex<double> impedanceFromReflection(std::complex<double> s, double R_ref_ohm) {
  return R_ref_ohm * (1.0 + s) / (1.0 - s);
}

}  // namespace antenna::rf
