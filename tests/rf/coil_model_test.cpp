#include "rf/coil_model.h"

#include <gtest/gtest.h>

namespace antenna::rf {
namespace {

// The reference pages' coil with its self-capacitance, at the carrier. The
// published 1.87 + j62.53 cuts the digits off rather than rounding them: the
// exact value is 1.8692 + j62.5355, so the check allows one unit of the last
// published digit.
TEST(CoilImpedance, PublishedCoilWithSelfCapacitance) {
  const auto z = coilImpedance({0.7e-6, 1.7, 9.12e-12}, 13.56e6);
  EXPECT_NEAR(z.real(), 1.87, 0.01);
  EXPECT_NEAR(z.imag(), 62.53, 0.01);
}

TEST(CoilImpedance, WithoutSelfCapacitanceIsTheSeriesBranch) {
  const auto z = coilImpedance({1e-6, 0.5, 0}, 1e6);
  EXPECT_DOUBLE_EQ(z.real(), 0.5);
  EXPECT_NEAR(z.imag(), 6.283185307179586, 1e-12);
}

}  // namespace
}  // namespace antenna::rf
