#include "cli/si_keys.h"

#include <cstdio>

namespace antenna::cli {
namespace {

// A bound in the key's unit: 1e-18 H / 1e-9 is not exactly 1e-09 in binary,
// and "1.0000000000000001e-09" would read as a different rule.
std::string boundText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

}  // namespace

double checkedSI(const RequestKeys& keys, std::string_view key, double value, double unit,
                 bool zeroAllowed) {
  const double si = value * unit;
  if (value == 0 && zeroAllowed) return 0;
  // The bounds as typed in the key's unit count as inside: 1e27 nH is
  // 1.0000000000000001e18 H once multiplied.
  constexpr double kSlack = 1e-12;
  if (!(si >= kSmallestSI * (1 - kSlack) && si <= kLargestSI * (1 + kSlack)))
    keys.fail(key, std::string("must be ") + (zeroAllowed ? "0 or " : "") + "from " +
                       boundText(kSmallestSI / unit) + " to " + boundText(kLargestSI / unit) +
                       " (got " + numberText(value) + ")");
  return si;
}

double positiveSI(RequestKeys& keys, std::string_view key, double unit) {
  return checkedSI(keys, key, keys.positive(key), unit, false);
}

double positiveSI(RequestKeys& keys, std::string_view key, double unit, double fallback_SI) {
  return keys.has(key) ? positiveSI(keys, key, unit) : fallback_SI;
}

double nonNegativeSI(RequestKeys& keys, std::string_view key, double unit, double fallback_SI) {
  if (!keys.has(key)) return fallback_SI;
  return checkedSI(keys, key, keys.nonNegative(key), unit, true);
}

}  // namespace antenna::cli
