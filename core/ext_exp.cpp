#include "core/ext_exp.h"

#include "core/checked_arithmetic.h"
#include "core/x87.h"

namespace antenna {

// The x87 has no e^x, so it is built from its pieces, in this order:
//   t = x * log2(e)                 fldl2e; fmulp
//   n = round(t) (ties to even)     fld %st(0); frndint
//   f = t - n, exact, |f| <= 0.5    fxch; fsub %st(1),%st
//   r = (2^f - 1) + 1               f2xm1; fld1; faddp
//   r * 2^n, exact scaling          fscale; fstp %st(1)
// "fsub %st(1),%st" is st(0) - st(1): in this direction (destination st(0))
// the AT&T form means what it says; it is the forms with st(i) as the
// destination that the assembler swaps with fsubr.
// The sequence needs two stack slots beyond its operand.
long double extExp(long double x) {
  x87::clearEvents();
  x87::pin(x);
  long double r;
  asm volatile(
      "fldl2e\n\t"
      "fmulp\n\t"
      "fld %%st(0)\n\t"
      "frndint\n\t"
      "fxch\n\t"
      "fsub %%st(1), %%st\n\t"
      "f2xm1\n\t"
      "fld1\n\t"
      "faddp\n\t"
      "fscale\n\t"
      "fstp %%st(1)"
      : "=t"(r)
      : "0"(x)
      : "st(1)", "st(2)");
  x87::pin(r);
  raiseOnFaultingEvent();
  return r;
}

}  // namespace antenna
