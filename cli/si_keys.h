#pragma once
// Quantities read from keys that carry their unit ("L_nH", "f_MHz") and given
// back in SI for the engine. Besides the key's own rule (greater than 0, not
// negative) the value in SI must lie between 1e-18 and 1e18 (zero allowed
// where the key allows it): far beyond any antenna's parts and frequencies,
// and near enough to 1 that no impedance, sweep or polynomial of the engine
// leaves double's range. The bounds are stated in the key's own unit.
//   positiveSI(keys, "L_nH", unit::knH)   {"L_nH": 635.61} -> 6.3561e-7
//   {"L_nH": 1e30} -> "\"L_nH\" must be from 1e-09 to 1e+27 (got 1e+30)"
//   {"f_MHz": 1e-320} -> "\"f_MHz\" must be from 1e-24 to 1e+12 (got 1e-320)"
#include <string_view>

#include "cli/request_keys.h"

namespace antenna::cli {

inline constexpr double kSmallestSI = 1e-18;
inline constexpr double kLargestSI = 1e18;

// > 0; missing -> error, or the fallback (SI) when given.
double positiveSI(RequestKeys& keys, std::string_view key, double unit);
double positiveSI(RequestKeys& keys, std::string_view key, double unit, double fallback_SI);
// >= 0 (0: the part is not fitted); missing -> the fallback (SI).
double nonNegativeSI(RequestKeys& keys, std::string_view key, double unit, double fallback_SI);
// A number already read (an array element): the same range check, the
// message naming `key`.
double checkedSI(const RequestKeys& keys, std::string_view key, double value, double unit,
                 bool zeroAllowed);

}  // namespace antenna::cli
