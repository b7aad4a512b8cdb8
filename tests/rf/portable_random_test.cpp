#include "rf/portable_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "rf/normal_quantile.h"

namespace antenna::rf {
namespace {

// Quantiles of the standard normal as tables give them (here to 16 digits,
// confirmed with 40-digit arithmetic), to the approximation's stated accuracy
// of 1.15e-9 relative.
TEST(NormalQuantile, PublishedPoints) {
  const struct {
    double p;
    double x;
  } cases[] = {
      {0.5, 0.0},
      {0.975, 1.959963984540054},
      {0.025, -1.959963984540054},
      {0.99, 2.326347874040841},
      {0.999, 3.090232306167814},
      {0.0013498980316300946, -3.0},
      {0.8413447460685429, 1.0},
      {1e-10, -6.361340902404056},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(standardNormalQuantile(c.p), c.x, 1.2e-9 * std::abs(c.x) + 1e-15) << c.p;
  }
}

// Over the three pieces of the approximation and far into both tails: the
// distribution function (std::erfc, only checking here) taken back gives p.
TEST(NormalQuantile, InvertsTheDistributionFunction) {
  for (double p = 1e-300; p < 0.5; p *= 1.7) {
    for (const double q : {p, 1 - p}) {
      if (q == 1) continue;
      const double x = standardNormalQuantile(q);
      const double back = 0.5 * std::erfc(-x / std::sqrt(2.0));
      // dp = phi(x) dx, and |dx| <= 1.15e-9 |x|.
      const double phi = std::exp(-x * x / 2) / std::sqrt(2 * std::numbers::pi);
      EXPECT_NEAR(back, q, 1.2e-9 * std::abs(x) * phi + 1e-16) << q;
    }
  }
  EXPECT_EQ(standardNormalQuantile(0), -INFINITY);
  EXPECT_EQ(standardNormalQuantile(1), INFINITY);
  EXPECT_TRUE(std::isnan(standardNormalQuantile(1.5)));
  EXPECT_TRUE(std::isnan(standardNormalQuantile(std::nan(""))));
}

// The C++ standard fixes mt19937_64's 10000th output from the default seed
// 5489; the uniform draw is its top 53 bits plus one half, over 2^53.
TEST(PortableRandom, UniformIsTheEnginesTopBitsCentred) {
  PortableRandom random(5489);
  double u = 0;
  for (int i = 0; i < 10000; ++i) u = random.uniform();
  const std::uint64_t published = 9981545732273789042ull;
  EXPECT_EQ(u, (static_cast<double>(published >> 11) + 0.5) / 9007199254740992.0);
}

TEST(PortableRandom, DrawsStayInsideTheirIntervals) {
  PortableRandom random(42);
  for (int i = 0; i < 100000; ++i) {
    const double u = random.uniform();
    ASSERT_GT(u, 0);
    ASSERT_LT(u, 1);
    const double z = random.normalWithin3Sigma();
    ASSERT_GE(z, -3);
    ASSERT_LE(z, 3);
  }
}

// Moments of 200 000 draws: the mean of a normal within 3.2 standard errors of
// 0, its variance 1 (untruncated) and 0.9733 (cut at 3 sigma:
// 1 - 6 phi(3) / (2 Phi(3) - 1)), each within 1 %.
TEST(PortableRandom, NormalDrawsHaveTheirMoments) {
  constexpr int kDraws = 200000;
  const struct {
    bool cut;
    double variance;
  } cases[] = {{false, 1.0}, {true, 0.97333}};
  for (const auto& c : cases) {
    PortableRandom random(2024);
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < kDraws; ++i) {
      const double z = c.cut ? random.normalWithin3Sigma() : random.normal();
      sum += z;
      squares += z * z;
    }
    const double mean = sum / kDraws;
    EXPECT_NEAR(mean, 0, 3.2 / std::sqrt(kDraws)) << c.cut;
    EXPECT_NEAR(squares / kDraws - mean * mean, c.variance, 0.01 * c.variance) << c.cut;
  }
}

}  // namespace
}  // namespace antenna::rf
