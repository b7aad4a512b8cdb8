/*
 * Builds a sorted table of series values, then picks from it the single value or parallel pair
 * closest to a target. Both searches rely on the ascending order, as they look up a position by
 * bisection and compare only the neighbours there.
 */
#include "rf/standard_value_choice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rf/input_checks.h"

namespace antenna::rf {
namespace {

// Relative errors closer than this are one error computed two ways.
constexpr double kTie = 1e-12;

}  // namespace

ValueRange defaultValueRange(PartKind kind) {
  return kind == PartKind::Capacitor ? ValueRange{0.1e-12, 10e-9} : ValueRange{0.1, 1e6};
}

SeriesValues::SeriesValues(ESeries series, ValueRange range) : series_(series) {
  throwIfInvalid(checkValueRange("value range", series, range.min_SI, range.max_SI));
  // The slight widening keeps a series value that sits on a range limit from being lost to
  // rounding.
  const double low = range.min_SI * (1 - 1e-12);
  const double high = range.max_SI * (1 + 1e-12);
  // A spare decade on each side covers rounding in log10; the limits below discard what falls
  // outside.
  const auto first = static_cast<int>(std::floor(std::log10(range.min_SI))) - 1;
  const auto last = static_cast<int>(std::floor(std::log10(range.max_SI))) + 1;
  const auto size = static_cast<int>(eSeriesSignificands(series).size());
  for (int decade = first; decade <= last; ++decade) {
    for (int i = 0; i < size; ++i) {
      const double value = eSeriesValue(series, i, decade);
      if (value >= low && value <= high) values_.push_back(value);
    }
  }
}

double parallelValue(PartKind kind, double first_SI, double second_SI) {
  return kind == PartKind::Capacitor ? first_SI + second_SI
                                     : first_SI * second_SI / (first_SI + second_SI);
}

StandardChoice chooseStandardValue(PartKind kind, double target_SI, const SeriesValues& values,
                                   bool pairs) {
  throwIfInvalid(checkPartValue("target value", target_SI));
  const std::span<const double> v = values.values();
  const auto errorOf = [target_SI](double value) { return (value - target_SI) / target_SI; };

  StandardChoice choice;
  choice.target_SI = target_SI;
  {
    const auto above =
        static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), target_SI) - v.begin());
    // Below the table only the first value is tried, above it only the last.
    const std::size_t from = above == 0 ? 0 : above - 1;
    const std::size_t to = std::min(above, v.size() - 1);
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t j = from; j <= to; ++j) {
      const double error = errorOf(v[j]);
      // The lower neighbour is tried first and must be clearly beaten: for a target of 1.1 between
      // 1.0 and 1.2, 1.0 stays.
      if (std::abs(error) < best - kTie) {
        best = std::abs(error);
        choice.single_SI = v[j];
        choice.single_error_rel = error;
      }
    }
  }
  if (!pairs) return choice;

  PairChoice best{0, 0, 0, std::numeric_limits<double>::infinity()};
  const auto consider = [&](double a, double b) {
    const double value = parallelValue(kind, a, b);
    const double error = errorOf(value);
    const double first = std::max(a, b);
    const double gain = std::abs(best.error_rel) - std::abs(error);
    // On a tie the smaller larger part decides: for 40 pF, 20 + 20 replaces 30 + 10.
    if (gain > kTie || (gain >= -kTie && first < best.first_SI)) {
      best = {first, std::min(a, b), value, error};
    }
  };
  for (const double a : v) {
    // The value the other part would need for an exact pair; the best real
    // part is one of the two series values around it (the pair's value grows
    // with the part), or the end of the range when it lies outside.
    double needed;
    if (kind == PartKind::Capacitor) {
      // Negative once a exceeds the target, which leaves the smallest value as partner.
      needed = target_SI - a;
    } else {
      // A parallel pair lies below both resistors, so a part at or below the target gets the
      // largest partner. For 1.2373 Ohm and a = 1.3, about 25.7 is needed, so 24 and 27 are tried.
      needed =
          a > target_SI ? a * target_SI / (a - target_SI) : std::numeric_limits<double>::infinity();
    }
    const auto above =
        static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), needed) - v.begin());
    if (above > 0) consider(a, v[above - 1]);
    if (above < v.size()) consider(a, v[above]);
  }
  choice.pair = best;
  return choice;
}

}  // namespace antenna::rf
