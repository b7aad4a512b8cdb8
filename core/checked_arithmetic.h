#pragma once
// The four operations of the arithmetic environment, each rounded to extended
// and checked on the spot: an invalid operation raises CalcFault(EInvalidOp),
// a non-zero number divided by zero CalcFault(EZeroDivide), a result beyond the
// extended range CalcFault(EOverflow). Underflow and inexact results pass
// silently. The environment is reset before the fault is raised.
//
// Formulas are written as a sequence of these calls in the order the operations
// happen, never relying on C++'s unspecified operand order:
//   checkedDiv(1.0L, 0.0L)  -> throws EZeroDivide
//   checkedDiv(0.0L, 0.0L)  -> throws EInvalidOp
//   checkedMul(1e4000L, 1e4000L) -> throws EOverflow
//   checkedMul(1e-4000L, 1e-4000L) -> 0 (silent underflow)
#include "core/extended_format.h"

namespace antenna {

long double checkedAdd(long double a, long double b);
long double checkedSub(long double a, long double b);
long double checkedMul(long double a, long double b);
long double checkedDiv(long double a, long double b);

// The flag test that ends every checked operation (and extLn, extExp,
// roundToFloat32). Call it after the operation's result has been pinned
// (x87::pin), so the instruction that may raise an event has certainly run.
// Throws CalcFault of the matching arithmetic kind when an invalid-operation,
// zero-divide or overflow event is pending, after resetting the environment;
// returns quietly on underflow, denormal and inexact events.
// One operation raises at most one faulting event, so the order of the tests
// matters only for operands the core never produces (a NaN counts as invalid).
void raiseOnFaultingEvent();

}  // namespace antenna
