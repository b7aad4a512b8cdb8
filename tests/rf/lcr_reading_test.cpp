/*
 * Checks how a single inductance and resistance reading becomes a measurement with one impedance
 * point, R + j 2 pi f L. An accepted reading carries the point, its source and any warnings, while
 * a refused one carries an error whose text is compared word for word.
 */
#include "rf/lcr_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace antenna::rf {
namespace {

// 1 uH at 13.56 MHz: X = 2 pi 13.56e6 1e-6 = 85.19999276 Ohm.
TEST(LcrReading, SeriesInductanceAndResistance) {
  const auto result = measurementFromLcrReading(13.56e6, 1e-6, 0.5);
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.measurement->points.size(), 1u);
  // Frequency and resistance must pass through unchanged, hence exact equality; only the computed
  // reactance gets a tolerance.
  EXPECT_EQ(result.measurement->points[0].f_Hz, 13.56e6);
  EXPECT_EQ(result.measurement->points[0].Z_ohm.real(), 0.5);
  EXPECT_NEAR(result.measurement->points[0].Z_ohm.imag(), 85.19999276, 1e-8);
  EXPECT_EQ(result.measurement->source, MeasurementSource::LcrMeter);
}

TEST(LcrReading, NegativeResistanceIsKeptAndNoted) {
  const auto result = measurementFromLcrReading(1e6, 1e-6, -0.1, "bench");
  ASSERT_TRUE(result.ok());
  // With Re Z = -0.1 the numerator of S11 has real part -50.1 and the denominator 49.9, with equal
  // imaginary parts, so |S11| exceeds 1. The reading is still accepted.
  EXPECT_EQ(result.measurement->nonPassivePoints, 1u);
  ASSERT_EQ(result.measurement->warnings.size(), 1u);
  EXPECT_EQ(result.measurement->warnings[0],
            "bench: 1 of 1 points have |S11| > 1 against 50 ohm (Re Z < 0, not passive); kept "
            "as read");
}

TEST(LcrReading, RefusedValues) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double f_Hz, L_H, R_ohm;
    const char* error;
  } cases[] = {
      {0, 1e-6, 0.5, "LCR reading: the test frequency must be above 0 Hz"},
      {-1e6, 1e-6, 0.5, "LCR reading: the test frequency must be above 0 Hz"},
      {nan, 1e-6, 0.5, "LCR reading: the test frequency must be above 0 Hz"},
      {inf, 1e-6, 0.5, "LCR reading: the test frequency must be above 0 Hz"},
      {1e6, inf, 0.5, "LCR reading: the inductance Ls is not a finite number"},
      {1e6, 1e-6, nan, "LCR reading: the resistance Rs is not a finite number"},
      {1e300, 1e300, 0.5, "LCR reading: the reactance 2 pi f Ls is not finite"},
  };
  for (const Case& c : cases) {
    const auto result = measurementFromLcrReading(c.f_Hz, c.L_H, c.R_ohm);
    ASSERT_FALSE(result.ok()) << c.error;
    EXPECT_EQ(result.error.message(), c.error);
  }
}

}  // namespace
}  // namespace antenna::rf
