#include "core/ext_power.h"

#include <cmath>

#include "core/checked_arithmetic.h"
#include "core/ext_exp.h"
#include "core/ext_ln.h"

namespace antenna {

namespace {

constexpr long double kLargestWholeExponent = 2147483647.0L;

// Square-and-multiply over the bits of |n| from the lowest. The power is
// squared only while bits remain, so a last squaring that is never used cannot
// overflow a result that fits.
long double wholePower(long double base, long double exponent) {
  const bool negative = exponent < 0;
  unsigned long bits = static_cast<unsigned long>(negative ? -exponent : exponent);
  long double product = 1.0L;
  long double power = base;
  while (bits != 0) {
    if (bits & 1u) product = checkedMul(product, power);
    bits >>= 1;
    if (bits != 0) power = checkedMul(power, power);
  }
  if (negative) product = checkedDiv(1.0L, product);
  return product;
}

}  // namespace

long double extPower(long double base, long double exponent) {
  if (exponent == 0) return 1.0L;
  if (base == 0 && exponent > 0) return 0.0L;
  if (std::trunc(exponent) == exponent && std::fabs(exponent) <= kLargestWholeExponent) {
    return wholePower(base, exponent);
  }
  const long double lnBase = extLn(base);
  const long double scaled = checkedMul(exponent, lnBase);
  return extExp(scaled);
}

}  // namespace antenna
