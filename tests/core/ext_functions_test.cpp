// The elementary functions beyond the four operations: ln, e^x and the power
// function the core uses as its square root.
#include <cfloat>
#include <cmath>

#include "core/ext_exp.h"
#include "core/ext_ln.h"
#include "core/ext_power.h"
#include "core/round_to_float32.h"
#include "tests/core/arithmetic_fixture.h"

namespace antenna {
namespace {

class ExtFunctionsTest : public testing::ArithmeticTest {};
using testing::faultOf;
using testing::sameBits;

// --- ln ----------------------------------------------------------------------

TEST_F(ExtFunctionsTest, LnOfOneIsPlusZero) {
  const long double r = extLn(1.0L);
  EXPECT_TRUE(sameBits(r, 0.0L));
}

TEST_F(ExtFunctionsTest, LnFaults) {
  const struct {
    const char* name;
    long double x;
    CalcFaultKind kind;
  } cases[] = {
      {"plus_zero", 0.0L, CalcFaultKind::EZeroDivide},
      {"minus_zero", -0.0L, CalcFaultKind::EZeroDivide},
      {"minus_one", -1.0L, CalcFaultKind::EInvalidOp},
      {"minus_subnormal", -0x1p-16400L, CalcFaultKind::EInvalidOp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(faultOf([&] { (void)extLn(c.x); }), c.kind);
    EXPECT_TRUE(arithmeticIsClean());
  }
}

// glibc's logl is the same fldln2; fyl2x, so it serves as the independent
// reference, bit for bit.
TEST_F(ExtFunctionsTest, LnMatchesTheLibraryBitForBit) {
  const long double xs[] = {2.0L,        0.5L, 230.0L, 1.7999999523162841796875L, 1e-4000L, 1e4000L,
                            0x1p-16400L, 3.0L, 0.1L};
  for (long double x : xs) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_TRUE(sameBits(extLn(x), logl(x)));
  }
}

// --- exp ---------------------------------------------------------------------

long double log2eTimes(long double x) {
  long double r;
  asm("fldl2e\n\tfmulp" : "=t"(r) : "0"(x) : "st(1)");
  return r;
}

long double twoToTheMinusOne(long double f) {
  long double r;
  asm("f2xm1" : "=t"(r) : "0"(f));
  return r;
}

// The same steps written out one by one, each rounded to extended, so that
// a step done the wrong way round inside the combined sequence shows.
long double expLongHand(long double x) {
  const long double t = log2eTimes(x);
  const long double n = nearbyintl(t);
  const long double f = t - n;
  const long double r = twoToTheMinusOne(f) + 1.0L;
  return ldexpl(r, static_cast<int>(n));
}

TEST_F(ExtFunctionsTest, ExpFollowsTheStepsOneByOne) {
  const long double xs[] = {0.0L,
                            1.0L,
                            -1.0L,
                            0.3L,
                            0.35L,
                            -0.35L,
                            1.2476649815L,
                            3.7L,
                            -20.3L,
                            1000.25L,
                            -11000.0L,
                            11356.0L,
                            2.5L * 0.6931471805599453L};
  for (long double x : xs) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_TRUE(sameBits(extExp(x), expLongHand(x)))
        << static_cast<double>(extExp(x)) << " vs " << static_cast<double>(expLongHand(x));
  }
}

// Rounding t = x * log2(e) to 64 bits costs up to half an ulp of t, so the
// relative error grows with |x|: about 1e-19 per unit of x.
TEST_F(ExtFunctionsTest, ExpIsCloseToTheLibrary) {
  const long double xs[] = {1.0L, -1.0L, 0.5L, 7.25L, 100.0L, -100.0L, 11000.0L};
  for (long double x : xs) {
    SCOPED_TRACE(static_cast<double>(x));
    const long double bound = (4.0L + 2.0L * fabsl(x)) * LDBL_EPSILON;
    EXPECT_LE(fabsl(extExp(x) / expl(x) - 1.0L), bound);
  }
}

TEST_F(ExtFunctionsTest, ExpOfZeroIsOne) {
  EXPECT_EQ(extExp(0.0L), 1.0L);
}

TEST_F(ExtFunctionsTest, ExpBeyondTheExtendedRangeFaultsWithOverflow) {
  EXPECT_GT(extExp(11356.5L), 1e4932L);
  EXPECT_EQ(faultOf([] { (void)extExp(11357.0L); }), CalcFaultKind::EOverflow);
  EXPECT_TRUE(arithmeticIsClean());
  EXPECT_EQ(faultOf([] { (void)extExp(1e4000L); }), CalcFaultKind::EOverflow);
}

TEST_F(ExtFunctionsTest, ExpBelowTheNormalRangeUnderflowsSilently) {
  long double r = 1;
  EXPECT_EQ(faultOf([&] { r = extExp(-11370.0L); }), std::nullopt);  // 2^-16403
  EXPECT_GT(r, 0.0L);
  EXPECT_LT(r, LDBL_MIN);
  EXPECT_EQ(faultOf([&] { r = extExp(-1e5L); }), std::nullopt);
  EXPECT_TRUE(sameBits(r, 0.0L));
}

// --- power -------------------------------------------------------------------

TEST_F(ExtFunctionsTest, SquareRootEdgeCases) {
  EXPECT_TRUE(sameBits(extPower(0.0L, 0.5L), 0.0L));
  EXPECT_TRUE(sameBits(extPower(-0.0L, 0.5L), 0.0L)) << "root of -0 is +0";
  EXPECT_EQ(faultOf([] { (void)extPower(-4.0L, 0.5L); }), CalcFaultKind::EInvalidOp);
  EXPECT_TRUE(arithmeticIsClean());
  EXPECT_EQ(roundToFloat32(extPower(4.0L, 0.5L)), 2.0f);
}

TEST_F(ExtFunctionsTest, SquareRootIsExpOfHalfLnNotACorrectlyRoundedRoot) {
  const long double xs[] = {2.0L, 9.0L, 0.3L, 32.36L, 7.8e6L};
  for (long double x : xs) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_TRUE(sameBits(extPower(x, 0.5L), extExp(0.5L * logl(x))));
    EXPECT_LE(fabsl(extPower(x, 0.5L) / sqrtl(x) - 1.0L), 4 * LDBL_EPSILON);
  }
}

TEST_F(ExtFunctionsTest, PowerRulesInOrder) {
  const struct {
    const char* name;
    long double base;
    long double exponent;
    long double expected;
  } cases[] = {
      {"zero_exponent_of_zero", 0.0L, 0.0L, 1.0L},
      {"minus_zero_exponent_of_negative", -5.0L, -0.0L, 1.0L},
      {"zero_exponent_of_huge", 1e4000L, 0.0L, 1.0L},
      {"zero_base_positive_fraction", -0.0L, 2.5L, 0.0L},
      {"zero_base_positive_whole", -0.0L, 3.0L, 0.0L},
      {"whole_exponent", 2.0L, 10.0L, 1024.0L},
      {"whole_exponent_negative_base", -2.0L, 3.0L, -8.0L},
      {"negative_whole_exponent", 2.0L, -2.0L, 0.25L},
      {"largest_whole_exponent_of_one", 1.0L, 2147483647.0L, 1.0L},
      {"unused_last_square_does_not_overflow", 1e3000L, 1.0L, 1e3000L},
      {"three_bits", 3.0L, 7.0L, 2187.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    long double r = -1;
    EXPECT_EQ(faultOf([&] { r = extPower(c.base, c.exponent); }), std::nullopt);
    EXPECT_TRUE(sameBits(r, c.expected)) << static_cast<double>(r);
  }
}

TEST_F(ExtFunctionsTest, PowerFaults) {
  const struct {
    const char* name;
    long double base;
    long double exponent;
    CalcFaultKind kind;
  } cases[] = {
      {"zero_to_minus_one", 0.0L, -1.0L, CalcFaultKind::EZeroDivide},
      {"zero_to_minus_half", 0.0L, -0.5L, CalcFaultKind::EZeroDivide},
      {"negative_to_a_fraction", -2.0L, 0.5L, CalcFaultKind::EInvalidOp},
      {"whole_but_beyond_integer_range_takes_the_log", -2.0L, 2147483648.0L,
       CalcFaultKind::EInvalidOp},
      {"square_beyond_range", 1e3000L, 2.0L, CalcFaultKind::EOverflow},
      {"exp_beyond_range", 10.0L, 5000.5L, CalcFaultKind::EOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(faultOf([&] { (void)extPower(c.base, c.exponent); }), c.kind);
    EXPECT_TRUE(arithmeticIsClean());
  }
}

}  // namespace
}  // namespace antenna
