#pragma once
// Numbers as the plots print them: locale independent (a window may run in a
// locale with a decimal comma), a true minus sign, no negative zero.
//   formatValue(13.5612, 4)               -> "13.56"
//   formatValue(0.0012345, 3)             -> "0.00123"
//   formatValue(50, 4), formatValue(17.0001, 4) -> "50", "17"
//   formatImpedance({49.69, -4.88})       -> "49.69 − j4.88 Ω"
//   formatImpedance({1234.6, 20.1})       -> "1235 + j20 Ω"
#include <complex>
#include <string>

namespace antenna::plot {

// Fixed-point with at most `significant` digits (none after the point for
// large values, at most 9 after it), trailing zeros dropped; "" for a value
// that is not finite. For notes and labels; tick labels keep their zeros.
std::string formatValue(double value, int significant);

// R ± jX with the digits the larger part needs, in ohms; "" if not finite.
std::string formatImpedance(std::complex<double> Z_ohm, int significant = 4);

}  // namespace antenna::plot
