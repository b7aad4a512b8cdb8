#pragma once
// formatFixed2(x): exactly two decimals, half-up on the 18-digit string; exponent
// notation only from 10^18 on. Uses decimalSeparator(). Never "-0.00".
//   formatFixed2(0.125L)   -> "0.13"     formatFixed2(-0.125L) -> "-0.13"
//   formatFixed2(-0.004f)  -> "0.00"     formatFixed2(99.995f) -> "100.00"
//   formatFixed2(1e20f)    -> "1.00000002004087734E20"
// Infinities and NaNs never come from a calculation; they are written
// "INF", "-INF" and "NAN".
#include <string>

#include "core/extended_format.h"

namespace antenna {
std::string formatFixed2(long double x);
}
