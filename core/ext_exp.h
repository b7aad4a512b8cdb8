#pragma once
// extExp(x): e^x by the x87 sequence t = x*log2(e); n = round(t); f = t - n;
// r = (2^f - 1) + 1 with 2^f - 1 in one f2xm1; result r * 2^n (fscale).
// Overflow above the extended range throws CalcFault(EOverflow); underflow is
// silent. Differs from glibc's expl in the last bits for most arguments.
#include "core/extended_format.h"

namespace antenna {
long double extExp(long double x);
}
