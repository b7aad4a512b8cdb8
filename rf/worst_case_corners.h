#pragma once
// Worst-case corners: every parameter at the low or the high end of its
// tolerance. With k parameters that vary (a zero tolerance does not count),
// all 2^k corners are tried when k is at most the limit (10 by default, 1024
// evaluations); above it, a subset chosen by the outcome's own slopes:
//   - each parameter alone at its low and its high end, the others nominal
//     (2k evaluations), which gives each metric's direction in each parameter;
//   - the all-low and the all-high corner;
//   - for each metric the corner that pushes it up (every parameter at the end
//     that raised the metric alone) and the one that pushes it down.
// That subset finds the true extremes of any metric that is monotone in each
// parameter (as Fr, |Zin| and the phase are over a few percent of tolerance),
// for 2k + 12 evaluations instead of 2^k. The ranges take in every evaluation,
// the nominal point included; the window count takes the corners only.
//   C1, C2, Rext, L, R at +-1, 1, 1, 2, 10 %: 32 corners, Fr between the
//   corner with C1, C2, L all high and the one with all three low.
#include <array>
#include <cstdint>
#include <span>

#include "rf/spread_outcome.h"

namespace antenna::rf {

struct MetricRange {
  double min = 0;  // NaN when no evaluation gave the metric
  double max = 0;
};

struct WorstCase {
  SpreadOutcome nominal;
  std::array<MetricRange, kSpreadMetricCount> range;  // indexed by SpreadMetric
  bool exhaustive = true;                             // all 2^k corners were tried
  std::int64_t evaluations = 0;  // calls of the evaluator, the nominal one included
  std::int64_t corners = 0;      // distinct corners among them
  std::int64_t corners_in_window = 0;
};

inline constexpr int kDefaultExhaustiveCornerParameters = 10;

// Throws std::invalid_argument for parameters checkSpreadParameters rejects or
// a limit outside 0 ... kMaxExhaustiveCornerParameters.
WorstCase worstCaseCorners(std::span<const SpreadParameter> parameters,
                           const SpreadEvaluator& outcome,
                           int max_exhaustive_parameters = kDefaultExhaustiveCornerParameters);

}  // namespace antenna::rf
