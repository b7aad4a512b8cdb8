#include "core/round_to_float32.h"

#include "core/arithmetic_environment.h"
#include "core/calc_fault.h"
#include "core/checked_arithmetic.h"
#include "core/x87.h"

namespace antenna {

// The x87 store to a 32-bit float (fstps) rounds to nearest, ties to even,
// and reports overflow exactly from 2^128 - 2^103 on, where the tie goes to
// infinity; below the normal range it stores the subnormal or zero silently.
// The pinned store is what makes the compiler perform it before the test.
float roundToFloat32(long double x) {
  x87::clearEvents();
  x87::pin(x);
  float f = static_cast<float>(x);
  x87::pin(f);
  raiseOnFaultingEvent();
  // An infinite argument stores without any event, yet lies beyond the
  // threshold all the same; a NaN is no number to round.
  const float largest = 3.40282346638528859811704183484516925e38f;
  if (f != f) {
    resetArithmetic();
    throw CalcFault::mathError(CalcFaultKind::EInvalidOp);
  }
  if (f > largest || f < -largest) {
    resetArithmetic();
    throw CalcFault::mathError(CalcFaultKind::EOverflow);
  }
  return f;
}

}  // namespace antenna
