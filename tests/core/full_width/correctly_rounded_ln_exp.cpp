// Stand-ins for extLn and extExp in formula_arithmetic_tests: the correctly
// rounded extended value of ln x and e^x, from the quad-precision functions
// of libquadmath. Those are software, so these values are the same numbers on
// every x86-64 processor, unlike the results of fyl2x and f2xm1. They fault as
// the real functions do: ln of either zero with EZeroDivide, of a negative
// number with EInvalidOp, e^x beyond the extended range with EOverflow; below
// the normal range e^x underflows silently.
#include <quadmath.h>

#include <cmath>

#include "core/arithmetic_environment.h"
#include "core/calc_fault.h"
#include "core/ext_exp.h"
#include "core/ext_ln.h"
#include "core/x87.h"

namespace antenna {

namespace {

[[noreturn]] void fault(CalcFaultKind kind) {
  resetArithmetic();
  throw CalcFault::mathError(kind);
}

// The conversion rounds to nearest, ties to even; it flags its underflow and
// overflow in the x87 status word, which is cleared here as the real functions
// leave it (an overflow is reported as the fault instead).
long double extended(__float128 q) {
  const long double r = static_cast<long double>(q);
  x87::clearEvents();
  if (std::isinf(r)) fault(CalcFaultKind::EOverflow);
  return r;
}

}  // namespace

long double extLn(long double x) {
  if (x == 0) fault(CalcFaultKind::EZeroDivide);
  if (x < 0) fault(CalcFaultKind::EInvalidOp);
  return extended(logq(static_cast<__float128>(x)));
}

long double extExp(long double x) {
  return extended(expq(static_cast<__float128>(x)));
}

}  // namespace antenna
