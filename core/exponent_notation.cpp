#include "core/exponent_notation.h"

#include <cmath>

namespace antenna {

std::string exponentNotation(const DecimalDigits& number, char separator) {
  std::string text;
  if (number.negative) text += '-';
  text += number.digits.front();
  if (number.digits.size() > 1) {
    text += separator;
    text.append(number.digits, 1, std::string::npos);
  }
  text += 'E';
  const int power = number.exponent - 1;
  if (power < 0) text += '-';
  text += std::to_string(power < 0 ? -power : power);
  return text;
}

std::string nonFiniteText(long double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  return {};
}

}  // namespace antenna
