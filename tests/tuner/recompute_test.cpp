// The workbench's computation on published networks and on the invariant
// every exact match keeps: the chip sees exactly Za.
#include "logic/tuner/recompute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace antenna::tuner {
namespace {

// Runs recompute on a reference network, the typical road, and compares parts, resonance, Q and
// tolerance spread with known numbers. typicalRoad supplies the default inputs with a chosen use
// of parts, and each test changes just what it is about. Outcomes come in three kinds, kept apart
// throughout: results, a coil that can't be matched (a reason, no errors), and unusable inputs
// (errors, no exception).
TunerInputs typicalRoad(PartsUse use) {
  TunerInputs in;  // the typical road's coil, single-ended 50 Ohm, Q 35, E24
  in.parts_use = use;
  return in;
}

struct ExactCase {
  const char* name;
  TunerTopology topology;
  rf::CoilModel coil;
  double Za_ohm;
  // 1 where the topology has no balun.
  double balun_ratio;
};

class ExactMatchThroughModel : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactMatchThroughModel, ChipSeesExactlyZa) {
  const ExactCase& c = GetParam();
  TunerInputs in = typicalRoad(PartsUse::kExact);
  in.topology = c.topology;
  in.typed = c.coil;
  in.Za_ohm = c.Za_ohm;
  in.balun_ratio = c.balun_ratio;
  const TunerResults r = recompute(in);
  // The message is built only when the check fails, so front() isn't called on an empty list. The
  // later checks need this assertion to stop the test.
  ASSERT_TRUE(r.errors.empty()) << problemMessage(r.errors.front());
  ASSERT_TRUE(r.exact) << r.no_match;
  EXPECT_NEAR(r.Zin_ohm.real(), c.Za_ohm, 1e-9 * c.Za_ohm);
  EXPECT_NEAR(r.Zin_ohm.imag(), 0, 1e-9 * c.Za_ohm);
  EXPECT_TRUE(r.inside_window);
  EXPECT_GT(r.return_loss_dB, 150);  // |Gamma| below 1e-9
}

INSTANTIATE_TEST_SUITE_P(
    Topologies, ExactMatchThroughModel,
    testing::Values(
        ExactCase{"typical_road", TunerTopology::kSingleEnded, {635.61e-9, 0.31, 0}, 50, 1},
        ExactCase{"differential_700", TunerTopology::kDifferential, {1500e-9, 1, 5e-12}, 700, 1},
        ExactCase{"behind_emc", TunerTopology::kBehindEmc, {1500e-9, 1, 5e-12}, 20, 1},
        ExactCase{"balun_2", TunerTopology::kBalun, {635.61e-9, 0.31, 0}, 50, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// rf/exact_match.h and rf/sweep.h: the typical road's exact match and its sweep.
TEST(Recompute, TypicalRoadExactPartsFrAndQ) {
  const TunerResults r = recompute(typicalRoad(PartsUse::kExact));
  ASSERT_TRUE(r.exact);
  // Follows from the Q of 35: the coil's reactance at 13.56 MHz is 54.154 Ohm, 54.154 / 35 =
  // 1.5473 Ohm in total, less the coil's own 0.31 Ohm leaves 1.2373.
  EXPECT_NEAR(r.exact->Rext_ohm, 1.2373, 1e-4);
  EXPECT_NEAR(r.exact->C1_F / 1e-12, 38.623, 1e-3);
  EXPECT_NEAR(r.exact->C2_F / 1e-12, 178.954, 1e-3);
  ASSERT_TRUE(r.Fr_Hz && r.Q);
  EXPECT_NEAR(*r.Fr_Hz, 13.56e6, 1);
  EXPECT_NEAR(*r.Q, 34.93, 0.01);
  // ISO/IEC 14443-A at 106 kbit/s allows Q 33.5: a Q of 35 is over it.
  ASSERT_FALSE(r.protocols.empty());
  EXPECT_FALSE(r.protocols.front().withinLimit);
}

// rf/standard_value_choice.h: E24 for the typical road.
TEST(Recompute, TypicalRoadStandardParts) {
  const TunerResults pairs = recompute(typicalRoad(PartsUse::kPairs));
  ASSERT_TRUE(pairs.errors.empty());
  // Parts are indexed in the order Rext, C1, C2.
  const PartResult& C1 = pairs.parts[1];
  ASSERT_EQ(C1.fitted_values_SI.size(), 2u);
  EXPECT_NEAR(C1.fitted_values_SI[0], 33e-12, 1e-21);
  EXPECT_NEAR(C1.fitted_values_SI[1], 5.6e-12, 1e-21);
  // The pair adds up to 33 + 5.6 = 38.6 pF against the exact 38.623 pF, about 0.06 % low; the
  // single 39 pF below is 0.975 % high.
  EXPECT_NEAR(C1.fitted_error_rel * 100, -0.060, 0.001);
  const PartResult& Rext = pairs.parts[0];
  EXPECT_NEAR(Rext.fitted_SI, 1.2403, 1e-4);

  const TunerResults singles = recompute(typicalRoad(PartsUse::kSingles));
  EXPECT_NEAR(singles.parts[0].fitted_SI, 1.2, 1e-12);
  EXPECT_NEAR(singles.parts[1].fitted_SI, 39e-12, 1e-21);
  EXPECT_NEAR(singles.parts[1].fitted_error_rel * 100, 0.975, 0.001);
}

// The random trials draw from the seed in the inputs, so equal inputs must give equal doubles;
// hence the exact comparisons.
TEST(Recompute, SpreadHasItsTrialsAndRepeatsBitForBit) {
  const TunerInputs in = typicalRoad(PartsUse::kPairs);
  const TunerResults a = recompute(in), b = recompute(in);
  ASSERT_TRUE(a.spread) << a.missing_spread.engine;
  EXPECT_EQ(a.spread->trials, 1000);
  EXPECT_EQ(a.spread->outcomes.size(), 1000u);
  ASSERT_TRUE(b.spread);
  EXPECT_EQ(a.spread->yield, b.spread->yield);
  EXPECT_EQ(a.spread->metrics[0].p50, b.spread->metrics[0].p50);
  // A yield of 0 or 1 would mean the trials all fell on one side of the limits and the spread told
  // nothing.
  EXPECT_GT(a.spread->yield, 0);
  EXPECT_LT(a.spread->yield, 1);
}

TEST(Recompute, NoMatchGivesTheReasonAndNoNumbers) {
  TunerInputs in = typicalRoad(PartsUse::kPairs);
  // With Q 35 this coil has about 0.852 Ohm reactance and 0.0243 Ohm resistance, a conductance
  // near 0.0335 S. That is above the 1/50 = 0.02 S the 50 Ohm target allows.
  in.typed = {10e-9, 0.01, 0};  // docs/tuning-engine.md: conductance too high
  const TunerResults r = recompute(in);
  EXPECT_TRUE(r.errors.empty());
  EXPECT_FALSE(r.exact);
  EXPECT_NE(r.no_match.find("conductance"), std::string::npos) << r.no_match;
  EXPECT_FALSE(r.Q);
  EXPECT_FALSE(r.spread);
}

TEST(Recompute, PlotsAreDrawn) {
  const TunerResults r = recompute(typicalRoad(PartsUse::kPairs));
  for (const plot::Figure* f : {&r.smith, &r.impedance, &r.return_loss, &r.current})
    EXPECT_FALSE(f->items.empty());
}

// Inputs no field lets through, as a broken caller might pass them: a message,
// never an exception.
TEST(Recompute, UnusableInputsGiveMessages) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The unary plus turns each lambda into a plain function pointer; without it each would have its
  // own type and the list could not be deduced.
  const auto cases = {
      +[](TunerInputs& in) { in.typed.L_H = -1; },
      +[](TunerInputs& in) { in.Za_ohm = 0; },
      +[](TunerInputs& in) { in.sweep.points = 1; },
      +[](TunerInputs& in) { in.sweep.to_Hz = 1e6; },
      +[](TunerInputs& in) { in.Q_preset = "no such protocol"; },
      +[](TunerInputs& in) { in.spread_trials = 0; },
      +[](TunerInputs& in) { in.coil_source = CoilSource::kMeasurement; },
      +[](TunerInputs& in) {
        in.coil_source = CoilSource::kGeometry;
        in.geometry.turns = 1000;
      },
  };
  for (auto change : cases) {
    // Fresh inputs for each case, so one fault can't hide behind another.
    TunerInputs in = typicalRoad(PartsUse::kPairs);
    change(in);
    TunerResults r;
    EXPECT_NO_THROW(r = recompute(in));
    EXPECT_FALSE(r.errors.empty());
  }
  TunerInputs in = typicalRoad(PartsUse::kPairs);
  // NaN fails every ordering comparison, so a check written as "R < 0" would let it through. It is
  // set here because a lambda capturing nan could not become a function pointer.
  in.typed.R_ohm = nan;
  EXPECT_FALSE(recompute(in).errors.empty());
}

// The coil from the typical road's geometry by the calculator's rule: 635.6 nH
// and the 5 x DC rule's 0.305 Ohm (rf/coil_estimates.h).
TEST(Recompute, CoilFromGeometry) {
  TunerInputs in = typicalRoad(PartsUse::kExact);
  in.coil_source = CoilSource::kGeometry;
  const TunerResults r = recompute(in);
  ASSERT_TRUE(r.errors.empty()) << problemMessage(r.errors.front());
  EXPECT_NEAR(r.coil.L_H / 1e-9, 635.6, 0.1);
  // The tolerance excludes the typed coil's 0.31 Ohm, so this also shows that the geometry was
  // used.
  EXPECT_NEAR(r.coil.R_ohm, 0.305, 0.001);
}

}  // namespace
}  // namespace antenna::tuner
