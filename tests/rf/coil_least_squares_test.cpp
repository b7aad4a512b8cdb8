#include "rf/coil_least_squares.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/rf/measured_coil.h"

namespace antenna::rf {
namespace {

using testing::linearSweep;
using testing::withNoise;

// The header's worked example: exact data from a start 20 % off in every
// parameter come back to the search's tolerance.
TEST(CoilLeastSquares, ExactDataFromANearStart) {
  const SkinCoil coil{0.7e-6, 1.7, 0, 9.12e-12};
  const auto sweep = linearSweep(coil, 5e6, 40e6, 101);
  const auto fit = leastSquaresCoil(sweep, {0.84e-6, 1.36, 0, 10.9e-12}, false);
  EXPECT_NEAR(fit.coil.L_H, coil.L_H, 1e-9 * coil.L_H);
  EXPECT_NEAR(fit.coil.Rdc_ohm, coil.Rdc_ohm, 1e-9 * coil.Rdc_ohm);
  EXPECT_NEAR(fit.coil.C_F, coil.C_F, 1e-9 * coil.C_F);
  EXPECT_EQ(fit.coil.k_ohm_per_rootHz, 0);
  EXPECT_LT(fit.sumOfSquares, 1e-20);
  EXPECT_EQ(fit.residualCount, 202u);
  EXPECT_EQ(fit.parameterCount, 3u);
  EXPECT_FALSE(fit.stoppedAtLimit);
}

// Without the skin term k takes no part: its row and column of the covariance
// are zero while the others are positive variances.
TEST(CoilLeastSquares, CovarianceLayoutWithoutTheSkinTerm) {
  const SkinCoil coil{1.5e-6, 1.0, 0, 9e-12};
  const auto sweep = withNoise(linearSweep(coil, 1e6, 60e6, 101), 0.01, 1);
  const auto fit = leastSquaresCoil(sweep, coil, false);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(fit.logCovariance[kParamSkin][i], 0);
    EXPECT_EQ(fit.logCovariance[i][kParamSkin], 0);
  }
  for (std::size_t p : {kParamL, kParamRdc, kParamC}) EXPECT_GT(fit.logCovariance[p][p], 0);
  EXPECT_EQ(fit.logCovariance[kParamL][kParamC], fit.logCovariance[kParamC][kParamL]);
}

}  // namespace
}  // namespace antenna::rf
