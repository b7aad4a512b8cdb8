// Rounding an extended value to a 32-bit quantity: where it faults and where
// it silently saturates, underflows or ties to even.
#include "core/round_to_float32.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "tests/core/arithmetic_fixture.h"

namespace antenna {
namespace {

// Feeds extended values to roundToFloat32 and checks either the exact bits that come back or the
// kind of fault raised. Two tables divide the inputs at kThreshold: magnitudes below it must round
// without a fault, and those at or above it must overflow. Calls that may fault run inside
// faultOf, which turns the outcome into a value to compare, so one bad row does not end its loop.
// The last test repeats a rounding after a fault to show that nothing carries over.
class RoundToFloat32Test : public testing::ArithmeticTest {};
using testing::faultOf;
using testing::sameBits;

// Halfway between FLT_MAX (2^128 - 2^104) and 2^128. FLT_MAX has an odd last bit, so the tie
// rounds up, out of range.
const long double kThreshold = 0x1p128L - 0x1p103L;  // exact in extended
const float kSmallest = 0x1p-149f;

struct RoundCase {
  const char* name;
  long double x;
  float expected;
};

// Ties go to the even neighbour: 3 * 2^-150 is 1.5 steps of kSmallest and becomes 2, while 2^-150
// is half a step and becomes 0.
const RoundCase kRoundCases[] = {
    {"text_3_4028235e38_is_largest", 3.4028235e38L, FLT_MAX},
    {"minus_text_3_4028235e38", -3.4028235e38L, -FLT_MAX},
    {"one_ulp_below_threshold_is_largest", std::nextafter(kThreshold, 0.0L), FLT_MAX},
    {"minus_one_ulp_below_threshold", -std::nextafter(kThreshold, 0.0L), -FLT_MAX},
    {"largest_itself", 0x1p128L - 0x1p104L, FLT_MAX},
    {"text_1e_minus_46_is_zero", 1e-46L, 0.0f},
    {"minus_1e_minus_46_is_minus_zero", -1e-46L, -0.0f},
    {"text_1e_minus_45_is_smallest", 1e-45L, kSmallest},
    {"half_smallest_ties_to_zero", 0x1p-150L, 0.0f},
    {"just_above_half_smallest", 0x1p-150L + 0x1p-200L, kSmallest},
    {"three_halves_smallest_ties_to_even", 3 * 0x1p-150L, 2 * kSmallest},
    {"subnormal_below_normal_range", 0x1p-127L, 0x1p-127f},
    {"one_plus_half_ulp_ties_to_even", 1.0L + 0x1p-24L, 1.0f},
    {"one_plus_three_half_ulps_ties_to_even", 1.0L + 3 * 0x1p-24L, 1.0f + 0x1p-22f},
    {"text_0_13", 0.13L, 0.12999999523162841796875f},
    {"minus_zero_keeps_sign", -0.0L, -0.0f},
};

TEST_F(RoundToFloat32Test, RoundsToNearestWithoutFault) {
  for (const RoundCase& c : kRoundCases) {
    SCOPED_TRACE(c.name);
    float f = 1.0f;
    EXPECT_EQ(faultOf([&] { f = roundToFloat32(c.x); }), std::nullopt);
    // Compares bits because == would accept 0.0f where -0.0f is expected.
    EXPECT_TRUE(sameBits(f, c.expected)) << f;
  }
}

struct OverflowCase {
  const char* name;
  long double x;
};

const OverflowCase kOverflowCases[] = {
    {"text_3_4028236e38", 3.4028236e38L},
    {"minus_text_3_4028236e38", -3.4028236e38L},
    {"exactly_the_threshold_ties_to_infinity", kThreshold},
    {"minus_the_threshold", -kThreshold},
    {"text_1e39", 1e39L},
    {"far_beyond", 1e4000L},
    {"infinity", std::numeric_limits<long double>::infinity()},
    {"minus_infinity", -std::numeric_limits<long double>::infinity()},
};

TEST_F(RoundToFloat32Test, AtOrBeyondTheThresholdFaultsWithOverflow) {
  for (const OverflowCase& c : kOverflowCases) {
    SCOPED_TRACE(c.name);
    // Infinity must fault too, although converting it to float raises no overflow flag by itself.
    EXPECT_EQ(faultOf([&] { (void)roundToFloat32(c.x); }), CalcFaultKind::EOverflow);
    EXPECT_TRUE(arithmeticIsClean());
  }
}

// No NaN is ever stored as a quantity, wherever it came from.
TEST_F(RoundToFloat32Test, NaNFaultsAsInvalid) {
  // A quiet NaN also converts without raising a flag.
  EXPECT_EQ(faultOf([] { (void)roundToFloat32(std::numeric_limits<long double>::quiet_NaN()); }),
            CalcFaultKind::EInvalidOp);
}

TEST_F(RoundToFloat32Test, RoundingAfterAnOverflowEqualsAFreshRounding) {
  const float fresh = roundToFloat32(0.13L);
  EXPECT_EQ(faultOf([] { (void)roundToFloat32(1e39L); }), CalcFaultKind::EOverflow);
  EXPECT_TRUE(sameBits(roundToFloat32(0.13L), fresh));
}

}  // namespace
}  // namespace antenna
