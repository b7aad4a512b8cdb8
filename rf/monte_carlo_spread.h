#pragma once
// A seeded Monte Carlo run over the parts' tolerances: each trial draws every
// parameter independently, calls the evaluator once and keeps its outcome; the
// answer is each metric's 1st, 50th and 99th percentile (percentile.h) and the
// yield, the share of trials inside the tuning window.
//
// Draws (portable_random.h), with t the tolerance's half-width:
//   uniform (default): nominal + t u, u uniform in (-1, 1);
//   normal: nominal + (t/3) z, z standard normal, cut at +-3 sigma by default
//     so a part never leaves its tolerance (what a maker's final test
//     ensures); uncut on request, where a draw at or below zero (possible past
//     3 sigma for a tolerance over a third of the value) is drawn again.
// Trial i takes the engine values from i * (number of parameters) on, one per
// parameter in their order (a parameter without tolerance takes its value
// too), so a seed gives the same parts on every platform, and changing one
// tolerance leaves the other parameters' draws alone. Only an uncut normal's
// rare redraw shifts the later trials.
// A seed is any 64-bit number; the same seed and options give the same
// outcomes bit for bit as far as the evaluator gives the same bits. Runs are
// capped at kMaxSpreadTrials.
//   5 parameters, 10 000 trials, seed 1: percentiles of Fr, Q, |Zin|, phase,
//   return loss and the yield; nothing is allocated per trial.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "rf/spread_outcome.h"

namespace antenna::rf {

enum class SpreadDistribution { Uniform, Normal };

struct MonteCarloOptions {
  std::int64_t trials = 10'000;
  std::uint64_t seed = 1;
  SpreadDistribution distribution = SpreadDistribution::Uniform;
  bool cut_normal_at_3_sigma = true;
  bool keep_outcomes = false;  // return every trial's outcome (for a scatter plot)
};

// Over the trials where the metric is finite; all NaN when there is none.
struct MetricPercentiles {
  double p1 = 0;
  double p50 = 0;
  double p99 = 0;
  double min = 0;
  double max = 0;
  std::int64_t finite_trials = 0;
};

struct MonteCarloSpread {
  std::array<MetricPercentiles, kSpreadMetricCount> metrics;  // indexed by SpreadMetric
  std::int64_t trials = 0;
  std::int64_t in_window = 0;
  double yield = 0;                     // in_window / trials
  std::vector<SpreadOutcome> outcomes;  // in trial order, when keep_outcomes
};

// Throws std::invalid_argument for parameters checkSpreadParameters rejects or
// a trial count checkTrials rejects.
MonteCarloSpread monteCarloSpread(std::span<const SpreadParameter> parameters,
                                  const SpreadEvaluator& outcome,
                                  const MonteCarloOptions& options = {});

}  // namespace antenna::rf
