// The fit says so when the data do not look like a coil: each case a named
// row, with the refusal or warning it must give and words its text must hold.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "rf/coil_fit.h"
#include "tests/rf/measured_coil.h"

namespace antenna::rf {
namespace {

using testing::ferriteSweep;
using testing::linearSweep;
using testing::withNoise;
using Points = std::vector<ImpedancePoint>;

const SkinCoil kPublished{0.7e-6, 1.7, 0, 9.12e-12};  // resonates at 63.0 MHz
const SkinCoil kLarge{1.5e-6, 1.0, 0, 9e-12};         // 43.3 MHz
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Points published(int points) {
  return linearSweep(kPublished, 1e6, 100e6, points);
}
Points withPoint(Points sweep, std::size_t index, ImpedancePoint p) {
  sweep[index] = p;
  return sweep;
}
CoilFitOptions band(double from_Hz, double to_Hz) {
  CoilFitOptions o;
  o.from_Hz = from_Hz;
  o.to_Hz = to_Hz;
  return o;
}
CoilFitOptions skin() {
  CoilFitOptions o;
  o.skin = true;
  return o;
}
CoilFitOptions guess(CoilModel coil) {
  CoilFitOptions o;
  o.guess = coil;
  return o;
}

struct Verdict {
  const char* name;
  std::function<Points()> data;
  CoilFitOptions options;
  std::optional<CoilFitRefusalReason> refusal;
  std::optional<CoilFitWarningKind> warning;  // when not refused
  const char* words;                          // in the refusal's or the warning's text
};

const Verdict kVerdicts[] = {
    // Not a coil at all.
    {"capacitor",
     [] {
       return linearSweep({1e-3, 1, 0, 100e-12}, 1e6, 30e6, 101);
     },
     {},
     CoilFitRefusalReason::kNotInductive,
     {},
     "not inductive"},
    {"resistor_in_noise",
     [] {
       return withNoise(linearSweep({1e-15, 50, 0, 1e-18}, 1e6, 30e6, 101), 0.01, 7);
     },
     {},
     CoilFitRefusalReason::kNotInductive,
     {},
     "not"},
    {"sweep_starting_above_the_self_resonance",
     [] { return linearSweep(kPublished, 70e6, 100e6, 61); },
     {},
     CoilFitRefusalReason::kNotInductive,
     {},
     "lower frequency"},
    // A ferrite far past its relaxation: the best coil misses by ~100 %.
    {"ferrite_past_its_relaxation",
     [] { return ferriteSweep(0.5e-6, 0.5e-6, 20e6, 0.5, 3e-12, 1e6, 60e6, 201); },
     {},
     CoilFitRefusalReason::kModelDoesNotFit,
     {},
     "do not look like a coil"},
    // A ferrite whose L falls with frequency: numbers, with the reason to doubt them.
    {"ferrite_losing_2_percent_of_L",
     [] { return ferriteSweep(0.5e-6, 0.5e-6, 100e6, 0.5, 3e-12, 5e6, 25e6, 201); },
     {},
     {},
     CoilFitWarningKind::kInductanceFalls,
     "ferrite"},
    {"ferrite_losing_6_percent_of_L_in_noise",
     [] {
       return withNoise(ferriteSweep(0.5e-6, 0.5e-6, 50e6, 0.5, 3e-12, 1e6, 30e6, 201), 0.01, 3);
     },
     {},
     {},
     CoilFitWarningKind::kInductanceFalls,
     "constant-L model does not hold"},
    {"noise_of_8_percent",
     [] { return withNoise(linearSweep(kLarge, 5e6, 80e6, 201), 0.08, 4); },
     {},
     {},
     CoilFitWarningKind::kResidualTooLarge,
     "misses the measurement by"},
    {"band_without_the_carrier",
     [] { return published(100); },
     band(20e6, 60e6),
     {},
     CoilFitWarningKind::kCarrierOutsideBand,
     "extrapolated"},
    {"far_below_the_self_resonance",
     [] { return withNoise(linearSweep(kLarge, 0.1e6, 2e6, 101), 0.01, 5); },
     {},
     {},
     CoilFitWarningKind::kPoorlyDetermined,
     "self-capacitance"},
    {"active_points",
     [] {
       auto sweep = published(101);
       for (std::size_t i : {10u, 20u, 30u}) sweep[i].Z_ohm.real(-1);
       return sweep;
     },
     {},
     {},
     CoilFitWarningKind::kActivePointsDropped,
     "3 of 101 points"},
    // The calculator's typical coil has Q 175: noise of 2 % of |Z| on Re Z is
    // several times R, and dropping the points it turns negative keeps only the
    // upward errors.
    {"noise_larger_than_R",
     [] {
       return withNoise(linearSweep({635.61e-9, 0.31, 0, 3e-12}, 1e6, 30e6, 201), 0.02, 6);
     },
     {},
     {},
     CoilFitWarningKind::kDroppedPointsRaiseR,
     "upper estimate"},
    // Too few points for four or three parameters and the residual's variance.
    {"no_points",
     [] { return Points{}; },
     {},
     CoilFitRefusalReason::kTooFewPoints,
     {},
     "only 0 usable points"},
    {"five_points",
     [] { return published(5); },
     {},
     CoilFitRefusalReason::kTooFewPoints,
     {},
     "at least 6"},
    {"six_points_with_the_skin_term",
     [] { return published(6); },
     skin(),
     CoilFitRefusalReason::kTooFewPoints,
     {},
     "at least 7"},
    {"enough_points_until_the_active_ones_go",
     [] {
       auto sweep = published(8);
       for (std::size_t i : {1u, 3u, 5u}) sweep[i].Z_ohm.real(-1);
       return sweep;
     },
     {},
     CoilFitRefusalReason::kTooFewPoints,
     {},
     "3 dropped with Re Z < 0"},
    {"band_holding_four_points",
     [] { return published(100); },
     band(10e6, 13e6),
     CoilFitRefusalReason::kTooFewPoints,
     {},
     "96 outside the band"},
    // Bad input: refused by name, never a NaN answer.
    {"frequency_nan",
     [] {
       return withPoint(published(20), 2, {kNaN, 1.0});
     },
     {},
     CoilFitRefusalReason::kInvalidPoint,
     {},
     "point 3"},
    {"frequency_negative",
     [] {
       return withPoint(published(20), 2, {-1e6, 1.0});
     },
     {},
     CoilFitRefusalReason::kInvalidPoint,
     {},
     "point 3: the frequency"},
    {"frequency_zero",
     [] {
       return withPoint(published(20), 0, {0, 1.0});
     },
     {},
     CoilFitRefusalReason::kInvalidPoint,
     {},
     "point 1"},
    {"impedance_infinite",
     [] {
       return withPoint(published(20), 4, {7e6, {kInf, 0}});
     },
     {},
     CoilFitRefusalReason::kInvalidPoint,
     {},
     "point 5 (7 MHz): the impedance is not"},
    {"impedance_nan",
     [] {
       return withPoint(published(20), 4, {7e6, {1, kNaN}});
     },
     {},
     CoilFitRefusalReason::kInvalidPoint,
     {},
     "not a finite number"},
    {"impedance_zero",
     [] {
       return withPoint(published(20), 4, {7e6, 0.0});
     },
     {},
     CoilFitRefusalReason::kInvalidPoint,
     {},
     "short circuit"},
    {"two_points_at_one_frequency",
     [] {
       auto sweep = published(20);
       sweep[7].f_Hz = sweep[8].f_Hz;
       return sweep;
     },
     {},
     CoilFitRefusalReason::kDuplicateFrequency,
     {},
     "two points at"},
    {"band_reversed",
     [] { return published(20); },
     band(30e6, 10e6),
     CoilFitRefusalReason::kInvalidOptions,
     {},
     "band"},
    {"band_nan",
     [] { return published(20); },
     band(kNaN, 10e6),
     CoilFitRefusalReason::kInvalidOptions,
     {},
     "band"},
    {"band_from_infinity",
     [] { return published(20); },
     band(kInf, kInf),
     CoilFitRefusalReason::kInvalidOptions,
     {},
     "band"},
    {"guess_without_inductance",
     [] { return published(20); },
     guess({0, 1, 1e-12}),
     CoilFitRefusalReason::kInvalidOptions,
     {},
     "guessed coil"},
    {"guess_with_negative_capacitance",
     [] { return published(20); },
     guess({1e-6, 1, -1e-12}),
     CoilFitRefusalReason::kInvalidOptions,
     {},
     "guessed coil"},
};

// A figure handed over for other languages is one of the sentence's own
// numbers, in the sentence's order: a window that words the sentence again
// shows what the English shows.
void expectFiguresInOrder(const std::string& text, const std::vector<std::string>& figures) {
  std::size_t from = 0;
  for (const std::string& figure : figures) {
    const std::size_t at = text.find(figure, from);
    ASSERT_NE(at, std::string::npos) << figure << " after " << from << " in \"" << text << "\"";
    from = at + figure.size();
  }
}

class CoilFitVerdict : public ::testing::TestWithParam<Verdict> {};

TEST_P(CoilFitVerdict, SaysWhatIsWrong) {
  const auto& v = GetParam();
  const auto fit = fitCoil(v.data(), v.options);
  if (v.refusal) {
    ASSERT_TRUE(fit.refusal) << "fitted L " << fit.L_H.value << ", residual " << fit.residual_pct;
    EXPECT_EQ(fit.refusal->reason, *v.refusal) << fit.refusal->text;
    EXPECT_NE(fit.refusal->text.find(v.words), std::string::npos) << fit.refusal->text;
    expectFiguresInOrder(fit.refusal->text, fit.refusal->figures);
    // No number survives a refusal to be read as an answer.
    EXPECT_EQ(fit.L_H.value, 0);
    EXPECT_EQ(fit.coil.C_F, 0);
    return;
  }
  ASSERT_FALSE(fit.refusal) << fit.refusal->text;
  const auto found = std::find_if(fit.warnings.begin(), fit.warnings.end(),
                                  [&](const CoilFitWarning& w) { return w.kind == *v.warning; });
  ASSERT_NE(found, fit.warnings.end());
  EXPECT_NE(found->text.find(v.words), std::string::npos) << found->text;
  for (const CoilFitWarning& w : fit.warnings) expectFiguresInOrder(w.text, w.figures);
}

// Numbers at the ends of the double range, as a damaged file can hold: a
// refusal or finite numbers with finite or infinite (never NaN) uncertainties.
TEST(CoilFitVerdict, ExtremeNumbersGiveARefusalOrFiniteNumbers) {
  struct Extreme {
    const char* name;
    Points data;
  };
  auto scaled = [](double zScale, double fScale) {
    auto sweep = published(41);
    for (auto& p : sweep) {
      p.f_Hz *= fScale;
      p.Z_ohm *= zScale;
    }
    return sweep;
  };
  const Extreme cases[] = {
      {"impedances_near_overflow", scaled(1e300, 1)},
      {"impedances_near_underflow", scaled(1e-300, 1)},
      {"frequencies_near_overflow", scaled(1, 1e300)},
      {"frequencies_near_underflow", scaled(1, 1e-300)},
      {"subnormal_impedances", scaled(1e-310, 1)},
      {"one_huge_point", withPoint(published(41), 20, {21e6, {1e300, 1e300}})},
      {"a_resistor", linearSweep({1e-15, 50, 0, 1e-18}, 1e6, 30e6, 101)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool withSkin : {false, true}) {
      CoilFitOptions options;
      options.skin = withSkin;
      const auto fit = fitCoil(c.data, options);
      if (fit.refusal) {
        EXPECT_FALSE(fit.refusal->text.empty());
        continue;
      }
      for (const auto* v : {&fit.L_H, &fit.R_ohm, &fit.C_F, &fit.selfResonance_Hz}) {
        EXPECT_FALSE(std::isnan(v->value));
        EXPECT_FALSE(std::isnan(v->sigma));
      }
      EXPECT_TRUE(std::isfinite(fit.residual_pct));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CoilFitVerdict, ::testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace antenna::rf
