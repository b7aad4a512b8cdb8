/*
 * Draws a set of part values per trial, has the evaluator judge it, and reduces the outcomes to
 * percentiles and a yield. One generator serves the whole run, so the order of trials and of
 * parameters decides which value each part gets. All outcomes are kept until the end because a
 * percentile needs the metric's full column.
 */
#include "rf/monte_carlo_spread.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rf/percentile.h"
#include "rf/portable_random.h"

namespace antenna::rf {
namespace {

struct Drawn {
  double nominal;
  double half;  // tolerance half-width; 0: fixed
};

double draw(const Drawn& p, PortableRandom& random, const MonteCarloOptions& options) {
  // Each branch takes one engine value before looking at the tolerance, so a
  // fixed parameter keeps the others' draws where they were.
  if (options.distribution == SpreadDistribution::Uniform) {
    const double u = 2 * random.uniform() - 1;  // exact, in (-1, 1)
    // For nominal 100 and half 5, u = -0.4 gives 98.
    return p.half == 0 ? p.nominal : p.nominal + p.half * u;
  }
  if (options.cut_normal_at_3_sigma) {
    const double z = random.normalWithin3Sigma();
    return p.half == 0 ? p.nominal : p.nominal + (p.half / 3) * z;
  }
  const double z = random.normal();
  // With half 0 each redraw would repeat the nominal, and the loop below would never end for one
  // at or below zero.
  if (p.half == 0) return p.nominal;
  // A tolerance is checked to stay above zero, so the nominal is positive
  // here and a redraw comes within a few tries.
  double value = p.nominal + (p.half / 3) * z;
  while (!(value > 0)) value = p.nominal + (p.half / 3) * random.normal();
  return value;
}

}  // namespace

MonteCarloSpread monteCarloSpread(std::span<const SpreadParameter> parameters,
                                  const SpreadEvaluator& outcome,
                                  const MonteCarloOptions& options) {
  // Both checks run before the trial count sizes a vector and divides the yield.
  throwIfInvalid(checkSpreadParameters(parameters));
  throwIfInvalid(checkTrials("trials", static_cast<double>(options.trials)));
  std::vector<Drawn> drawn;
  drawn.reserve(parameters.size());
  for (const SpreadParameter& p : parameters) {
    drawn.push_back({p.nominal_SI, p.tolerance.halfWidth(p.nominal_SI)});
  }
  const auto trials = static_cast<std::size_t>(options.trials);

  MonteCarloSpread result;
  result.trials = options.trials;
  std::vector<SpreadOutcome> outcomes(trials);
  std::vector<double> values(parameters.size());
  PortableRandom random(options.seed);
  for (SpreadOutcome& trial : outcomes) {
    // Reordering the parameters changes the result for the same seed.
    for (std::size_t i = 0; i < drawn.size(); ++i) values[i] = draw(drawn[i], random, options);
    trial = outcome(values);
    if (trial.in_window) ++result.in_window;
  }
  result.yield = static_cast<double>(result.in_window) / static_cast<double>(trials);

  std::vector<double> column;
  column.reserve(trials);
  for (std::size_t m = 0; m < kSpreadMetricCount; ++m) {
    column.clear();
    for (const SpreadOutcome& trial : outcomes) {
      const double value = spreadMetric(trial, kAllSpreadMetrics[m]);
      // NaN would break the ordering that minmax_element needs. A trial is dropped for this metric
      // alone: it still counts in the others and in the yield, so finite_trials can differ between
      // metrics.
      if (std::isfinite(value)) column.push_back(value);
    }
    MetricPercentiles& stats = result.metrics[m];
    stats.finite_trials = static_cast<std::int64_t>(column.size());
    if (column.empty()) {
      constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
      // The last member is finite_trials, which stays 0.
      stats = {kNaN, kNaN, kNaN, kNaN, kNaN, 0};
      continue;
    }
    const auto [lowest, highest] = std::minmax_element(column.begin(), column.end());
    stats.min = *lowest;
    stats.max = *highest;
    constexpr std::array<double, 3> kPoints = {0.01, 0.50, 0.99};
    std::array<double, 3> at{};
    percentiles(column, kPoints, at);
    stats.p1 = at[0];
    stats.p50 = at[1];
    stats.p99 = at[2];
  }
  // Moved only now, since the metric loop above still reads the outcomes.
  if (options.keep_outcomes) result.outcomes = std::move(outcomes);
  return result;
}

}  // namespace antenna::rf
