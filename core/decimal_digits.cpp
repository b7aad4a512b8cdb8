#include "core/decimal_digits.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/quiet_extended_scope.h"
#include "core/scale_by_power_of_ten.h"
#include "core/x87.h"

namespace antenna {

namespace {

constexpr int kStringDigits = 18;
constexpr long double kTenTo17 = 1e17L;  // exact in extended
constexpr long double kTenTo18 = 1e18L;  // exact in extended

// Rounds to an integer under the current rounding mode: volatile, so that it
// stays inside the scope that sets rounding to nearest, ties to even.
long double roundToInteger(long double y) {
  asm volatile("frndint" : "+t"(y));
  return y;
}

// The biased exponent field of an extended number (0 for zeros and
// subnormals).
int exponentField(long double x) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof bytes);
  return (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
}

// floor(e2 * log10 2) + 1 with log10 2 taken as 19728 / 65536, a hair below
// it. For e2 >= 0 it is exact or one too low; for very small numbers it can
// be one too high, which toDecimalDigits mends.
int estimateDecimalExponent(int e2) {
  const int product = e2 * 19728;
  // Floor division by 65536 also for negative products.
  const int quotient = product >= 0 ? product / 65536 : -((-product + 65535) / 65536);
  return quotient + 1;
}

// |x| * 10^(18 - D), rounded to an integer: the 18 leading digits of x when D
// is right, more or fewer digits when it is one off.
long double leadingDigits(long double magnitude, int decimalExponent) {
  return roundToInteger(scaleByPowerOfTen(magnitude, kStringDigits - decimalExponent));
}

struct EighteenDigits {
  int exponent;  // D
  char digits[kStringDigits];
};

// The exact value rounded to 18 significant digits: 0.S * 10^D with S[0]
// never '0'.
EighteenDigits toEighteenDigits(long double magnitude, int binaryExponent) {
  int d = estimateDecimalExponent(binaryExponent);
  long double y = leadingDigits(magnitude, d);
  if (y >= kTenTo18) {
    y = y / 10.0L;
    ++d;
  }
  // For binary exponents at or below -681 the estimate can be one too high,
  // leaving only 17 digits; scaling once more by ten from the original value
  // restores the full 18.
  if (y < kTenTo17) {
    --d;
    y = leadingDigits(magnitude, d);
    if (y >= kTenTo18) {
      y = y / 10.0L;
      ++d;
    }
  }
  x87::pin(y);
  auto n = static_cast<std::uint64_t>(roundToInteger(y));

  EighteenDigits out{d, {}};
  for (int i = kStringDigits - 1; i >= 0; --i) {
    out.digits[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  return out;
}

}  // namespace

DecimalDigits toDecimalDigits(long double x, int significantDigits, int decimals) {
  DecimalDigits result;
  const int field = exponentField(x);
  // Zeros and extended subnormals are written as zero; infinities and NaNs
  // have no digits to give (the formatters never pass them).
  if (field == 0 || field == 0x7FFF) return result;

  const bool negative = std::signbit(x);
  EighteenDigits s;
  {
    // Formatting runs between the steps of a calculation: it must neither
    // depend on nor leave behind anything in the x87 unit.
    QuietExtendedScope scope;
    long double magnitude = negative ? -x : x;
    x87::pin(magnitude);
    s = toEighteenDigits(magnitude, field - 16383);
  }

  int d = s.exponent;
  int r = decimals == kUnlimitedDecimals ? significantDigits : d + decimals;
  if (r < 0) return result;
  if (r > significantDigits) r = significantDigits;

  if (r < kStringDigits && s.digits[r] >= '5') {
    // Half-up on the 18-digit string: trailing nines become ten and drop
    // out, the carry lands on the first digit below nine.
    int kept = r;
    while (kept > 0 && s.digits[kept - 1] == '9') --kept;
    if (kept == 0) {
      result.digits = "1";
      ++d;
    } else {
      result.digits.assign(s.digits, static_cast<std::size_t>(kept));
      ++result.digits.back();
    }
    result.exponent = static_cast<std::int16_t>(d);
    result.negative = negative;
    return result;
  }

  int kept = r < kStringDigits ? r : kStringDigits;
  while (kept > 0 && s.digits[kept - 1] == '0') --kept;
  result.exponent = static_cast<std::int16_t>(d);
  if (kept == 0) return result;
  result.digits.assign(s.digits, static_cast<std::size_t>(kept));
  result.negative = negative;
  return result;
}

}  // namespace antenna
