#include "core/exponent_notation.h"

#include <cstdint>
#include <cstring>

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

// Told apart by the bits alone: any x87 comparison of an extended subnormal
// raises the denormal-operand event, and formatting must leave no event behind.
std::string nonFiniteText(long double x) {
  unsigned char bytes[10];
  std::memcpy(bytes, &x, sizeof bytes);
  const int exponentField = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
  if (exponentField != 0x7FFF) return {};
  std::uint64_t significand;
  std::memcpy(&significand, bytes, sizeof significand);
  // Below the explicit integer bit: nothing for an infinity, something for a NaN.
  if ((significand << 1) != 0) return "NAN";
  return (bytes[9] & 0x80) != 0 ? "-INF" : "INF";
}

}  // namespace antenna
