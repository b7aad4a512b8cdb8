#pragma once
// extPower(base, exponent), the first rule that applies:
//   exponent == 0                     -> 1
//   base == +-0 and exponent > 0      -> +0
//   exponent whole, |exponent| <= 2147483647 -> square-and-multiply
//   otherwise                         -> extExp(exponent * extLn(base))
// The core uses it only as its square root:
//   extPower(0, 0.5) and extPower(-0, 0.5) -> +0, no fault
//   extPower(-4, 0.5) -> throws CalcFault(EInvalidOp) from extLn
//   roundToFloat32(extPower(4, 0.5)) -> 2.0f
#include "core/extended_format.h"

namespace antenna {
long double extPower(long double base, long double exponent);
}
