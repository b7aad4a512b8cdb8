#include "rf/standard_value_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>

namespace antenna::rf {
namespace {

// Worked by hand from the tables (the exact single-ended match of the coil
// 635.61 nH, 0.31 Ohm at Q 35, Za 50 Ohm: Rext 1.2373 Ohm, C1 38.623 pF,
// C2 178.954 pF), with the default ranges 0.1 pF ... 10 nF, 0.1 Ohm ... 1 MOhm:
// - C1 E24: 36 and 39 pF lie around it, 39 is nearer (+0.98 %). Pairs: 36
//   wants 2.623 (2.4 -> 38.4, 2.7 -> 38.7), 33 wants 5.623 (5.6 -> 38.6,
//   -0.060 %), 30 wants 8.623 (8.2 / 9.1), 27 wants 11.623 (11 / 12), ...;
//   33 + 5.6 pF is the best.
// - Rext E24: 1.2 (-3.0 %) beats 1.3 (+5.1 %). Pairs from 1.3: 1.2373 needs
//   1.3 * 1.2373 / 0.0627 = 25.65 Ohm; 27 gives 1.2403 (+0.24 %), 24 gives
//   1.2332 (-0.33 %); nothing else comes closer (1.8 || 3.9 = 1.2316).
// - C2 E24: 180 pF (+0.58 %); no pair does better than 178 pF (-0.53 %),
//   which 160 + 18 and 110 + 68 both make (150 wants 28.954: 27 / 30 -> 177 /
//   180; 120 wants 58.954: 56 / 62 -> 176 / 182); the more even 110 + 68 is
//   taken.
// - C1 E96: 38.3 pF (-0.84 %) and 39.2 (+1.5 %); 38.3 wants 0.323 pF, and
//   0.324 pF is in E96: 38.624 pF (+0.0026 %).
struct ChoiceCase {
  const char* what;
  PartKind kind;
  ESeries series;
  double target_SI;
  double single_SI;
  double first_SI;
  double second_SI;
};

const ChoiceCase kChoiceCases[] = {
    {"C1 from E24", PartKind::Capacitor, ESeries::E24, 38.623e-12, 39e-12, 33e-12, 5.6e-12},
    {"Rext from E24", PartKind::Resistor, ESeries::E24, 1.2373, 1.2, 27, 1.3},
    {"C2 from E24", PartKind::Capacitor, ESeries::E24, 178.954e-12, 180e-12, 110e-12, 68e-12},
    {"C1 from E96", PartKind::Capacitor, ESeries::E96, 38.623e-12, 38.3e-12, 38.3e-12, 0.324e-12},
};

TEST(StandardValueChoice, HandWorkedParts) {
  for (const ChoiceCase& c : kChoiceCases) {
    const SeriesValues values(c.series, defaultValueRange(c.kind));
    const StandardChoice choice = chooseStandardValue(c.kind, c.target_SI, values, true);
    EXPECT_EQ(choice.single_SI, c.single_SI) << c.what;
    EXPECT_DOUBLE_EQ(choice.single_error_rel, (c.single_SI - c.target_SI) / c.target_SI);
    ASSERT_TRUE(choice.pair) << c.what;
    EXPECT_EQ(choice.pair->first_SI, c.first_SI) << c.what;
    EXPECT_EQ(choice.pair->second_SI, c.second_SI) << c.what;
    const double value = parallelValue(c.kind, c.first_SI, c.second_SI);
    EXPECT_DOUBLE_EQ(choice.pair->value_SI, value) << c.what;
    EXPECT_NEAR(choice.pair->error_rel, (value - c.target_SI) / c.target_SI, 1e-14) << c.what;
  }
}

// 39 pF is in E24, and three E24 pairs make it exactly: 36 + 3.0, 27 + 12 and
// 24 + 15 pF (their sums differ from 39e-12 only in the last bit). The most
// even one is taken.
TEST(StandardValueChoice, AStandardValueHasNoErrorAndTheEvenestExactPair) {
  const SeriesValues values(ESeries::E24, defaultValueRange(PartKind::Capacitor));
  const StandardChoice choice = chooseStandardValue(PartKind::Capacitor, 39e-12, values, true);
  EXPECT_EQ(choice.single_SI, 39e-12);
  EXPECT_EQ(choice.single_error_rel, 0);
  ASSERT_TRUE(choice.pair);
  EXPECT_EQ(choice.pair->first_SI, 24e-12);
  EXPECT_EQ(choice.pair->second_SI, 15e-12);
  EXPECT_NEAR(choice.pair->error_rel, 0, 1e-15);
}

// Against every single value and every pair of a small search, for targets
// spread over it and past both ends.
TEST(StandardValueChoice, NothingInTheSeriesIsCloserThanTheChoice) {
  const struct {
    PartKind kind;
    ESeries series;
    ValueRange range;
  } searches[] = {
      {PartKind::Capacitor, ESeries::E24, {1e-12, 1e-9}},
      {PartKind::Resistor, ESeries::E12, {1, 1e4}},
      {PartKind::Resistor, ESeries::E96, {0.1, 100}},
      {PartKind::Capacitor, ESeries::E3, {10e-12, 22e-12}},
  };
  std::mt19937_64 engine(7);
  for (const auto& s : searches) {
    const SeriesValues values(s.series, s.range);
    const auto v = values.values();
    for (int trial = 0; trial < 200; ++trial) {
      // log-uniform from a decade below the range to a decade above it
      const double span = std::log10(s.range.max_SI / s.range.min_SI) + 2;
      const double u = static_cast<double>(engine() >> 11) * 0x1p-53;
      const double target = s.range.min_SI / 10 * std::pow(10.0, u * span);
      const StandardChoice choice = chooseStandardValue(s.kind, target, values, true);
      double best_single = INFINITY;
      double best_pair = INFINITY;
      for (std::size_t i = 0; i < v.size(); ++i) {
        best_single = std::min(best_single, std::abs(v[i] - target) / target);
        for (std::size_t j = i; j < v.size(); ++j) {
          const double pair = parallelValue(s.kind, v[i], v[j]);
          best_pair = std::min(best_pair, std::abs(pair - target) / target);
        }
      }
      EXPECT_LE(std::abs(choice.single_error_rel), best_single + 1e-12) << target;
      ASSERT_TRUE(choice.pair);
      EXPECT_LE(std::abs(choice.pair->error_rel), best_pair + 1e-12) << target;
      EXPECT_GE(choice.pair->first_SI, choice.pair->second_SI);
    }
  }
}

TEST(StandardValueChoice, ARangeKeepsTheSearchInsideIt) {
  // 0.1 pF ... 10 nF: a 20 nF target gets the largest value and the largest
  // pair, 10 nF + 10 nF, exact.
  const SeriesValues caps(ESeries::E24, defaultValueRange(PartKind::Capacitor));
  EXPECT_EQ(caps.values().front(), 0.1e-12);
  EXPECT_EQ(caps.values().back(), 10e-9);
  EXPECT_EQ(caps.values().size(), 5u * 24 + 1);
  const StandardChoice big = chooseStandardValue(PartKind::Capacitor, 20e-9, caps, true);
  EXPECT_EQ(big.single_SI, 10e-9);
  EXPECT_DOUBLE_EQ(big.single_error_rel, -0.5);
  EXPECT_EQ(big.pair->value_SI, 20e-9);
  // Resistors from 10 Ohm: nothing in parallel gets below 5 Ohm.
  const SeriesValues resistors(ESeries::E24, {10, 1e3});
  const StandardChoice small = chooseStandardValue(PartKind::Resistor, 1.2373, resistors, true);
  EXPECT_EQ(small.single_SI, 10);
  EXPECT_EQ(small.pair->first_SI, 10);
  EXPECT_EQ(small.pair->second_SI, 10);
}

TEST(StandardValueChoice, PairsOnlyWhenAskedFor) {
  const SeriesValues values(ESeries::E24, defaultValueRange(PartKind::Capacitor));
  EXPECT_FALSE(chooseStandardValue(PartKind::Capacitor, 38.623e-12, values, false).pair);
}

TEST(StandardValueChoice, BadTargetsAndRangesAreRefusedWithTheirRule) {
  const SeriesValues values(ESeries::E24, defaultValueRange(PartKind::Capacitor));
  const struct {
    double target;
    const char* message;
  } targets[] = {
      {0, "\"target value\" must not be zero"},
      {-1e-12, "\"target value\" must not be negative"},
      {std::nan(""), "\"target value\" is not a number"},
      {INFINITY, "\"target value\" must be finite"},
  };
  for (const auto& t : targets) {
    try {
      chooseStandardValue(PartKind::Capacitor, t.target, values, true);
      ADD_FAILURE() << t.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), t.message);
    }
  }
  EXPECT_THROW(SeriesValues(ESeries::E24, {1.05, 1.08}), std::invalid_argument);
  EXPECT_THROW(SeriesValues(ESeries::E24, {10, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace antenna::rf
