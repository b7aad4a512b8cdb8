#include "core/checked_arithmetic.h"

#include "core/arithmetic_environment.h"
#include "core/calc_fault.h"
#include "core/x87.h"

namespace antenna {

void raiseOnFaultingEvent() {
  const std::uint16_t pending = x87::events();
  if ((pending & x87::kFaulting) == 0) return;
  // The reset comes before the failure is handled, so the next calculation
  // starts exactly as the first one after start-up did.
  resetArithmetic();
  if (pending & x87::kInvalid) throw CalcFault::mathError(CalcFaultKind::EInvalidOp);
  if (pending & x87::kZeroDivide) throw CalcFault::mathError(CalcFaultKind::EZeroDivide);
  throw CalcFault::mathError(CalcFaultKind::EOverflow);
}

// Each operation clears the events, pins both operands on the register stack
// (so no earlier instruction can leave a flag behind after the clear), pins the
// result (so the instruction cannot sink past the test or vanish as unused)
// and then tests the flags.

long double checkedAdd(long double a, long double b) {
  x87::clearEvents();
  x87::pin(a);
  x87::pin(b);
  long double r = a + b;
  x87::pin(r);
  raiseOnFaultingEvent();
  return r;
}

long double checkedSub(long double a, long double b) {
  x87::clearEvents();
  x87::pin(a);
  x87::pin(b);
  long double r = a - b;
  x87::pin(r);
  raiseOnFaultingEvent();
  return r;
}

long double checkedMul(long double a, long double b) {
  x87::clearEvents();
  x87::pin(a);
  x87::pin(b);
  long double r = a * b;
  x87::pin(r);
  raiseOnFaultingEvent();
  return r;
}

long double checkedDiv(long double a, long double b) {
  x87::clearEvents();
  x87::pin(a);
  x87::pin(b);
  long double r = a / b;
  x87::pin(r);
  raiseOnFaultingEvent();
  return r;
}

}  // namespace antenna
