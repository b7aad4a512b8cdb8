/*
 * Checks the geometry behind the Smith chart. The conversion from impedance to reflection is
 * compared with known values first, then its inverse is checked by a round trip. The later tests
 * lean on that inverse: they take points from the resistance circles, reactance arcs and tuning
 * window outline, convert them back to impedance and expect the value the curve stands for. A
 * fault in impedanceFromGamma therefore shows up in those tests as well.
 */
#include "plot/smith_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace antenna::plot {
namespace {

using Z = std::complex<double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Pozar, Microwave Engineering, 4th ed., example values of Gamma = (z-1)/(z+1).
struct GammaCase {
  Z Z_ohm;
  double Zref_ohm;
  Z gamma;
};

// For 50 + j50 against 50, z = 1 + j, so Gamma = j / (2 + j) = (1 + 2j) / 5 = 0.2 + 0.4j.
const GammaCase kGammaCases[] = {
    {{50, 0}, 50, {0, 0}},        {{0, 0}, 50, {-1, 0}},          {{100, 0}, 50, {1.0 / 3, 0}},
    {{25, 0}, 50, {-1.0 / 3, 0}}, {{50, 50}, 50, {0.2, 0.4}},     {{0, 50}, 50, {0, 1}},
    {{700, 0}, 700, {0, 0}},      {{350, 0}, 700, {-1.0 / 3, 0}},
};

TEST(SmithGeometry, ReflectionOfKnownImpedances) {
  for (const auto& c : kGammaCases) {
    const Z g = gammaFromImpedance(c.Z_ohm, c.Zref_ohm);
    EXPECT_NEAR(g.real(), c.gamma.real(), 1e-15) << c.Z_ohm << " against " << c.Zref_ohm;
    EXPECT_NEAR(g.imag(), c.gamma.imag(), 1e-15) << c.Z_ohm << " against " << c.Zref_ohm;
  }
}

TEST(SmithGeometry, TheReferenceSitsAtTheCentre) {
  // Exact equality is fair here because the numerator Zref - Zref is exactly zero.
  for (double Zref : {1.0, 50.0, 75.0, 350.0, 700.0, 1e4})
    EXPECT_EQ(gammaFromImpedance(Zref, Zref), Z(0, 0)) << Zref;
}

TEST(SmithGeometry, PassiveImpedancesStayInsideTheUnitCircle) {
  for (double R : {0.0, 1e-3, 0.31, 5.0, 50.0, 700.0, 1e6})
    for (double X : {-1e6, -300.0, -4.88, 0.0, 62.5, 1e5}) {
      if (R == 0 && X == 0) continue;
      // With R = 0 the point lies on the rim, where the magnitude is 1, so the bound needs a
      // margin for rounding.
      EXPECT_LE(std::abs(gammaFromImpedance({R, X}, 50)), 1 + 1e-15) << R << " " << X;
    }
}

TEST(SmithGeometry, ImpedanceFromGammaInvertsIt) {
  for (Z z : {Z(49.69, -4.88), Z(1.87, 62.53), Z(2334, 10), Z(0.5, -300)}) {
    const Z back = impedanceFromGamma(gammaFromImpedance(z, 50), 50);
    EXPECT_NEAR(back.real(), z.real(), 1e-9 * std::abs(z));
    EXPECT_NEAR(back.imag(), z.imag(), 1e-9 * std::abs(z));
  }
  // Gamma = 1 is the open circuit: 1 - Gamma is zero and the result must be NaN.
  EXPECT_TRUE(std::isnan(impedanceFromGamma(1.0, 50).real()));
}

TEST(SmithGeometry, UndefinedReflectionIsNotANumber) {
  EXPECT_TRUE(std::isnan(gammaFromImpedance({kNaN, 0}, 50).real()));
  EXPECT_TRUE(std::isnan(gammaFromImpedance({INFINITY, 0}, 50).real()));
  EXPECT_TRUE(std::isnan(gammaFromImpedance(50, 0).real()));
  // Z = -Zref makes the denominator Z + Zref zero.
  EXPECT_TRUE(std::isnan(gammaFromImpedance(-50, 50).real()));
}

// Every point of a resistance circle has that normalised resistance; r = 1
// passes through the centre; all touch the rim at Gamma = 1.
TEST(SmithGeometry, ResistanceCirclesHoldTheirResistance) {
  // The circle for r = 1 has its centre at 0.5 and radius 0.5, so centre minus radius is the
  // origin.
  EXPECT_NEAR(std::abs(resistanceCircle(1).centre - resistanceCircle(1).radius), 0, 1e-15);
  for (double r : {0.0, 0.2, 0.5, 1.0, 2.0, 5.0}) {
    const GammaCircle c = resistanceCircle(r);
    EXPECT_NEAR(c.centre.real() + c.radius, 1, 1e-15) << r;
    // The angles run from 0.1 to 6.02 and so stay off angle 0, which is Gamma = 1, where no
    // impedance can be read back.
    for (double angle = 0.1; angle < 6.2; angle += 0.37) {
      const Z g = c.centre + std::polar(c.radius, angle);
      EXPECT_LE(std::abs(g), 1 + 1e-12);
      EXPECT_NEAR(impedanceFromGamma(g, 50).real() / 50, r, 1e-9 * (1 + r)) << r << " " << angle;
    }
  }
  EXPECT_DOUBLE_EQ(resistanceCircle(0).radius, 1);  // r = 0 is the rim
}

TEST(SmithGeometry, ReactanceArcsHoldTheirReactanceInsideTheCircle) {
  for (double x : {-5.0, -2.0, -1.0, -0.5, -0.2, 0.2, 0.5, 1.0, 2.0, 5.0}) {
    const auto arc = reactanceArc(x, 64);
    // 64 segments need 65 points, running from the open circuit at Gamma = 1 to the rim.
    ASSERT_EQ(arc.size(), 65u);
    EXPECT_EQ(arc.front(), Z(1, 0));
    EXPECT_EQ(arc.back(), reactanceRimPoint(x));
    EXPECT_NEAR(std::abs(arc.back()), 1, 1e-15);
    // Both ends are left out: the first has no defined impedance and the last was compared with
    // the rim point above.
    for (std::size_t i = 1; i + 1 < arc.size(); ++i) {
      EXPECT_LT(std::abs(arc[i]), 1 + 1e-12) << x;
      const Z z = impedanceFromGamma(arc[i], 50) / 50.0;
      EXPECT_NEAR(z.imag(), x, 1e-9 * (1 + std::abs(x))) << x << " at " << i;
      EXPECT_GE(z.real(), -1e-9);
    }
  }
  EXPECT_NEAR(std::abs(reactanceRimPoint(1) - Z(0, 1)), 0, 1e-15);
  EXPECT_NEAR(std::abs(reactanceRimPoint(-1) - Z(0, -1)), 0, 1e-15);
  // Zero reactance is the straight horizontal axis, not an arc of finite radius, and yields no
  // points.
  EXPECT_TRUE(reactanceArc(0, 10).empty());
}

TEST(SmithGeometry, TuningWindowOutlineLiesOnItsEdges) {
  for (double Zref : {50.0, 700.0}) {
    const auto outline = tuningWindowOutline(Zref, 0.10, 10, Zref, 12);
    // Four edges with 12 points each; the corners are not repeated.
    ASSERT_EQ(outline.size(), 48u);
    for (const Z& g : outline) {
      const Z z = impedanceFromGamma(g, Zref);
      const double m = std::abs(z) / Zref, deg = std::arg(z) * 180 / std::numbers::pi;
      const bool onMagnitudeEdge = std::abs(m - 0.9) < 1e-9 || std::abs(m - 1.1) < 1e-9;
      const bool onPhaseEdge = std::abs(std::abs(deg) - 10) < 1e-9;
      // Lying on an edge value is not enough: a point with m = 0.9 at 30 degrees would pass here.
      // The limits below reject such points on the extension of an edge.
      EXPECT_TRUE(onMagnitudeEdge || onPhaseEdge) << m << " " << deg;
      EXPECT_GE(m, 0.9 - 1e-9);
      EXPECT_LE(m, 1.1 + 1e-9);
      EXPECT_LE(std::abs(deg), 10 + 1e-9);
    }
  }
}

}  // namespace
}  // namespace antenna::plot
