#include "rf/planar_inductance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rf/carrier.h"

namespace antenna::rf {
namespace {

// Mohan et al.'s worked square: N = 4, d_out 50 mm, d_in 30 mm.
TEST(ClosedForms, PublishedSquare) {
  const double wheeler =
      modifiedWheeler_H(*wheelerCoefficients(CoilOutline::Square), 4, 0.05, 0.03);
  const double sheet = currentSheet_H(currentSheetCoefficients(CoilOutline::Square), 4, 0.05, 0.03);
  EXPECT_NEAR(wheeler, 1.1152e-6, 0.00005e-6);
  EXPECT_NEAR(sheet, 1.1067e-6, 0.00005e-6);
}

// The two forms are fits to the same coils, each stated within 2-3 %: inside
// their range they must agree within the sum of the bands. A wrong coefficient
// moves one of them by more. Squares hold over the whole range; hexagons and
// octagons part by up to 7.8 % near rho = 0.9 (the paper's "typical" error is
// not a bound), so for them the check stops at rho = 0.6.
TEST(ClosedForms, WheelerAndCurrentSheetAgreeInsideTheirRange) {
  struct Shape {
    CoilOutline outline;
    double maxRho;
  };
  for (const Shape shape : {Shape{CoilOutline::Square, 0.9}, Shape{CoilOutline::Hexagonal, 0.6},
                            Shape{CoilOutline::Octagonal, 0.6}}) {
    for (double rho = 0.1; rho <= shape.maxRho + 1e-9; rho += 0.05) {
      const double dOut = 0.05;
      const double dIn = dOut * (1 - rho) / (1 + rho);
      const double wheeler = modifiedWheeler_H(*wheelerCoefficients(shape.outline), 3, dOut, dIn);
      const double sheet = currentSheet_H(currentSheetCoefficients(shape.outline), 3, dOut, dIn);
      EXPECT_NEAR(wheeler / sheet, 1, 2 * kClosedFormBand_pct / 100)
          << "outline " << static_cast<int>(shape.outline) << ", rho " << rho;
    }
  }
}

// One turn of a 5 mm wide strip, 50 mm mean diameter, is a thin ring: Maxwell's
// L = mu0 R (ln(8 R / g) - 2) with g the strip's geometric mean distance,
// 0.2235 w, gives 100.1 nH. The current sheet (rho = 0.1) must be within its band.
TEST(ClosedForms, CircleOfOneTurnIsMaxwellsRing) {
  EXPECT_FALSE(wheelerCoefficients(CoilOutline::Circular));
  const double R = 0.025;
  const double g = 0.2235 * 5e-3;
  const double ring = kMu0_H_per_m * R * (std::log(8 * R / g) - 2);
  const double L = currentSheet_H(currentSheetCoefficients(CoilOutline::Circular), 1, 0.055, 0.045);
  EXPECT_NEAR(L / ring, 1, kClosedFormBand_pct / 100);
}

TEST(ClosedForms, RectangleIsTheSquareOfTheSamePerimeter) {
  const CoilLayout coil{CoilOutline::Rectangular, 60.5e-3, 54.5e-3, 2, 1e-3, 1e-3, 35e-6};
  EXPECT_DOUBLE_EQ(closedFormOuterSize_m(coil), 57.5e-3);
  EXPECT_DOUBLE_EQ(closedFormInnerSize_m(coil), 51.5e-3);
}

TEST(ClosedForms, UndefinedWhenTheTurnsReachFarPastTheCentre) {
  EXPECT_TRUE(
      std::isnan(modifiedWheeler_H(*wheelerCoefficients(CoilOutline::Square), 4, 0.01, -0.02)));
  EXPECT_TRUE(
      std::isnan(currentSheet_H(currentSheetCoefficients(CoilOutline::Square), 4, 0.01, -0.02)));
}

}  // namespace
}  // namespace antenna::rf
