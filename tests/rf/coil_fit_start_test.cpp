#include "rf/coil_fit_start.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/rf/measured_coil.h"

namespace antenna::rf {
namespace {

using testing::linearSweep;

double resonance_Hz(const SkinCoil& c) {
  return 1 / (2 * std::numbers::pi * std::sqrt(c.L_H * c.C_F));
}

// The header's worked example: the reference pages' coil swept across its
// self-resonance at 62.99 MHz. Interpolating Im Y between points 0.5 MHz apart
// lands within a part in a thousand of it, and C follows from the low-end L.
TEST(CoilFitStart, SelfResonanceCrossingOfThePublishedCoil) {
  const SkinCoil coil{0.7e-6, 1.7, 0, 9.12e-12};
  const auto sweep = linearSweep(coil, 1e6, 100e6, 199);
  const auto crossing = selfResonanceCrossing_Hz(sweep);
  ASSERT_TRUE(crossing);
  EXPECT_NEAR(*crossing, resonance_Hz(coil), 1e-3 * resonance_Hz(coil));
  // The lowest tenth of the points reaches 10 MHz, where Im Z / w is 2.6 % above L.
  EXPECT_NEAR(lowEndInductance_H(sweep), coil.L_H, 0.03 * coil.L_H);
}

TEST(CoilFitStart, NoCrossingBelowTheSelfResonance) {
  const auto sweep = linearSweep({0.7e-6, 1.7, 0, 9.12e-12}, 1e6, 50e6, 101);
  EXPECT_FALSE(selfResonanceCrossing_Hz(sweep));
}

// w Im Y = w^2 C - 1/L holds for wL >> R: a high-Q coil swept below its
// resonance gives C and L from the line to within 1/Q^2 at the lowest point.
TEST(CoilFitStart, AdmittanceLineGivesCAndL) {
  const SkinCoil coil{1.5e-6, 1.0, 0, 9e-12};
  const auto line = admittanceLine(linearSweep(coil, 2e6, 30e6, 101));
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->C_F, coil.C_F, 0.01 * coil.C_F);
  EXPECT_NEAR(1 / line->inverseL_per_H, coil.L_H, 0.01 * coil.L_H);
}

// A capacitor's low end is not inductive: no start, which the fit turns into a
// refusal rather than a negative L.
TEST(CoilFitStart, CapacitorGivesNoStart) {
  const auto sweep = linearSweep({1e-3, 1, 0, 100e-12}, 1e6, 30e6, 51);
  EXPECT_LT(lowEndInductance_H(sweep), 0);
  EXPECT_TRUE(coilFitStarts(sweep, false, std::nullopt).empty());
}

// Every start has every parameter positive, the skin term's too, so the log
// parameters of the search are finite.
TEST(CoilFitStart, StartsArePositive) {
  const auto sweep = linearSweep({0.7e-6, 1.7, 0, 9.12e-12}, 1e6, 100e6, 101);
  const auto starts = coilFitStarts(sweep, true, CoilModel{1e-6, 0, 0});
  ASSERT_GE(starts.size(), 3u);
  for (const auto& s : starts) {
    EXPECT_GT(s.L_H, 0);
    EXPECT_GT(s.Rdc_ohm, 0);
    EXPECT_GT(s.k_ohm_per_rootHz, 0);
    EXPECT_GT(s.C_F, 0);
  }
}

}  // namespace
}  // namespace antenna::rf
