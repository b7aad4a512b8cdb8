#pragma once
// extLn(x): ln x as the x87 does it, (ln 2) * log2 x in one fyl2x, with ln 2 the
// extended value nearest to it.
//   extLn(1)  -> +0
//   extLn(+0) and extLn(-0) -> throws CalcFault(EZeroDivide)
//   extLn(-1) -> throws CalcFault(EInvalidOp)
#include "core/extended_format.h"

namespace antenna {
long double extLn(long double x);
}
