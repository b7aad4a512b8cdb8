// The power-of-ten tables are checked against exact powers computed with big
// integers, so a mistyped or misrounded entry (which would shift the last
// digit of some shown result) cannot hide behind the very arithmetic it feeds.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/scale_by_power_of_ten.h"
#include "core/x87.h"
#include "tests/core/arithmetic_fixture.h"

namespace antenna {
namespace {

using testing::ArithmeticTest;
using testing::sameBits;

// Just enough unsigned big-integer arithmetic to compare m * 2^e with 10^n.
class BigNatural {
 public:
  explicit BigNatural(std::uint64_t v) {
    for (; v != 0; v >>= 32) limbs_.push_back(static_cast<std::uint32_t>(v));
  }

  static BigNatural powerOfTen(int n) {
    BigNatural p(1);
    for (int i = 0; i < n; ++i) p.multiply(10);
    return p;
  }

  BigNatural& multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
      const std::uint64_t t = static_cast<std::uint64_t>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    return *this;
  }

  BigNatural& shiftLeft(int bits) {
    for (; bits >= 32; bits -= 32) limbs_.insert(limbs_.begin(), 0u);
    if (bits == 0 || limbs_.empty()) return *this;
    std::uint32_t carry = 0;
    for (auto& limb : limbs_) {
      const std::uint32_t next = limb >> (32 - bits);
      limb = (limb << bits) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
    return *this;
  }

  // Only used on even numbers, where adding one sets the lowest bit.
  BigNatural& plusOneFromEven() {
    if (limbs_.empty()) limbs_.push_back(0);
    limbs_[0] |= 1u;
    return *this;
  }

  friend int compare(const BigNatural& a, const BigNatural& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zeros
};

// x = significand * 2^exponent, the significand with its explicit integer bit.
struct ExtendedParts {
  std::uint64_t significand;
  int exponent;
};

ExtendedParts partsOf(long double x) {
  unsigned char bytes[10];
  std::memcpy(bytes, &x, sizeof bytes);
  ExtendedParts parts{};
  std::memcpy(&parts.significand, bytes, 8);
  parts.exponent = ((bytes[8] | (bytes[9] << 8)) & 0x7FFF) - 16383 - 63;
  return parts;
}

// x is the extended value nearest 10^n when
//   (2m - 1) * 2^(e-1) < 10^n < (2m + 1) * 2^(e-1),
// all three scaled by a power of two to integers. 10^n is never halfway
// between two extended values (5^n never has exactly 65 significant bits).
::testing::AssertionResult isNearestToPowerOfTen(long double x, int n) {
  const ExtendedParts p = partsOf(x);
  if ((p.significand >> 63) != 1) return ::testing::AssertionFailure() << "entry is not normal";
  const int shift = p.exponent < 1 ? 1 - p.exponent : 0;
  const int boundaryShift = p.exponent - 1 + shift;
  BigNatural power = BigNatural::powerOfTen(n);
  power.shiftLeft(shift);
  BigNatural below =
      BigNatural(p.significand - 1).shiftLeft(1).plusOneFromEven().shiftLeft(boundaryShift);
  BigNatural above =
      BigNatural(p.significand).shiftLeft(1).plusOneFromEven().shiftLeft(boundaryShift);
  if (compare(below, power) < 0 && compare(power, above) < 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "entry is not the extended value nearest 10^" << n;
}

::testing::AssertionResult isExactPowerOfTen(long double x, int n) {
  const ExtendedParts p = partsOf(x);
  const int shift = p.exponent < 0 ? -p.exponent : 0;
  BigNatural power = BigNatural::powerOfTen(n);
  power.shiftLeft(shift);
  if (compare(BigNatural(p.significand).shiftLeft(p.exponent + shift), power) == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "entry is not exactly 10^" << n;
}

// The checker itself must reject a neighbour of a correct entry, or it
// proves nothing.
TEST(PowerTableCheck, RejectsTheNeighboursOfTheNearestValue) {
  const long double nearest = 0xFC6F7C4045812296p+39L;  // 10^31
  EXPECT_TRUE(isNearestToPowerOfTen(nearest, 31));
  EXPECT_FALSE(isNearestToPowerOfTen(std::nextafter(nearest, 0.0L), 31));
  EXPECT_FALSE(isNearestToPowerOfTen(std::nextafter(nearest, 1e40L), 31));
  EXPECT_FALSE(isExactPowerOfTen(nearest, 31));
}

TEST(PowerTables, T0HoldsTenToTheIExactlyUpTo27AndNearestAbove) {
  const auto& t0 = powerTableT0();
  for (int i = 0; i < 32; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(isNearestToPowerOfTen(t0[i], i));
    if (i <= 27) {
      EXPECT_TRUE(isExactPowerOfTen(t0[i], i));
    }
  }
}

TEST(PowerTables, T1HoldsTheNearestTenToThe32K) {
  const auto& t1 = powerTableT1();
  for (int k = 1; k < 16; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(isNearestToPowerOfTen(t1[k], 32 * k));
  }
}

TEST(PowerTables, T2HoldsTheNearestTenToThe512K) {
  const auto& t2 = powerTableT2();
  for (int k = 1; k < 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(isNearestToPowerOfTen(t2[k], 512 * k));
  }
}

// The scaling takes its factors in a fixed order, one rounding each; the
// expected values spell that order out with the table entries.
struct ScaleCase {
  const char* name;
  long double x;
  int p;
  long double expected;
};

const auto& t0 = powerTableT0();
const auto& t1 = powerTableT1();
const auto& t2 = powerTableT2();

const ScaleCase kScaleCases[] = {
    {"zero_power_leaves_x", 0.1L, 0, 0.1L},
    {"thirteen_hundredths_is_one_division", 13.0L, -2, 13.0L / 100.0L},
    {"small_positive_power_is_one_product", 3.0L, 31, 3.0L * t0[31]},
    {"multiple_of_32_multiplies_by_one_first", 7.0L, 64, (7.0L * t0[0]) * t1[2]},
    {"t0_then_t1", 7.0L, 100, (7.0L * t0[4]) * t1[3]},
    {"multiple_of_512_skips_t1", 7.0L, 1024, (7.0L * t0[0]) * t2[2]},
    {"all_three_factors", 1.0L, 4999, ((1.0L * t0[7]) * t1[12]) * t2[9]},
    {"negative_all_three_divisions", 123.0L, -4949, ((123.0L / t0[21]) / t1[10]) / t2[9]},
    {"negative_t0_then_t1", 5.0L, -33, (5.0L / t0[1]) / t1[1]},
    {"power_minus_5119_still_divides", 1e4000L, -5119, ((1e4000L / t0[31]) / t1[15]) / t2[9]},
    {"power_minus_5120_is_zero", 1e4000L, -5120, 0.0L},
    {"far_below_is_zero", 1e4000L, -1000000, 0.0L},
};

class ScaleByPowerOfTen : public ArithmeticTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleByPowerOfTen, AppliesTheTableFactorsInOrder) {
  const ScaleCase& c = GetParam();
  EXPECT_TRUE(sameBits(scaleByPowerOfTen(c.x, c.p), c.expected));
  x87::clearEvents();
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleByPowerOfTen, ::testing::ValuesIn(kScaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ScaleOverflow = ArithmeticTest;

TEST_F(ScaleOverflow, IsLeftInTheFlagsForTheCallerWithoutRaising) {
  long double y = scaleByPowerOfTen(1e4000L, 1000);
  x87::pin(y);
  EXPECT_NE(x87::events() & x87::kOverflow, 0);
  x87::clearEvents();
}

}  // namespace
}  // namespace antenna
