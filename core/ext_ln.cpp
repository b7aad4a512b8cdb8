#include "core/ext_ln.h"

#include "core/checked_arithmetic.h"
#include "core/x87.h"

namespace antenna {

// fyl2x computes st(1) * log2(st(0)) in one operation and pops; with ln 2
// (fldln2, rounded to nearest under the environment) as st(1) that is ln x.
// Zero gives the zero-divide event and a negative number the invalid one.
// The asm needs one stack slot beyond its operand, hence the st(1) clobber.
long double extLn(long double x) {
  x87::clearEvents();
  x87::pin(x);
  long double r;
  asm volatile(
      "fldln2\n\t"
      "fxch %%st(1)\n\t"
      "fyl2x"
      : "=t"(r)
      : "0"(x)
      : "st(1)");
  x87::pin(r);
  raiseOnFaultingEvent();
  return r;
}

}  // namespace antenna
