#include "rf/worst_case_corners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "spread_fixture.h"

namespace antenna::rf {
namespace {

using testing::resonatorOutcome;
using testing::resonatorParameters;

TEST(WorstCaseCorners, EveryCornerOfTheVaryingParametersOnce) {
  const struct {
    const char* what;
    std::vector<SpreadParameter> parameters;
    std::int64_t corners;
    std::int64_t evaluations;  // the corners and the nominal point
  } cases[] = {
      {"three tolerances", resonatorParameters(0.01, 0.02, 0.05), 8, 9},
      {"R fixed", resonatorParameters(0.01, 0.02, 0), 4, 5},
      {"nothing varies: the nominal point is the corner", resonatorParameters(0, 0, 0), 1, 1},
  };
  for (const auto& c : cases) {
    const WorstCase wc = worstCaseCorners(c.parameters, resonatorOutcome);
    EXPECT_TRUE(wc.exhaustive) << c.what;
    EXPECT_EQ(wc.corners, c.corners) << c.what;
    EXPECT_EQ(wc.evaluations, c.evaluations) << c.what;
  }
}

// Fr = 1 / (2 pi sqrt(LC)) is lowest with L and C both high, highest with both
// low: 1.03 * 13.56 MHz / sqrt(1.01 * 1.02) and / sqrt(0.99 * 0.98).
TEST(WorstCaseCorners, ResonanceBetweenTheCornersOfLAndC) {
  const WorstCase wc = worstCaseCorners(resonatorParameters(0.01, 0.02, 0.05), resonatorOutcome);
  const auto& fr = wc.range[static_cast<std::size_t>(SpreadMetric::Fr)];
  const double nominal = 1.03 * 13.56e6;
  EXPECT_NEAR(fr.min, nominal / std::sqrt(1.01 * 1.02), 1e-6);
  EXPECT_NEAR(fr.max, nominal / std::sqrt(0.99 * 0.98), 1e-6);
  EXPECT_NEAR(wc.nominal.Fr_Hz, nominal, 1e-6);
  // Q = sqrt(L/C) / R: highest with L high, C and R low.
  const auto& q = wc.range[static_cast<std::size_t>(SpreadMetric::Q)];
  EXPECT_NEAR(q.max, wc.nominal.Q * std::sqrt(1.02 / 0.99) / 0.95, 1e-9 * q.max);
}

TEST(WorstCaseCorners, ZeroTolerancesGiveZeroWidth) {
  const WorstCase wc = worstCaseCorners(resonatorParameters(0, 0, 0), resonatorOutcome);
  for (const SpreadMetric metric : kAllSpreadMetrics) {
    const auto& r = wc.range[static_cast<std::size_t>(metric)];
    EXPECT_EQ(r.min, r.max) << spreadMetricKey(metric);
    EXPECT_EQ(r.min, spreadMetric(wc.nominal, metric)) << spreadMetricKey(metric);
  }
  EXPECT_EQ(wc.corners_in_window, 1);  // the nominal resonator is inside its window
}

// Twelve parameters each moving one of five linear metrics with its own signs:
// the slope-chosen subset must find the same extremes as all 4096 corners.
TEST(WorstCaseCorners, TheSubsetAboveTheLimitFindsTheExtremesOfMonotoneMetrics) {
  std::vector<SpreadParameter> parameters;
  for (int i = 0; i < 12; ++i) {
    parameters.push_back({"p" + std::to_string(i), 1.0 + i, Tolerance::fraction(0.01 * (i + 1))});
  }
  const auto linear = [](std::span<const double> v) {
    SpreadOutcome out;
    double* metrics[] = {&out.Fr_Hz, &out.Q, &out.Zin_abs_ohm, &out.Zin_phase_deg,
                         &out.return_loss_dB};
    for (int m = 0; m < 5; ++m) {
      *metrics[m] = 0;
      for (std::size_t i = 0; i < v.size(); ++i) {
        // signs differ between metrics and parameters; some slopes are zero
        const int sign = static_cast<int>((i * 7 + static_cast<std::size_t>(m) * 3) % 5) - 2;
        *metrics[m] += sign * v[i];
      }
    }
    out.in_window = v[0] > 1.0;
    return out;
  };
  const WorstCase all = worstCaseCorners(parameters, linear, 12);
  const WorstCase subset = worstCaseCorners(parameters, linear, 10);
  ASSERT_TRUE(all.exhaustive);
  ASSERT_FALSE(subset.exhaustive);
  EXPECT_EQ(all.corners, 4096);
  EXPECT_LE(subset.evaluations, 1 + 2 * 12 + 12);
  for (std::size_t m = 0; m < kSpreadMetricCount; ++m) {
    EXPECT_NEAR(subset.range[m].min, all.range[m].min, 1e-12) << m;
    EXPECT_NEAR(subset.range[m].max, all.range[m].max, 1e-12) << m;
  }
}

TEST(WorstCaseCorners, MetricsTheEvaluatorCannotGiveAreLeftOut) {
  const auto half_known = [](std::span<const double> v) {
    SpreadOutcome out = resonatorOutcome(v);
    if (v[1] >= 1e-6) out.Fr_Hz = std::nan("");  // no resonance unless L is low
    out.Q = std::nan("");
    return out;
  };
  const WorstCase wc = worstCaseCorners(resonatorParameters(0.01, 0.02, 0.05), half_known);
  const auto& fr = wc.range[static_cast<std::size_t>(SpreadMetric::Fr)];
  EXPECT_NEAR(fr.min, 1.03 * 13.56e6 / std::sqrt(1.01 * 0.98), 1e-6);  // L low, C high
  EXPECT_TRUE(std::isnan(wc.range[static_cast<std::size_t>(SpreadMetric::Q)].min));
}

TEST(WorstCaseCorners, BadInputIsRefused) {
  auto parameters = resonatorParameters(0.01, 0.02, 0.05);
  parameters[2].tolerance = Tolerance::fraction(-0.05);
  try {
    worstCaseCorners(parameters, resonatorOutcome);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "\"R tolerance\" must not be negative");
  }
  EXPECT_THROW(worstCaseCorners({}, resonatorOutcome), std::invalid_argument);
  EXPECT_THROW(worstCaseCorners(resonatorParameters(0.01, 0.02, 0.05), resonatorOutcome, 21),
               std::invalid_argument);
}

}  // namespace
}  // namespace antenna::rf
