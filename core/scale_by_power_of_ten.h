#pragma once
// scaleByPowerOfTen(x, p): x * 10^p with at most three table factors, each
// multiplication (p > 0) or division (p < 0) rounded to extended:
//   T0[p mod 32], then T1[(p div 32) mod 16], then T2[p div 512].
// p <= -5120 gives 0. Events (overflow) are left in the status flags for the
// caller to test; nothing is raised here.
//   scaleByPowerOfTen(13, -2) -> 0.13 (one division by 100)
#include <array>

#include "core/extended_format.h"

namespace antenna {

long double scaleByPowerOfTen(long double x, int p);

// The power tables, each entry the extended value nearest the exact power.
const std::array<long double, 32>& powerTableT0();  // 10^i, i = 0..31
const std::array<long double, 16>& powerTableT1();  // 10^(32k), k = 1..15 (index 0 unused: 1)
const std::array<long double, 10>& powerTableT2();  // 10^(512k), k = 1..9 (index 0 unused: 1)

}  // namespace antenna
