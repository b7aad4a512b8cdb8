#include "rf/skin_coil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace antenna::rf {
namespace {

// The reference pages' coil with all of its 1.7 Ohm at the carrier put into
// the skin term gives their published impedance (truncated digits, see
// coil_model_test.cpp).
TEST(SkinCoil, PublishedCoilWithItsResistanceAsSkinResistance) {
  const SkinCoil coil{0.7e-6, 0, 1.7 / std::sqrt(13.56e6), 9.12e-12};
  const auto z = coilImpedance(coil, 13.56e6);
  EXPECT_NEAR(z.real(), 1.87, 0.01);
  EXPECT_NEAR(z.imag(), 62.53, 0.01);
}

// Four times the frequency, twice the skin resistance; R_dc does not move.
TEST(SkinCoil, SkinTermGrowsAsTheRootOfFrequency) {
  const SkinCoil coil{1e-6, 0.2, 1e-4, 0};
  const double low = seriesResistance_ohm(coil, 1e6) - 0.2;
  const double high = seriesResistance_ohm(coil, 4e6) - 0.2;
  EXPECT_NEAR(high / low, 2.0, 1e-12);
  EXPECT_DOUBLE_EQ(coilAt(coil, 1e6).R_ohm, 0.2 + 0.1);
}

}  // namespace
}  // namespace antenna::rf
