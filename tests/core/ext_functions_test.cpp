// The elementary functions beyond the four operations: ln, e^x and the power
// function the core uses as its square root.
//
// fyl2x and f2xm1 are not correctly rounded, and Intel and AMD processors give
// a different last bit for some operands, so no result here is compared with
// a stored bit pattern. Accuracy is measured against GCC's quad-precision
// libquadmath (113-bit significand, done in software: the same numbers on
// every machine), and bit-for-bit comparisons are only ever made with another
// computation on the same machine.
#include <quadmath.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "core/ext_exp.h"
#include "core/ext_ln.h"
#include "core/ext_power.h"
#include "core/round_to_float32.h"
#include "tests/core/arithmetic_fixture.h"
#include "tests/core/result_hashes/result_hash.h"

namespace antenna {
namespace {

class ExtFunctionsTest : public testing::ArithmeticTest {};
using testing::Draw;
using testing::faultOf;
using testing::sameBits;

// The extended constants the x87 loads (fldln2, fldl2e), rounded to nearest.
constexpr long double kLn2 = 0xB17217F7D1CF79ACp-64L;
constexpr long double kLog2e = 0xB8AA3B295C17F0BCp-63L;

// How far x lies from the exact value q, in units in the last place of the
// extended values around q (subnormals all share the smallest unit).
double ulpsFrom(long double x, __float128 q) {
  int exponent = 0;
  frexpq(q, &exponent);
  const __float128 ulp = ldexpq(1, std::max(exponent - 64, -16445));
  return static_cast<double>(fabsq((static_cast<__float128>(x) - q) / ulp));
}

// A positive normal extended value with all 64 bits of its significand drawn
// and its exponent drawn within [lowest, highest] (biased, 1..32766).
long double drawnPositive(Draw& d, int lowest, int highest) {
  long double x;
  const std::uint64_t significand = d.bits() | 0x8000000000000000ULL;
  const auto exponent = static_cast<std::uint16_t>(lowest + d.below(highest - lowest + 1));
  std::memcpy(&x, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &exponent, 2);
  return x;
}

std::string show(long double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.21Lg (%La)", x, x);
  return buffer;
}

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

// ln x as the core computes it is (ln 2) * log2 x with ln 2 rounded to extended, in one
// operation: within one unit in the last place of that product, worked out in
// quad precision. (The rounded ln 2 alone is up to 0.6 of a unit away from
// the true ln x, so the true value is not the yardstick.)
TEST_F(ExtFunctionsTest, LnIsWithinOneUlpOfTheQuadReference) {
  auto reference = [](long double x) {
    return static_cast<__float128>(kLn2) * log2q(static_cast<__float128>(x));
  };
  const struct {
    const char* name;
    long double x;
  } cases[] = {
      {"two", 2.0L},
      {"just_below_two", 2.0L - 0x1p-63L},
      {"one_ulp_above_one", 1.0L + 0x1p-63L},
      {"one_ulp_below_one", 1.0L - 0x1p-64L},
      {"near_e", 2.71828182845904523536L},
      {"smallest_subnormal", 0x1p-16445L},
      {"smallest_normal", LDBL_MIN},
      {"largest", LDBL_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_LE(ulpsFrom(extLn(c.x), reference(c.x)), 1.0) << show(c.x);
  }
  // Every binade, then close to 1 where ln x is small and fyl2x works hardest.
  Draw d(0x1E2);
  for (int i = 0; i < 40000; ++i) {
    const long double x = i % 2 ? drawnPositive(d, 1, 32766) : drawnPositive(d, 16373, 16383);
    const double ulps = ulpsFrom(extLn(x), reference(x));
    if (ulps > 1.0) {
      ADD_FAILURE() << "ln of " << show(x) << " is " << ulps << " ulp from the reference";
      break;
    }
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

// e^x as the core computes it is 2^t with t = x * log2(e) rounded to extended: within one
// unit in the last place of 2^t worked out in quad precision, subnormal results
// included.
TEST_F(ExtFunctionsTest, ExpIsWithinOneUlpOfTwoToTheRoundedT) {
  Draw d(0xE4);
  for (int i = 0; i < 40000; ++i) {
    // Over the whole range from the subnormal results to overflow, then the
    // small arguments the formulas use most.
    const long double x =
        i % 2 ? (static_cast<long double>(d.below(2275001)) - 1140000) / 100 +
                    static_cast<long double>(d.bits() >> 11) * 0x1p-60L
              : (static_cast<long double>(d.bits() >> 11) * 0x1p-53L - 0.5L) * 40;
    const long double t = x * kLog2e;
    const double ulps = ulpsFrom(extExp(x), exp2q(static_cast<__float128>(t)));
    if (ulps > 1.0) {
      ADD_FAILURE() << "exp of " << show(x) << " is " << ulps << " ulp from 2^t";
      break;
    }
  }
}

// Rounding t costs up to half a unit of t, so against the true e^x the error
// grows with |x|: about 1e-19 per unit of x.
TEST_F(ExtFunctionsTest, ExpIsCloseToTheTrueValue) {
  const long double xs[] = {1.0L, -1.0L, 0.5L, 7.25L, 100.0L, -100.0L, 11000.0L};
  for (long double x : xs) {
    SCOPED_TRACE(static_cast<double>(x));
    const long double bound = (4.0L + 2.0L * fabsl(x)) * LDBL_EPSILON;
    const __float128 exact = expq(static_cast<__float128>(x));
    EXPECT_LE(static_cast<double>(fabsq((extExp(x) - exact) / exact)), static_cast<double>(bound));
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

// The square root is e^(ln(x) / 2), so it carries the error of ln x, which
// grows with |ln x|, on top of the exponential's own: up to one unit of ln x
// (halved), half a unit of t and one unit of the result, at most
// 2 + 1.5 |ln x| units in all against the true root.
TEST_F(ExtFunctionsTest, SquareRootIsAsCloseToTheTrueRootAsLnAllows) {
  Draw d(0x5E);
  for (int i = 0; i < 20000; ++i) {
    const long double x = drawnPositive(d, 1, 32766);
    const __float128 root = powq(static_cast<__float128>(x), static_cast<__float128>(0.5));
    const double bound = 2 + 1.5 * std::fabs(static_cast<double>(logq(static_cast<__float128>(x))));
    const double ulps = ulpsFrom(extPower(x, 0.5L), root);
    if (ulps > bound) {
      ADD_FAILURE() << "square root of " << show(x) << " is " << ulps << " ulp from the "
                    << "reference, more than " << bound;
      break;
    }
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
