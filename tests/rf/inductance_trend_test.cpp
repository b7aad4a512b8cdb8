#include "rf/inductance_trend.h"

#include <gtest/gtest.h>

#include "tests/rf/measured_coil.h"

namespace antenna::rf {
namespace {

using testing::ferriteSweep;
using testing::linearSweep;

// The header's worked example: with its own C taken off, the reference pages'
// coil has the same L at every frequency.
TEST(InductanceTrend, AirCoilIsFlat) {
  const auto trend =
      inductanceTrend(linearSweep({0.7e-6, 1.7, 0, 9.12e-12}, 1e6, 40e6, 101), 9.12e-12);
  EXPECT_NEAR(trend.meanL_H, 0.7e-6, 1e-15);
  EXPECT_NEAR(trend.fall_pct, 0, 1e-6);
}

// A ferrite relaxing at 50 MHz loses L' = L_air + dL / (1 + (f/f_r)^2) from
// 0.9998 uH at 1 MHz to 0.8676 uH at 30 MHz, 14 % of the mean. The line on ln f
// spreads that fall over the band: positive, of the same order, and far clear
// of the noise-free scatter.
TEST(InductanceTrend, FerriteFalls) {
  const auto trend =
      inductanceTrend(ferriteSweep(0.5e-6, 0.5e-6, 50e6, 0.5, 3e-12, 1e6, 30e6, 101), 3e-12);
  EXPECT_GT(trend.fall_pct, 5);
  EXPECT_LT(trend.fall_pct, 30);
  EXPECT_LT(trend.slopeOverError, -5);
}

TEST(InductanceTrend, TooFewPointsIsFlat) {
  const auto trend = inductanceTrend(linearSweep({1e-6, 1, 0, 0}, 1e6, 2e6, 2), 0);
  EXPECT_EQ(trend.fall_pct, 0);
  EXPECT_EQ(trend.slopeOverError, 0);
}

}  // namespace
}  // namespace antenna::rf
