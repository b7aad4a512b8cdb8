/*
 * Finds the range each metric takes with the parameters at the ends of their tolerances, and
 * counts the corners that fall in the window. worstCaseCorners evaluates the nominal point, then
 * either every corner or, above the limit, a subset picked from one-at-a-time trials. A corner is
 * a bit mask over the varying parameters, and Envelope folds each outcome into the shared
 * WorstCase.
 */
#include "rf/worst_case_corners.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace antenna::rf {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Writes straight into the caller's WorstCase, which must outlive it. Each outcome goes through
// add once, so that evaluations equals the number of evaluator calls.
class Envelope {
 public:
  explicit Envelope(WorstCase& result) : result_(result) {
    for (MetricRange& r : result_.range) r = {kNaN, kNaN};
  }

  void add(const SpreadOutcome& outcome) {
    ++result_.evaluations;
    for (std::size_t m = 0; m < kSpreadMetricCount; ++m) {
      const double value = spreadMetric(outcome, kAllSpreadMetrics[m]);
      // A NaN let through would fail both comparisons below and overwrite the bounds.
      if (!std::isfinite(value)) continue;
      MetricRange& r = result_.range[m];
      // A NaN bound compares false either way, so the first value takes both.
      if (!(value >= r.min)) r.min = value;
      if (!(value <= r.max)) r.max = value;
    }
  }
  void addCorner(const SpreadOutcome& outcome) {
    add(outcome);
    ++result_.corners;
    if (outcome.in_window) ++result_.corners_in_window;
  }

 private:
  WorstCase& result_;
};

}  // namespace

WorstCase worstCaseCorners(std::span<const SpreadParameter> parameters,
                           const SpreadEvaluator& outcome, int max_exhaustive_parameters) {
  throwIfInvalid(checkSpreadParameters(parameters));
  if (max_exhaustive_parameters < 0 || max_exhaustive_parameters > kMaxExhaustiveCornerParameters) {
    throw std::invalid_argument("the limit for trying every corner must be between 0 and " +
                                std::to_string(kMaxExhaustiveCornerParameters));
  }
  std::vector<double> nominal(parameters.size());
  std::vector<double> low, high;
  std::vector<std::size_t> varying;  // indices of the parameters with a tolerance
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const SpreadParameter& p = parameters[i];
    nominal[i] = p.nominal_SI;
    const double half = p.tolerance.halfWidth(p.nominal_SI);
    // low, high and varying share one index; a parameter without tolerance enters none of them and
    // stays at its nominal value.
    if (half > 0) {
      varying.push_back(i);
      low.push_back(p.nominal_SI - half);
      high.push_back(p.nominal_SI + half);
    }
  }
  const std::size_t k = varying.size();

  WorstCase result;
  Envelope envelope(result);
  std::vector<double> values = nominal;
  result.nominal = outcome(values);
  envelope.add(result.nominal);
  if (k == 0) {
    // The nominal point is the one corner there is.
    ++result.corners;
    if (result.nominal.in_window) ++result.corners_in_window;
    return result;
  }

  // Bit j of a corner puts varying parameter j at its high end.
  const auto evaluateCorner = [&](std::uint64_t corner) {
    // Each varying entry is rewritten, so nothing of the previous corner remains. Corner 5, binary
    // 101, sets varying parameters 0 and 2 high and the others low.
    for (std::size_t j = 0; j < k; ++j) {
      values[varying[j]] = (corner >> j) & 1 ? high[j] : low[j];
    }
    envelope.addCorner(outcome(values));
  };

  if (k <= static_cast<std::size_t>(max_exhaustive_parameters)) {
    for (std::uint64_t corner = 0; corner < (std::uint64_t{1} << k); ++corner) {
      evaluateCorner(corner);
    }
    return result;
  }

  result.exhaustive = false;
  // up[m] has bit j set when raising parameter j alone raised metric m (or
  // left it unchanged or undefined: then either end will do).
  std::array<std::uint64_t, kSpreadMetricCount> up{};
  for (std::size_t j = 0; j < k; ++j) {
    values[varying[j]] = low[j];
    const SpreadOutcome at_low = outcome(values);
    values[varying[j]] = high[j];
    const SpreadOutcome at_high = outcome(values);
    // Back to nominal before the next parameter, or its trial would no longer change one parameter
    // alone.
    values[varying[j]] = nominal[varying[j]];
    // These go through add, not addCorner: they count as evaluations but not as corners.
    envelope.add(at_low);
    envelope.add(at_high);
    for (std::size_t m = 0; m < kSpreadMetricCount; ++m) {
      const SpreadMetric metric = kAllSpreadMetrics[m];
      if (!(spreadMetric(at_high, metric) < spreadMetric(at_low, metric))) {
        up[m] |= std::uint64_t{1} << j;
      }
    }
  }
  static_assert(kMaxSpreadParameters < 64, "a corner is a 64-bit mask");
  const std::uint64_t all = (std::uint64_t{1} << k) - 1;
  std::vector<std::uint64_t> corners = {0, all};
  for (const std::uint64_t mask : up) {
    corners.push_back(mask);
    // The opposite corner: with k = 3, all is 111 and a mask of 101 gives 010.
    corners.push_back(all & ~mask);
  }
  // Metrics can share a mask, and a repeat would be counted twice in corners and
  // corners_in_window.
  std::sort(corners.begin(), corners.end());
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  for (const std::uint64_t corner : corners) evaluateCorner(corner);
  return result;
}

}  // namespace antenna::rf
