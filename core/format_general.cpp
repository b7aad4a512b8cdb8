/*
 * Rounds the number to decimal digits and an exponent D through toDecimalDigits, then lets D alone
 * choose between exponentNotation and plain text built here.
 */
#include "core/format_general.h"

#include "core/decimal_digits.h"
#include "core/decimal_separator.h"
#include "core/exponent_notation.h"

namespace antenna {

namespace {
constexpr int kSignificantDigits = 15;
// Plain notation covers 0.0001 <= |x| < 10^15, judged on the rounded digits.
constexpr int kLargestPlainExponent = 15;
constexpr int kSmallestPlainExponent = -3;
}  // namespace

std::string formatGeneral(long double x) {
  if (std::string special = nonFiniteText(x); !special.empty()) return special;

  const DecimalDigits number = toDecimalDigits(x, kSignificantDigits, kUnlimitedDecimals);
  // Leaves early because exponentNotation reads the first digit unconditionally.
  if (number.digits.empty()) return "0";

  const char separator = decimalSeparator();
  const int d = number.exponent;
  if (d > kLargestPlainExponent || d < kSmallestPlainExponent) {
    return exponentNotation(number, separator);
  }

  std::string text;
  if (number.negative) text += '-';
  const auto n = static_cast<int>(number.digits.size());
  if (d >= 1) {
    text.append(number.digits, 0, static_cast<std::size_t>(d < n ? d : n));
    // Digits carry no trailing zeros, so whole numbers regain them here: 1200 is "12" with D 4.
    if (n < d) text.append(static_cast<std::size_t>(d - n), '0');
    // Without digits beyond the point, no separator is written.
    if (n > d) {
      text += separator;
      text.append(number.digits, static_cast<std::size_t>(d), std::string::npos);
    }
  } else {
    text += '0';
    text += separator;
    // D is -3 to 0 here, so the count is never negative: "5" with D -2 gives "0.005".
    text.append(static_cast<std::size_t>(-d), '0');
    text += number.digits;
  }
  return text;
}

}  // namespace antenna
