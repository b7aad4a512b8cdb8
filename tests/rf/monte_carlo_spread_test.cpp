/*
 * Checks the Monte Carlo spread against results known by other means: zero tolerances, the exact
 * percentiles of a uniform part, worst-case corners and repeated seeds. A run draws one value per
 * parameter for each trial, hands them to an evaluator in parameter order, and condenses the
 * outcomes into percentiles per metric and a yield. Recorder sits between the run and the
 * fixture's resonator to keep the drawn values, so the draws can be checked apart from the
 * statistics. Fixed seeds keep the statistical limits from failing at random.
 */
#include "rf/monte_carlo_spread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "rf/worst_case_corners.h"
#include "spread_fixture.h"

namespace antenna::rf {
namespace {

using testing::resonatorOutcome;
using testing::resonatorParameters;

// The enum's value is the index into metrics. The reference points into mc, which must outlive it.
const MetricPercentiles& stats(const MonteCarloSpread& mc, SpreadMetric metric) {
  return mc.metrics[static_cast<std::size_t>(metric)];
}

// Every value each trial was given, parameter by parameter.
struct Recorder {
  std::vector<std::vector<double>> values;
  // The returned evaluator holds a pointer to this Recorder, which must stay alive and in place
  // during the run. It appends without a lock, so trial order in values is the order of the calls,
  // made one at a time.
  SpreadEvaluator evaluator() {
    return [this](std::span<const double> v) {
      // A span owns nothing, so the values are copied out before the call returns.
      values.emplace_back(v.begin(), v.end());
      return resonatorOutcome(v);
    };
  }
};

// Sets the fields these tests vary; keep_outcomes stays at its default, and a test that reads
// outcomes must switch it on itself.
MonteCarloOptions options(SpreadDistribution distribution, bool cut = true,
                          std::int64_t trials = 10'000, std::uint64_t seed = 1) {
  MonteCarloOptions o;
  o.trials = trials;
  o.seed = seed;
  o.distribution = distribution;
  o.cut_normal_at_3_sigma = cut;
  return o;
}

TEST(MonteCarloSpread, ZeroTolerancesGiveZeroWidth) {
  const auto parameters = resonatorParameters(0, 0, 0);
  // The nominal outcome comes from calling the evaluator directly, without the sampler.
  const SpreadOutcome nominal = resonatorOutcome(std::vector<double>{
      parameters[0].nominal_SI, parameters[1].nominal_SI, parameters[2].nominal_SI});
  for (const auto distribution : {SpreadDistribution::Uniform, SpreadDistribution::Normal}) {
    for (const bool cut : {true, false}) {
      const MonteCarloSpread mc =
          monteCarloSpread(parameters, resonatorOutcome, options(distribution, cut, 1000));
      for (const SpreadMetric metric : kAllSpreadMetrics) {
        const MetricPercentiles& s = stats(mc, metric);
        const double value = spreadMetric(nominal, metric);
        for (const double p : {s.min, s.p1, s.p50, s.p99, s.max}) {
          // Equality is exact: a zero tolerance must return the nominal itself, with no rounding
          // left from scaling a draw.
          EXPECT_EQ(p, value) << spreadMetricKey(metric);
        }
        EXPECT_EQ(s.finite_trials, 1000);
      }
      EXPECT_EQ(mc.yield, 1.0);  // the nominal resonator is in its window
    }
  }
}

TEST(MonteCarloSpread, TheSameSeedGivesTheSameRunAndAnotherSeedOtherParts) {
  const auto parameters = resonatorParameters(0.01, 0.02, 0.05);
  for (const auto distribution : {SpreadDistribution::Uniform, SpreadDistribution::Normal}) {
    Recorder first, again, other;
    auto o = options(distribution, true, 2000, 12345);
    // The per-trial outcomes are read below, so the run has to keep them.
    o.keep_outcomes = true;
    const MonteCarloSpread a = monteCarloSpread(parameters, first.evaluator(), o);
    const MonteCarloSpread b = monteCarloSpread(parameters, again.evaluator(), o);
    o.seed = 12346;
    const MonteCarloSpread c = monteCarloSpread(parameters, other.evaluator(), o);
    EXPECT_EQ(first.values, again.values);
    for (std::size_t m = 0; m < kSpreadMetricCount; ++m) {
      EXPECT_EQ(a.metrics[m].p1, b.metrics[m].p1);
      EXPECT_EQ(a.metrics[m].p50, b.metrics[m].p50);
      EXPECT_EQ(a.metrics[m].p99, b.metrics[m].p99);
    }
    EXPECT_EQ(a.in_window, b.in_window);
    // Stops the test here on a wrong size, since back() on an empty vector is undefined.
    ASSERT_EQ(a.outcomes.size(), 2000u);
    EXPECT_EQ(a.outcomes.back().Fr_Hz, b.outcomes.back().Fr_Hz);
    // Not one trial of the other seed repeats a trial of the first.
    for (std::size_t t = 0; t < first.values.size(); ++t) {
      // Trial t is compared with trial t; the vectors differ as soon as one parameter does.
      EXPECT_NE(first.values[t], other.values[t]) << t;
    }
  }
}

// The uniform draw and the normal cut at 3 sigma never leave the tolerance;
// an uncut normal does (3 sigma is passed by 0.27 % of draws) but never
// reaches zero, even with a tolerance of 90 % (sigma 30 %).
TEST(MonteCarloSpread, DrawsStayWhereTheirDistributionSays) {
  // The 90 % tolerance puts zero only 3.33 sigma below the nominal. A plain normal would pass it
  // in about 0.04 % of draws, some 9 of 20 000, so the check for positive values has something to
  // catch.
  const struct {
    const char* what;
    SpreadDistribution distribution;
    bool cut;
    double R_tol;
    bool some_outside;
  } cases[] = {
      {"uniform", SpreadDistribution::Uniform, true, 0.05, false},
      {"normal cut at 3 sigma", SpreadDistribution::Normal, true, 0.05, false},
      {"normal uncut", SpreadDistribution::Normal, false, 0.90, true},
  };
  for (const auto& c : cases) {
    const auto parameters = resonatorParameters(0.01, 0.02, c.R_tol);
    Recorder recorder;
    monteCarloSpread(parameters, recorder.evaluator(), options(c.distribution, c.cut, 20'000));
    ASSERT_EQ(recorder.values.size(), 20'000u);
    int outside = 0;
    for (const auto& trial : recorder.values) {
      for (std::size_t i = 0; i < parameters.size(); ++i) {
        const SpreadParameter& p = parameters[i];
        const double half = p.tolerance.halfWidth(p.nominal_SI);
        ASSERT_GT(trial[i], 0) << c.what;
        // A value exactly on the edge counts as inside. The count runs over all parameters
        // together.
        if (trial[i] < p.nominal_SI - half || trial[i] > p.nominal_SI + half) ++outside;
      }
    }
    EXPECT_EQ(outside > 0, c.some_outside) << c.what << ": " << outside;
  }
}

// Uniform within +-5 %: the 1st and 99th percentiles of the value itself lie
// at -4.9 % and +4.9 %, the median at the nominal.
TEST(MonteCarloSpread, PercentilesOfAUniformPart) {
  const std::vector<SpreadParameter> parameters = {{"R", 40, Tolerance::fraction(0.05)}};
  const auto identity = [](std::span<const double> v) {
    SpreadOutcome out;
    out.Zin_abs_ohm = v[0];
    // The window is made to be "below the nominal", which turns the yield into an estimate of a
    // known probability, one half.
    out.in_window = v[0] < 40;
    return out;
  };
  const MonteCarloSpread mc = monteCarloSpread(
      parameters, identity, options(SpreadDistribution::Uniform, true, 100'000, 7));
  const MetricPercentiles& s = stats(mc, SpreadMetric::ZinAbs);
  // The part spans 38 to 42, so the 1st percentile is 38 + 0.01 * 4 = 38.04, which is 40 * 0.951.
  EXPECT_NEAR(s.p1, 40 * (1 - 0.049), 0.01);
  // The median scatters more than the outer percentiles: its standard error is 4 * 0.5 / sqrt(100
  // 000) = 0.0063 against about 0.0013, hence the wider tolerance.
  EXPECT_NEAR(s.p50, 40, 0.02);
  EXPECT_NEAR(s.p99, 40 * (1 + 0.049), 0.01);
  EXPECT_GE(s.min, 38);
  EXPECT_LE(s.max, 42);
  // below the nominal half the time: 3.2 standard errors of 100 000 trials
  EXPECT_NEAR(mc.yield, 0.5, 3.2 * 0.5 / std::sqrt(100'000.0));
}

TEST(MonteCarloSpread, CornersContainTheRangeOfAMonotoneOutcome) {
  const auto parameters = resonatorParameters(0.01, 0.02, 0.05);
  // The corners depend on the tolerances alone, so one result serves both distributions.
  const WorstCase wc = worstCaseCorners(parameters, resonatorOutcome);
  for (const auto distribution : {SpreadDistribution::Uniform, SpreadDistribution::Normal}) {
    // The normal must be cut here: an uncut draw can pass the tolerance, and its outcome could
    // then lie beyond the corners.
    const MonteCarloSpread mc =
        monteCarloSpread(parameters, resonatorOutcome, options(distribution, true, 20'000));
    for (const SpreadMetric metric : kAllSpreadMetrics) {
      const auto& corner = wc.range[static_cast<std::size_t>(metric)];
      const MetricPercentiles& s = stats(mc, metric);
      EXPECT_LE(corner.min, s.min) << spreadMetricKey(metric);
      EXPECT_GE(corner.max, s.max) << spreadMetricKey(metric);
      EXPECT_EQ(s.finite_trials, 20'000);
    }
    // Some corners and some trials fall outside the window, most trials not.
    EXPECT_GT(mc.yield, 0.5);
    EXPECT_LT(mc.yield, 1.0);
    EXPECT_LT(wc.corners_in_window, wc.corners);
  }
}

// Trial i takes its values from engine output i * (number of parameters) on,
// whatever the tolerances: fixing one part leaves the others' draws alone,
// and a uniform and a normal run from one seed move each part the same way.
TEST(MonteCarloSpread, EachParameterKeepsItsPlaceInTheStream) {
  // With three parameters trial 2 starts at output 6. If a fixed part skipped its draw, trial 2
  // would start at 4 and the other parts' values would change.
  Recorder all, fixed_c, normal;
  monteCarloSpread(resonatorParameters(0.01, 0.02, 0.05), all.evaluator(),
                   options(SpreadDistribution::Uniform, true, 500));
  monteCarloSpread(resonatorParameters(0, 0.02, 0.05), fixed_c.evaluator(),
                   options(SpreadDistribution::Uniform, true, 500));
  monteCarloSpread(resonatorParameters(0.01, 0.02, 0.05), normal.evaluator(),
                   options(SpreadDistribution::Normal, true, 500));
  const auto nominal = resonatorParameters(0, 0, 0);
  for (std::size_t t = 0; t < 500; ++t) {
    EXPECT_EQ(fixed_c.values[t][0], nominal[0].nominal_SI);
    EXPECT_EQ(fixed_c.values[t][1], all.values[t][1]);
    EXPECT_EQ(fixed_c.values[t][2], all.values[t][2]);
    for (std::size_t i = 0; i < 3; ++i) {
      // The two distributions give different values from one draw, so only the side of the nominal
      // is compared.
      EXPECT_EQ(all.values[t][i] > nominal[i].nominal_SI,
                normal.values[t][i] > nominal[i].nominal_SI);
    }
  }
}

TEST(MonteCarloSpread, MetricsTheEvaluatorCannotGiveAreCountedAndLeftOut) {
  const auto sometimes = [](std::span<const double> v) {
    SpreadOutcome out = resonatorOutcome(v);
    // L is above 1 uH in about half the trials, so Fr is missing there while the rest of the
    // outcome stays usable.
    if (v[1] > 1e-6) out.Fr_Hz = std::nan("");
    out.Q = INFINITY;
    return out;
  };
  const MonteCarloSpread mc = monteCarloSpread(resonatorParameters(0.01, 0.02, 0.05), sometimes,
                                               options(SpreadDistribution::Uniform, true, 4000));
  const MetricPercentiles& fr = stats(mc, SpreadMetric::Fr);
  // About 2000 of 4000 trials are expected with a standard error near 32, so these limits leave
  // some 6 standard errors on each side.
  EXPECT_GT(fr.finite_trials, 1800);
  EXPECT_LT(fr.finite_trials, 2200);
  // With L at most 1 uH and C at most 1 % high, Fr stays above its nominal over sqrt(1.01), about
  // 13.90 MHz.
  EXPECT_GT(fr.min, 1.03 * 13.56e6 / std::sqrt(1.01));  // only trials with L below 1 uH
  const MetricPercentiles& q = stats(mc, SpreadMetric::Q);
  // Infinity counts as missing just as NaN does. With no finite trial left the percentiles are NaN
  // rather than zero.
  EXPECT_EQ(q.finite_trials, 0);
  EXPECT_TRUE(std::isnan(q.p50));
}

TEST(MonteCarloSpread, BadInputIsRefusedWithItsRule) {
  const auto parameters = resonatorParameters(0.01, 0.02, 0.05);
  // The two cases lie one step outside the allowed range of 1 to 1 000 000 trials.
  const struct {
    std::int64_t trials;
    const char* message;
  } cases[] = {
      {0, "\"trials\" must be at least 1 (got 0)"},
      {1'000'001, "\"trials\" must be at most 1000000 (got 1000001)"},
  };
  for (const auto& c : cases) {
    try {
      monteCarloSpread(parameters, resonatorOutcome,
                       options(SpreadDistribution::Uniform, true, c.trials));
      // Reached only when nothing was thrown. The try block is used because the message is
      // compared as well as the type.
      ADD_FAILURE() << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  auto negative = parameters;
  negative[1].nominal_SI = -1e-6;
  EXPECT_THROW(monteCarloSpread(negative, resonatorOutcome), std::invalid_argument);
  // What the evaluator throws reaches the caller.
  const auto failing = [](std::span<const double>) -> SpreadOutcome {
    throw std::runtime_error("network");
  };
  EXPECT_THROW(monteCarloSpread(parameters, failing), std::runtime_error);
}

}  // namespace
}  // namespace antenna::rf
