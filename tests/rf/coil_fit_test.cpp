#include "rf/coil_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <set>
#include <string>

#include "rf/carrier.h"
#include "rf/coil_least_squares.h"
#include "tests/rf/measured_coil.h"

namespace antenna::rf {
namespace {

using testing::linearSweep;
using testing::withNoise;
using Warnings = std::set<CoilFitWarningKind>;

double resonance_Hz(const SkinCoil& c) {
  return 1 / (2 * std::numbers::pi * std::sqrt(c.L_H * c.C_F));
}

// ---------------------------------------------------------------------------
// Round trips: impedances made from a known coil, with seeded noise of a
// fraction of |Z| in each of Re and Im, come back as that coil.

struct RoundTrip {
  const char* name;
  SkinCoil coil;
  double from_Hz;
  double to_Hz;
  int points;
  bool skin;
  double noise;  // fraction of |Z|, each of Re and Im
  std::uint64_t seed;
  Warnings expected;  // besides points dropped with Re Z < 0 and what that does to R
};

// The bound the noise justifies, worked out from the coil that made the data
// (not from the fit): n readings with noise s each fix a parameter that moves a
// reading by the fraction g of its own relative change to about s / (g_rms sqrt(n));
// four of those is the bound. L moves Z one for one (g = 1). R moves it by at
// least R(f) / (wL) (more at the self-resonance, where |Z| ~ L / (RC)). C moves it
// by (f / f_sr)^2 below the resonance and one for one across it.
struct Bounds {
  double L;
  double R;
  double C;
};
Bounds noiseBounds(const RoundTrip& t) {
  double rSum = 0;
  double cSum = 0;
  for (const auto& p : linearSweep(t.coil, t.from_Hz, t.to_Hz, t.points)) {
    const double r = seriesResistance_ohm(t.coil, p.f_Hz) / (angularFrequency(p.f_Hz) * t.coil.L_H);
    const double c = std::min(1.0, std::pow(p.f_Hz / resonance_Hz(t.coil), 2));
    rSum += r * r;
    cSum += c * c;
  }
  const double n = t.points;
  const double perReading = 4 * t.noise / std::sqrt(n);
  return {perReading, perReading / std::sqrt(rSum / n), perReading / std::sqrt(cSum / n)};
}

// |fitted - true| within the noise's bound and within 4 stated standard
// uncertainties; without noise, to the search's own tolerance.
void expectRecovered(const char* what, const FittedValue& got, double want, double bound,
                     double noise) {
  SCOPED_TRACE(what);
  const double error = std::abs(got.value - want);
  if (noise == 0) {
    EXPECT_LE(error, 1e-9 * want);
    return;
  }
  EXPECT_LE(error, bound * want) << "fitted " << got.value << ", made from " << want;
  EXPECT_LE(error, 4 * got.sigma) << "fitted " << got.value << " +/- " << got.sigma
                                  << ", made from " << want;
}

class CoilFitRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(CoilFitRoundTrip, ReturnsTheCoilThatMadeTheData) {
  const auto& t = GetParam();
  const auto sweep = withNoise(linearSweep(t.coil, t.from_Hz, t.to_Hz, t.points), t.noise, t.seed);
  CoilFitOptions options;
  options.skin = t.skin;
  const auto fit = fitCoil(sweep, options);
  ASSERT_FALSE(fit.refusal) << fit.refusal->text;

  const auto bounds = noiseBounds(t);
  const double R = seriesResistance_ohm(t.coil, kCarrier_Hz);
  expectRecovered("L", fit.L_H, t.coil.L_H, bounds.L, t.noise);
  expectRecovered("R at the carrier", fit.R_ohm, R, bounds.R, t.noise);
  expectRecovered("C", fit.C_F, t.coil.C_F, bounds.C, t.noise);
  expectRecovered("self-resonance", fit.selfResonance_Hz, resonance_Hz(t.coil),
                  (bounds.L + bounds.C) / 2, t.noise);
  EXPECT_EQ(fit.coil.L_H, fit.L_H.value);
  EXPECT_EQ(fit.coil.R_ohm, fit.R_ohm.value);
  EXPECT_EQ(fit.coil.C_F, fit.C_F.value);

  // Noise of s in each of Re and Im is s sqrt(2) rms in |Z|: the residual says so.
  EXPECT_NEAR(fit.residual_pct, 100 * t.noise * std::sqrt(2.0), 100 * t.noise * 0.25 + 1e-9);
  EXPECT_EQ(fit.pointsUsed + fit.pointsDropped, static_cast<std::size_t>(t.points));
  EXPECT_EQ(fit.pointsOutsideBand, 0u);

  Warnings got;
  for (const auto& w : fit.warnings) {
    EXPECT_FALSE(w.text.empty());
    // Noise alone gives a high-Q coil points with Re Z < 0.
    if (w.kind != CoilFitWarningKind::kActivePointsDropped &&
        w.kind != CoilFitWarningKind::kDroppedPointsRaiseR) {
      got.insert(w.kind);
    }
  }
  EXPECT_EQ(got, t.expected);
}

const SkinCoil kTypical{635.61e-9, 0.31, 0, 3e-12};   // the calculator's typical coil, 115 MHz
const SkinCoil kLarge{1.5e-6, 1.0, 0, 9e-12};         // 43.3 MHz
const SkinCoil kPublished{0.7e-6, 1.7, 0, 9.12e-12};  // the reference pages' coil, 63.0 MHz
// R_dc 0.2 Ohm and 1 Ohm of skin resistance at 13.56 MHz; 71.2 MHz.
const SkinCoil kSkin{1e-6, 0.2, 1.0 / 3682.41, 5e-12};

INSTANTIATE_TEST_SUITE_P(
    Coils, CoilFitRoundTrip,
    ::testing::Values(
        RoundTrip{"typical_below_exact", kTypical, 1e6, 30e6, 201, false, 0, 0, {}},
        RoundTrip{"typical_below_0p1pct", kTypical, 1e6, 30e6, 201, false, 0.001, 11, {}},
        RoundTrip{"typical_below_1pct", kTypical, 1e6, 30e6, 201, false, 0.01, 12, {}},
        RoundTrip{"typical_across_0p1pct", kTypical, 10e6, 200e6, 201, false, 0.001, 13, {}},
        RoundTrip{"typical_across_1pct", kTypical, 10e6, 200e6, 201, false, 0.01, 14, {}},
        RoundTrip{"large_below_0p1pct", kLarge, 1e6, 30e6, 201, false, 0.001, 21, {}},
        RoundTrip{"large_below_1pct", kLarge, 1e6, 30e6, 201, false, 0.01, 22, {}},
        RoundTrip{"large_across_exact", kLarge, 5e6, 80e6, 201, false, 0, 0, {}},
        RoundTrip{"large_across_0p1pct", kLarge, 5e6, 80e6, 201, false, 0.001, 23, {}},
        RoundTrip{"large_across_1pct", kLarge, 5e6, 80e6, 201, false, 0.01, 24, {}},
        RoundTrip{"published_across_exact", kPublished, 1e6, 100e6, 201, false, 0, 0, {}},
        RoundTrip{"published_across_0p1pct", kPublished, 1e6, 100e6, 201, false, 0.001, 31, {}},
        RoundTrip{"published_across_1pct", kPublished, 1e6, 100e6, 201, false, 0.01, 32, {}},
        RoundTrip{
            "published_coarse_15_points_1pct", kPublished, 1e6, 100e6, 15, false, 0.01, 33, {}},
        RoundTrip{"published_1001_points_1pct", kPublished, 1e6, 100e6, 1001, false, 0.01, 34, {}},
        RoundTrip{"skin_exact", kSkin, 1e6, 50e6, 201, true, 0, 0, {}},
        RoundTrip{"skin_0p1pct", kSkin, 1e6, 50e6, 201, true, 0.001, 41, {}},
        RoundTrip{"skin_1pct", kSkin, 1e6, 50e6, 201, true, 0.01, 42, {}},
        RoundTrip{"skin_across_1pct", kSkin, 1e6, 120e6, 201, true, 0.01, 43, {}},
        // Starts above the carrier: L and R at 13.56 MHz are extrapolated, and
        // say so, but come back all the same.
        RoundTrip{"published_above_carrier_0p1pct",
                  kPublished,
                  40e6,
                  100e6,
                  121,
                  false,
                  0.001,
                  51,
                  {CoilFitWarningKind::kCarrierOutsideBand}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Across the self-resonance the least squares alone, from a poor start, stops
// in a wrong minimum (the model's resonance pushed out of the band, C to 0);
// the fit's own starts find the right one whatever the guess.

struct PoorStart {
  const char* name;
  double LFactor;
  double RFactor;
  double CFactor;
};

class CoilFitFromAPoorStart : public ::testing::TestWithParam<PoorStart> {};

TEST_P(CoilFitFromAPoorStart, FindsTheRightMinimum) {
  const auto& p = GetParam();
  const SkinCoil coil = kPublished;
  const auto sweep = withNoise(linearSweep(coil, 1e6, 100e6, 201), 0.001, 61);
  const SkinCoil poor{coil.L_H * p.LFactor, coil.Rdc_ohm * p.RFactor, 0, coil.C_F * p.CFactor};

  // The case has teeth: from this start alone the search ends far from the data.
  const auto alone = leastSquaresCoil(sweep, poor, false);
  EXPECT_GT(std::sqrt(alone.sumOfSquares / sweep.size()), 0.5);

  CoilFitOptions options;
  options.guess = CoilModel{poor.L_H, poor.Rdc_ohm, poor.C_F};
  const auto fit = fitCoil(sweep, options);
  ASSERT_FALSE(fit.refusal) << fit.refusal->text;
  EXPECT_LE(std::abs(fit.L_H.value - coil.L_H), 4 * fit.L_H.sigma);
  EXPECT_LE(std::abs(fit.C_F.value - coil.C_F), 4 * fit.C_F.sigma);
  EXPECT_LE(std::abs(fit.R_ohm.value - coil.Rdc_ohm), 4 * fit.R_ohm.sigma);
  EXPECT_LT(fit.residual_pct, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Guesses, CoilFitFromAPoorStart,
                         ::testing::Values(PoorStart{"resonance_too_high", 1, 1, 0.3},
                                           PoorStart{"inductance_low_resonance_high", 0.3, 0.1,
                                                     0.1},
                                           PoorStart{"resonance_too_low_and_R_small", 1, 0.1, 3},
                                           PoorStart{"everything_three_times", 3, 0.1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The order of the points does not matter: an analyser file out of order fits
// as the sorted one does.
TEST(CoilFit, OrderOfThePointsDoesNotMatter) {
  auto sweep = withNoise(linearSweep(kPublished, 1e6, 100e6, 101), 0.01, 71);
  const auto sorted = fitCoil(sweep);
  std::mt19937_64 engine(72);
  std::shuffle(sweep.begin(), sweep.end(), engine);
  const auto shuffled = fitCoil(sweep);
  ASSERT_FALSE(sorted.refusal);
  ASSERT_FALSE(shuffled.refusal);
  EXPECT_NEAR(shuffled.L_H.value, sorted.L_H.value, 1e-9 * sorted.L_H.value);
  EXPECT_NEAR(shuffled.C_F.value, sorted.C_F.value, 1e-9 * sorted.C_F.value);
  EXPECT_NEAR(shuffled.R_ohm.value, sorted.R_ohm.value, 1e-9 * sorted.R_ohm.value);
}

// A band narrower than the sweep: the points outside it are counted, the band
// reported is the one actually used, and the fit still finds the coil.
TEST(CoilFit, BandSelectsThePointsUsed) {
  const auto sweep = linearSweep(kPublished, 1e6, 100e6, 100);  // 1, 2, ... 100 MHz
  CoilFitOptions options;
  options.from_Hz = 5e6;
  options.to_Hz = 25.5e6;
  const auto fit = fitCoil(sweep, options);
  ASSERT_FALSE(fit.refusal) << fit.refusal->text;
  EXPECT_EQ(fit.pointsUsed, 21u);
  EXPECT_EQ(fit.pointsOutsideBand, 79u);
  EXPECT_EQ(fit.bandFrom_Hz, 5e6);
  EXPECT_EQ(fit.bandTo_Hz, 25e6);
  EXPECT_NEAR(fit.L_H.value, kPublished.L_H, 1e-9 * kPublished.L_H);
}

// Points with Re Z < 0 (|S11| > 1) are left out and counted; the rest still
// give the coil.
TEST(CoilFit, ActivePointsAreDroppedAndCounted) {
  auto sweep = withNoise(linearSweep(kPublished, 1e6, 100e6, 201), 0.001, 81);
  for (std::size_t i : {3u, 50u, 90u, 120u, 180u})
    sweep[i].Z_ohm.real(-std::abs(sweep[i].Z_ohm.real()) - 1);
  const auto fit = fitCoil(sweep);
  ASSERT_FALSE(fit.refusal) << fit.refusal->text;
  EXPECT_EQ(fit.pointsDropped, 5u);
  EXPECT_EQ(fit.pointsUsed, 196u);
  ASSERT_TRUE(fit.hasWarning(CoilFitWarningKind::kActivePointsDropped));
  EXPECT_NE(fit.warnings.front().text.find("5 of 201"), std::string::npos)
      << fit.warnings.front().text;
  EXPECT_LE(std::abs(fit.L_H.value - kPublished.L_H), 4 * fit.L_H.sigma);
  EXPECT_LE(std::abs(fit.R_ohm.value - kPublished.Rdc_ohm), 4 * fit.R_ohm.sigma);
}

}  // namespace
}  // namespace antenna::rf
