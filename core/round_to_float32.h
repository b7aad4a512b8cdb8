#pragma once
// roundToFloat32: the binary32 value nearest x, ties to even (a Quantity).
//   |x| >= 2^128 - 2^103          -> throws CalcFault(EOverflow), nothing stored
//   2^128 - 2^104 <= |x| < that   -> +-FLT_MAX, no fault
//   |x| below 2^-126              -> nearest multiple of 2^-149, no fault
//   |x| <= 2^-150                 -> zero with the sign of x (2^-150 ties to even)
//   roundToFloat32(0.13 parsed)   -> 0.12999999523162841796875f
#include "core/extended_format.h"

namespace antenna {
float roundToFloat32(long double x);
}
