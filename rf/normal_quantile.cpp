#include "rf/normal_quantile.h"

#include <cmath>
#include <limits>

namespace antenna::rf {
namespace {

// ln x for 0 < x < inf from the exponent and 2 atanh(s) = ln((1 + s)/(1 - s))
// on the mantissa brought to [sqrt(1/2), sqrt(2)), where |s| <= 0.172 and the
// series' 12 terms leave under 1e-17 relative: frexp and the arithmetic are
// exact or correctly rounded, so the result is the same bits everywhere.
double portableLog(double x) {
  int exponent = 0;
  double m = std::frexp(x, &exponent);  // [0.5, 1)
  if (m < 0.70710678118654752440) {
    m *= 2;
    --exponent;
  }
  const double s = (m - 1) / (m + 1);
  const double s2 = s * s;
  double series = 0;
  for (int k = 12; k >= 1; --k) series = series * s2 + 1.0 / (2 * k + 1);
  series = series * s2 + 1;
  // ln 2 split so that exponent * ln2_high is exact for any double's exponent.
  constexpr double kLn2High = 6.93147180369123816490e-01;
  constexpr double kLn2Low = 1.90821492927058770002e-10;
  return exponent * kLn2High + (exponent * kLn2Low + 2 * s * series);
}

constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                        1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                        6.680131188771972e+01, -1.328068155288572e+01};
constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                        -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                        3.754408661907416e+00};
constexpr double kTailBreak = 0.02425;

// The lower tail, for 0 < p < kTailBreak.
double lowerTail(double p) {
  const double q = std::sqrt(-2 * portableLog(p));
  return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
         ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
}

}  // namespace

double standardNormalQuantile(double p) {
  if (!(p >= 0 && p <= 1)) return std::numeric_limits<double>::quiet_NaN();
  if (p == 0) return -std::numeric_limits<double>::infinity();
  if (p == 1) return std::numeric_limits<double>::infinity();
  if (p < kTailBreak) return lowerTail(p);
  // 1 - p is exact here (Sterbenz), so the upper tail loses nothing.
  if (p > 1 - kTailBreak) return -lowerTail(1 - p);
  const double q = p - 0.5;
  const double r = q * q;
  return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
         (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
}

}  // namespace antenna::rf
