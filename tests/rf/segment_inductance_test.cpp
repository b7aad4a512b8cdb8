#include "rf/segment_inductance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "rf/carrier.h"
#include "rf/planar_inductance.h"

namespace antenna::rf {
namespace {

constexpr double kMu0Over2Pi = kMu0_H_per_m / (2 * std::numbers::pi);

// Grover's closed form for two equal filaments side by side.
double groverEqualFilaments_H(double l, double d) {
  return kMu0Over2Pi * l * (std::asinh(l / d) - std::sqrt(1 + d * d / (l * l)) + d / l);
}

TEST(ParallelFilamentMutual, EqualFilamentsSideBySideAreGroversClosedForm) {
  for (const double ratio : {0.01, 0.3, 1.0, 4.0}) {
    const double l = 0.05;
    const double d = ratio * l;
    EXPECT_NEAR(parallelFilamentMutual_H(0, l, 0, l, d), groverEqualFilaments_H(l, d),
                1e-12 * groverEqualFilaments_H(l, d))
        << "d / l = " << ratio;
  }
}

// The Neumann integral is linear in each filament: cutting one in two must
// not change the sum. This is what makes offset and unequal spans right.
TEST(ParallelFilamentMutual, SplittingAFilamentAddsUp) {
  const double d = 0.004;
  const double whole = parallelFilamentMutual_H(-0.01, 0.03, 0, 0.02, d);
  const double parts = parallelFilamentMutual_H(-0.01, 0.012, 0, 0.02, d) +
                       parallelFilamentMutual_H(0.012, 0.03, 0, 0.02, d);
  EXPECT_NEAR(whole, parts, 1e-12 * whole);
  EXPECT_NEAR(parallelFilamentMutual_H(-0.01, 0.03, 0, 0.02, d),
              parallelFilamentMutual_H(0, 0.02, -0.01, 0.03, d), 1e-12 * whole);
}

// Far apart two short filaments couple as mu0 l^2 / (4 pi d); the four terms of
// the integral each carry -d, which must not eat the digits.
TEST(ParallelFilamentMutual, FarApartTendsToTheDipoleLimit) {
  const double l = 1e-3;
  const double d = 10.0;
  const double limit = kMu0_H_per_m * l * l / (4 * std::numbers::pi * d);
  EXPECT_NEAR(parallelFilamentMutual_H(0, l, 0, l, d), limit, 1e-6 * limit);
}

// A long bar of square section has the self inductance of a filament pair at
// the square's geometric mean distance, 0.44705 a (Grover's table): the
// rectangular-section formula must agree with that.
TEST(StraightTraceSelfInductance, SquareBarMatchesItsGeometricMeanDistance) {
  const double a = 1e-3;
  const double l = 1.0;
  const double viaMeanDistance = kMu0Over2Pi * l * (std::log(2 * l / (0.44705 * a)) - 1);
  EXPECT_NEAR(straightTraceSelfInductance_H(l, a, a), viaMeanDistance, 1e-3 * viaMeanDistance);
}

// Two coplanar strips of width w, centres d apart: the exact mean distance is
// ln g = ((d+w)^2 ln(d+w) + (d-w)^2 ln|d-w| - 2 d^2 ln d) / (2 w^2) - 3/2.
// Greenhouse's series stands for it; a wrong coefficient shows up here.
TEST(StripMeanDistance, FollowsTheExactMeanDistanceOfTwoStrips) {
  const double w = 1.0;
  for (const double d : {1.0, 1.2, 1.5, 2.0, 5.0}) {
    const double minus = d - w == 0 ? 0 : (d - w) * (d - w) * std::log(std::abs(d - w));
    const double exactLog =
        ((d + w) * (d + w) * std::log(d + w) + minus - 2 * d * d * std::log(d)) / (2 * w * w) - 1.5;
    EXPECT_NEAR(std::log(stripMeanDistance_m(d, w)), exactLog, 5e-3) << "d / w = " << d;
  }
  EXPECT_DOUBLE_EQ(stripMeanDistance_m(0.5, 1.0), 0.5);
}

// A true rectangular spiral, for comparison with the concentric rings the
// estimate uses: it starts at the outer corner, runs round and steps inwards
// by one pitch on the fourth side of every turn; the next turn's first side
// runs on from where the fourth ended.
std::vector<TraceSegment> spiralSegments(int turns, double a, double b, double w, double s) {
  const double p = w + s;
  double left = -(a - w) / 2;
  double right = (a - w) / 2;
  double top = (b - w) / 2;
  double bottom = -(b - w) / 2;
  std::vector<TraceSegment> segments;
  double x = left;
  double y = top;
  for (int k = 0; k < turns; ++k) {
    segments.push_back({true, y, x, right});
    x = right;
    segments.push_back({false, x, y, bottom});
    y = bottom;
    segments.push_back({true, y, x, left});
    x = left;
    const double nextTop = top - p;
    segments.push_back({false, x, y, nextTop});
    y = nextTop;
    left += p;
    right -= p;
    bottom += p;
    top = nextTop;
  }
  return segments;
}

struct LayoutCase {
  const char* name;
  CoilLayout coil;
};

const LayoutCase kLayouts[] = {
    {"typical road, 35 um", {CoilOutline::Rectangular, 60.5e-3, 54.5e-3, 2, 1e-3, 1e-3, 35e-6}},
    {"square, 4 turns", {CoilOutline::Square, 0.05, 0, 4, 1e-3, 2e-3, 35e-6}},
    {"long rectangle", {CoilOutline::Rectangular, 0.1, 0.03, 3, 1e-3, 1e-3, 35e-6}},
    {"many fine turns", {CoilOutline::Square, 0.05, 0, 10, 0.5e-3, 0.5e-3, 35e-6}},
};

// The stated band leans on this: rings in place of the spiral move L by well
// under the band.
TEST(SegmentSum, ConcentricRingsStandForTheSpiral) {
  for (const LayoutCase& c : kLayouts) {
    const CoilLayout& coil = c.coil;
    const double rings =
        segmentSumInductance_H(rectangularRingSegments(coil), coil.width_m, coil.thickness_m);
    const auto spiral = spiralSegments(static_cast<int>(coil.turns), coil.outerA_m, outerB_m(coil),
                                       coil.width_m, coil.spacing_m);
    const double spiralL = segmentSumInductance_H(spiral, coil.width_m, coil.thickness_m);
    EXPECT_NEAR(spiralL / rings, 1, 0.015) << c.name;
  }
}

TEST(SegmentSum, SwappingTheSidesChangesNothing) {
  for (const LayoutCase& c : kLayouts) {
    CoilLayout coil = c.coil;
    coil.outline = CoilOutline::Rectangular;
    coil.outerB_m = outerB_m(c.coil);
    CoilLayout swapped = coil;
    std::swap(swapped.outerA_m, swapped.outerB_m);
    const double L =
        segmentSumInductance_H(rectangularRingSegments(coil), coil.width_m, coil.thickness_m);
    const double Ls =
        segmentSumInductance_H(rectangularRingSegments(swapped), coil.width_m, coil.thickness_m);
    EXPECT_NEAR(Ls, L, 1e-12 * L) << c.name;
  }
}

// Squares inside the closed forms' range: an independent method within a few
// per cent of both (their bands are 3 %, the segment sum's 3 %).
TEST(SegmentSum, SquareAgreesWithTheClosedForms) {
  const CoilLayout squares[] = {
      {CoilOutline::Square, 0.05, 0, 4, 1e-3, 2e-3, 35e-6},
      {CoilOutline::Square, 0.05, 0, 4, 10e-3 / 7, 10e-3 / 7, 35e-6},
      {CoilOutline::Square, 0.05, 0, 10, 0.5e-3, 0.5e-3, 35e-6},
      {CoilOutline::Square, 0.03, 0, 6, 1e-3, 0.5e-3, 18e-6},
  };
  for (const CoilLayout& coil : squares) {
    const double L =
        segmentSumInductance_H(rectangularRingSegments(coil), coil.width_m, coil.thickness_m);
    const double dOut = coil.outerA_m;
    const double dIn = innerA_m(coil);
    const double wheeler =
        modifiedWheeler_H(*wheelerCoefficients(CoilOutline::Square), coil.turns, dOut, dIn);
    const double sheet =
        currentSheet_H(currentSheetCoefficients(CoilOutline::Square), coil.turns, dOut, dIn);
    EXPECT_NEAR(L / wheeler, 1, 0.04) << coil.turns << " turns, d_in " << dIn;
    EXPECT_NEAR(L / sheet, 1, 0.04) << coil.turns << " turns, d_in " << dIn;
  }
}

TEST(RectangularRings, NoLayoutForPartTurnsOrTurnsThatDoNotFit) {
  EXPECT_TRUE(
      rectangularRingSegments({CoilOutline::Square, 0.05, 0, 2.5, 1e-3, 1e-3, 35e-6}).empty());
  // 10 turns of 3 mm pitch reach 30 mm in from each side of a 40 mm square.
  EXPECT_TRUE(
      rectangularRingSegments({CoilOutline::Square, 0.04, 0, 10, 2e-3, 1e-3, 35e-6}).empty());
  EXPECT_EQ(rectangularRingSegments({CoilOutline::Square, 0.05, 0, 3, 1e-3, 1e-3, 35e-6}).size(),
            12u);
}

TEST(SegmentSum, CollinearTracesHaveNoValue) {
  const TraceSegment collinear[] = {{true, 0, 0, 1e-2}, {true, 0, 2e-2, 3e-2}};
  EXPECT_TRUE(std::isnan(segmentSumInductance_H(collinear, 1e-3, 35e-6)));
}

}  // namespace
}  // namespace antenna::rf
