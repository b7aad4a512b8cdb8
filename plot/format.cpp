/*
 * Prints values and impedances to a chosen number of significant digits. decimalsFor turns that
 * number into decimal places from the size of the value, formatTick writes the digits, and the two
 * public functions tidy the result.
 */
#include "plot/format.h"

#include <algorithm>
#include <cmath>

#include "plot/ticks.h"

namespace antenna::plot {

namespace {

int decimalsFor(double magnitude, int significant) {
  if (!(magnitude > 0) || !std::isfinite(magnitude)) return std::max(significant - 1, 0);
  // 13.5612 has two digits before the point, so four significant digits leave two decimals;
  // 0.0012345 counts as -2, so three leave five.
  const int digitsBeforePoint = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
  return std::clamp(significant - digitsBeforePoint, 0, 9);
}

}  // namespace

std::string formatValue(double value, int significant) {
  if (!std::isfinite(value)) return {};
  std::string text = formatTick(value, decimalsFor(std::abs(value), significant));
  // Without a point the zeros carry value: 1200 must not become 12.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "\u22120" ? "0" : text;
}

std::string formatImpedance(std::complex<double> Z_ohm, int significant) {
  const double R = Z_ohm.real();
  const double X = Z_ohm.imag();
  if (!std::isfinite(R) || !std::isfinite(X)) return {};
  // Both parts share one precision, so 0.5 and 120 give "0.5 + j120.0".
  const int decimals = decimalsFor(std::max(std::abs(R), std::abs(X)), significant);
  std::string reactance = formatTick(std::abs(X), decimals);
  // The sign goes with the operator; a reactance that prints as zero is "+ j0".
  const bool negative = X < 0 && reactance.find_first_not_of("0.") != std::string::npos;
  return formatTick(R, decimals) + (negative ? " \u2212 j" : " + j") + reactance + " \u03a9";
}

}  // namespace antenna::plot
