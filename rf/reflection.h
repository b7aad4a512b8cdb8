#pragma once
// Reflection coefficient and impedance against a real reference R:
//   S = (Z - R) / (Z + R),   Z = R (1 + S) / (1 - S).
//   impedanceFromReflection({0, 1}, 50) -> 0 + j50 Ohm (S = j: a pure
//   reactance equal to R); reflectionFromImpedance({100, 0}, 50) -> 1/3.
// |S| > 1 exactly when Re Z < 0. S = 1 (an open) has no finite impedance and
// Z = -R no finite reflection: both give infinities, callers check.
#include <complex>

namespace antenna::rf {

std::complex<double> reflectionFromImpedance(std::complex<double> Z_ohm, double R_ref_ohm);
std::complex<double> impedanceFromReflection(std::complex<double> s, double R_ref_ohm);

}  // namespace antenna::rf
