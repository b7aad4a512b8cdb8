// The four checked operations and the environment they run under.
#include <xmmintrin.h>

#include <cfloat>
#include <cmath>

#include "core/checked_arithmetic.h"
#include "core/x87.h"
#include "tests/core/arithmetic_fixture.h"

namespace antenna {
namespace {

// The fixture sets up the environment before a test and fails the test if it ends with events
// pending or settings changed, so a test that disturbs them must reset them itself.
class CheckedArithmeticTest : public testing::ArithmeticTest {};
using testing::faultOf;
using testing::sameBits;

enum class Op { Add, Sub, Mul, Div };

long double apply(Op op, long double a, long double b) {
  switch (op) {
    case Op::Add:
      return checkedAdd(a, b);
    case Op::Sub:
      return checkedSub(a, b);
    case Op::Mul:
      return checkedMul(a, b);
    case Op::Div:
      return checkedDiv(a, b);
  }
  // Reached only by a value outside the enum; the four cases return on their own.
  return 0;
}

struct FaultCase {
  const char* name;
  Op op;
  long double a;
  long double b;
  CalcFaultKind kind;
};

// A nonzero number over zero is EZeroDivide whatever the signs, but zero over zero has no defined
// result and is EInvalidOp. The overflow rows use operands that are in range themselves: 1e4000
// times 1e4000 would be 1e8000, beyond the limit of about 1.19e4932.
const FaultCase kFaultCases[] = {
    {"one_over_zero", Op::Div, 1.0L, 0.0L, CalcFaultKind::EZeroDivide},
    {"minus_one_over_zero", Op::Div, -1.0L, 0.0L, CalcFaultKind::EZeroDivide},
    {"one_over_minus_zero", Op::Div, 1.0L, -0.0L, CalcFaultKind::EZeroDivide},
    {"subnormal_over_zero", Op::Div, 1e-4940L, 0.0L, CalcFaultKind::EZeroDivide},
    {"zero_over_zero", Op::Div, 0.0L, 0.0L, CalcFaultKind::EInvalidOp},
    {"minus_zero_over_zero", Op::Div, -0.0L, 0.0L, CalcFaultKind::EInvalidOp},
    {"product_beyond_range", Op::Mul, 1e4000L, 1e4000L, CalcFaultKind::EOverflow},
    {"negative_product_beyond_range", Op::Mul, -1e4000L, 1e4000L, CalcFaultKind::EOverflow},
    {"sum_beyond_range", Op::Add, LDBL_MAX, LDBL_MAX, CalcFaultKind::EOverflow},
    {"difference_beyond_range", Op::Sub, -LDBL_MAX, LDBL_MAX, CalcFaultKind::EOverflow},
    {"quotient_beyond_range", Op::Div, 1e4000L, 1e-4000L, CalcFaultKind::EOverflow},
};

TEST_F(CheckedArithmeticTest, FaultingEventsRaiseTheirKindAndLeaveTheEnvironmentClean) {
  for (const FaultCase& c : kFaultCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(faultOf([&] { (void)apply(c.op, c.a, c.b); }), c.kind);
    // Checked inside the loop so that a leftover event is charged to the case that caused it.
    EXPECT_TRUE(arithmeticIsClean());
  }
}

struct SilentCase {
  const char* name;
  Op op;
  long double a;
  long double b;
  long double expected;
};

// 0x1p-16382 is the smallest normal extended number, so a quarter of it is subnormal yet exact.
// LDBL_MAX minus 1 rounds back to LDBL_MAX, since 1 is far below its last place.
const SilentCase kSilentCases[] = {
    {"underflow_to_zero", Op::Mul, 1e-4000L, 1e-4000L, 0.0L},
    {"underflow_keeps_sign", Op::Mul, -1e-4000L, 1e-4000L, -0.0L},
    {"underflow_to_subnormal", Op::Div, 0x1p-16382L, 4.0L, 0x1p-16384L},
    {"subnormal_operand", Op::Mul, 0x1p-16400L, 2.0L, 0x1p-16399L},
    {"inexact_third", Op::Div, 1.0L, 3.0L, 1.0L / 3.0L},
    {"zero_over_nonzero", Op::Div, 0.0L, 5.0L, 0.0L},
    {"minus_zero_product", Op::Mul, 0.0L, -1.0L, -0.0L},
    {"exact_sum", Op::Add, 60.5L, 54.5L, 115.0L},
    {"largest_survives", Op::Sub, LDBL_MAX, 1.0L, LDBL_MAX},
};

TEST_F(CheckedArithmeticTest, UnderflowSubnormalAndInexactPassSilently) {
  for (const SilentCase& c : kSilentCases) {
    SCOPED_TRACE(c.name);
    long double r = 0;
    EXPECT_EQ(faultOf([&] { r = apply(c.op, c.a, c.b); }), std::nullopt);
    // Compares bits because == treats -0 and +0 as equal and would miss a lost sign.
    EXPECT_TRUE(sameBits(r, c.expected)) << static_cast<double>(r);
  }
}

// Swapped operands would give -3 and 0.5 here.
TEST_F(CheckedArithmeticTest, OperandsKeepTheirOrder) {
  EXPECT_EQ(checkedSub(5.0L, 2.0L), 3.0L);
  EXPECT_EQ(checkedDiv(6.0L, 3.0L), 2.0L);
}

TEST_F(CheckedArithmeticTest, ResultsAreRoundedToExtendedNotDouble) {
  // 1 + 2^-60 is exact in extended and would be 1 in double.
  EXPECT_EQ(checkedAdd(1.0L, 0x1p-60L) - 1.0L, 0x1p-60L);
}

TEST_F(CheckedArithmeticTest, AnEventLeftByOtherCodeIsNotBlamedOnTheNextOperation) {
  // volatile makes the division happen at run time, so that the flag is really raised.
  volatile long double zero = 0.0L;
  volatile long double nan = zero / zero;  // invalid flag raised outside the core
  (void)nan;
  EXPECT_EQ(checkedAdd(1.0L, 2.0L), 3.0L);
  // Leaves the environment clean for the fixture's closing check, whatever the foreign event left
  // behind.
  resetArithmetic();
}

TEST_F(CheckedArithmeticTest, ResetReloadsChangedSettingsAndClearsPendingEvents) {
  x87::setControlWord(0x0C7F);  // round toward zero, 64-bit
  volatile long double zero = 0.0L;
  volatile long double inf = 1.0L / zero;
  (void)inf;
  // Two things are wrong by now, the rounding mode and a pending division by zero, and the reset
  // must put both right.
  EXPECT_FALSE(arithmeticIsClean());
  resetArithmetic();
  EXPECT_TRUE(arithmeticIsClean());
  EXPECT_EQ(x87::controlWord(), x87::kControlWord);
}

// SSE has its own control register, which float and double code depends on. Flush to zero is
// switched on as a visible change that neither establishing nor resetting may undo.
TEST_F(CheckedArithmeticTest, EstablishLeavesTheSseSettingsAlone) {
  const unsigned saved = _mm_getcsr();
  const unsigned changed = saved | 0x8000u;  // flush to zero
  _mm_setcsr(changed);
  establishArithmetic();
  EXPECT_EQ(_mm_getcsr(), changed);
  resetArithmetic();
  EXPECT_EQ(_mm_getcsr(), changed);
  // The register belongs to the thread, so without this later tests in the same run would flush
  // subnormals to zero.
  _mm_setcsr(saved);
}

TEST_F(CheckedArithmeticTest, AllEventsAreMaskedSoFaultsNeverTrap) {
  // The low six bits mask the six x87 exceptions. A masked event only sets a flag and yields a
  // default result, which leaves the checked operations to raise the CalcFault.
  EXPECT_EQ(x87::controlWord() & 0x3F, 0x3F);
  EXPECT_EQ(x87::controlWord() & 0x0300, 0x0300) << "64-bit significand";
  EXPECT_EQ(x87::controlWord() & 0x0C00, 0) << "round to nearest";
}

// Regression cases: ways in which a fault once escaped detection when the
// flags were tested around plain long double code.
TEST_F(CheckedArithmeticTest, FaultWhoseResultIsDiscardedIsStillCaught) {
  EXPECT_EQ(faultOf([] { (void)checkedDiv(1.0L, 0.0L); }), CalcFaultKind::EZeroDivide);
  EXPECT_EQ(faultOf([] { (void)checkedMul(1e4000L, 1e4000L); }), CalcFaultKind::EOverflow);
}

// The division must throw by itself. If it returned infinity and the fault surfaced only at the
// addition, the kind could still match, but reached would be 1.
TEST_F(CheckedArithmeticTest, FaultInTheMiddleOfAChainStopsTheChainThere) {
  long double reached = 0;
  const auto chain = [&] {
    const long double q = checkedDiv(2.0L, 0.0L);
    reached = 1;
    (void)checkedAdd(q, 1.0L);
  };
  EXPECT_EQ(faultOf(chain), CalcFaultKind::EZeroDivide);
  EXPECT_EQ(reached, 0);
}

}  // namespace
}  // namespace antenna
