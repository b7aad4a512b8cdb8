#include "core/format_fixed2.h"

#include "core/decimal_digits.h"
#include "core/decimal_separator.h"
#include "core/exponent_notation.h"

namespace antenna {

namespace {
constexpr int kSignificantDigits = 18;
constexpr int kDecimals = 2;
// Only integer parts longer than 18 digits switch to exponent notation.
constexpr int kLargestPlainExponent = 18;
}  // namespace

std::string formatFixed2(long double x) {
  if (std::string special = nonFiniteText(x); !special.empty()) return special;

  const DecimalDigits number = toDecimalDigits(x, kSignificantDigits, kDecimals);
  // A value that rounds to zero is written without its sign.
  if (number.digits.empty()) {
    std::string zero = "0";
    zero += decimalSeparator();
    zero += "00";
    return zero;
  }

  const char separator = decimalSeparator();
  const int d = number.exponent;
  if (d > kLargestPlainExponent) return exponentNotation(number, separator);

  const std::string& digits = number.digits;
  const auto n = static_cast<int>(digits.size());
  std::string text;
  if (number.negative) text += '-';

  int next = 0;  // the first digit not yet written
  if (d <= 0) {
    text += '0';
  } else {
    next = d < n ? d : n;
    text.append(digits, 0, static_cast<std::size_t>(next));
    if (n < d) text.append(static_cast<std::size_t>(d - n), '0');
  }
  text += separator;

  std::string decimals;
  if (d < 0) decimals.append(static_cast<std::size_t>(-d < kDecimals ? -d : kDecimals), '0');
  while (static_cast<int>(decimals.size()) < kDecimals && next < n) decimals += digits[static_cast<std::size_t>(next++)];
  decimals.resize(kDecimals, '0');
  return text + decimals;
}

}  // namespace antenna
