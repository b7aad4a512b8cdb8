#pragma once
// toDecimalDigits(x, P, F): the decimal decomposition both formatters work from.
// x = 0.d1d2...dn * 10^D, at most P significant digits (2..18) and, unless F is
// kUnlimitedDecimals, no digit beyond the F-th place after the point. Rounding
// is two-stage: first to 18 significant digits, then half-up on that string.
//   toDecimalDigits(0.125, 18, 2)  -> D 0, digits "13"
//   quantity of "0.12186953", P 15 -> digits "121869526803494", D 0
//   toDecimalDigits(-0.004f, 18, 2) -> no digits, not negative
// Digits never end in '0'; no digits means zero, and then negative is false.
// Extended subnormals count as zero; infinities and NaNs also give no digits
// (the formatters write them as "INF", "-INF", "NAN" before asking).
// The 18-digit string always has 18 significant digits: for numbers below
// about 1e-205 the first estimate of D can be one too high, and the scaling
// is then redone with D one lower.
#include <cstdint>
#include <string>

#include "core/extended_format.h"

namespace antenna {

inline constexpr int kUnlimitedDecimals = -1;

struct DecimalDigits {
  std::int16_t exponent = 0;  // D
  bool negative = false;
  std::string digits;  // d1...dn, ASCII, 0 to 18 of them
};

DecimalDigits toDecimalDigits(long double x, int significantDigits, int decimals);

}  // namespace antenna
