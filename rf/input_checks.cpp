/*
 * Turns a user's number or series name that breaks a rule into one sentence, and a usable one into
 * an empty result. Each check returns at the first broken rule, so the order of its tests picks
 * the sentence the user sees. The numeric checks run checkFinite first, which keeps NaN and
 * infinity out of the comparisons and logarithms that follow. throwIfInvalid turns the same result
 * into an exception.
 */
#include "rf/input_checks.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace antenna::rf {
namespace {

std::string quoted(std::string_view text) {
  // A name is echoed, not trusted: long texts are cut so that one bad request
  // cannot make a long answer.
  constexpr std::size_t kLongest = 40;
  std::string out = "\"";
  out += text.substr(0, kLongest);
  if (text.size() > kLongest) out += "...";
  out += '"';
  return out;
}

// Whole numbers as integers (a trial count reads 1000000, not 1e+06), others
// as the shortest text that reads back as the same double.
std::string shortest(double value) {
  // Below 1e15 the cast to long long is exact and in range; 1e18 fails this test and is written as
  // 1e+18.
  if (value == std::floor(value) && std::abs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

// NaN has to be caught here: it compares false with every number, so a test such as value < 0
// would let it pass.
CheckResult checkFinite(std::string_view quantity, double value) {
  if (std::isnan(value)) return quoted(quantity) + " is not a number";
  if (std::isinf(value)) return quoted(quantity) + " must be finite";
  return std::nullopt;
}

}  // namespace

CheckResult checkPartValue(std::string_view quantity, double value_SI) {
  if (auto bad = checkFinite(quantity, value_SI)) return bad;
  if (value_SI == 0) return quoted(quantity) + " must not be zero";
  if (value_SI < 0) return quoted(quantity) + " must not be negative";
  return std::nullopt;
}

CheckResult checkNonNegativeValue(std::string_view quantity, double value_SI) {
  if (auto bad = checkFinite(quantity, value_SI)) return bad;
  if (value_SI < 0) return quoted(quantity) + " must not be negative";
  return std::nullopt;
}

CheckResult checkTolerance(std::string_view quantity, const Tolerance& tolerance,
                           double nominal_SI) {
  if (auto bad = checkFinite(quantity, tolerance.relative)) return bad;
  if (auto bad = checkFinite(quantity, tolerance.absolute_SI)) return bad;
  if (tolerance.relative < 0 || tolerance.absolute_SI < 0) {
    return quoted(quantity) + " must not be negative";
  }
  // Finite shares can still overflow to an infinite band, so the half-width gets its own test.
  const double half = tolerance.halfWidth(nominal_SI);
  if (!std::isfinite(half)) return quoted(quantity) + " must be finite";
  // A zero band is accepted before the nominal is looked at, so a zero nominal without tolerance
  // passes.
  if (half == 0) return std::nullopt;
  if (nominal_SI == 0) return quoted(quantity) + " must be zero on a value of zero";
  if (half >= std::abs(nominal_SI)) {
    return quoted(quantity) + " must be smaller than the value itself (it would reach zero)";
  }
  return std::nullopt;
}

CheckResult checkSeriesName(std::string_view quantity, std::string_view name) {
  if (eSeriesFromName(name)) return std::nullopt;
  return quoted(quantity) + " must be one of E3, E6, E12, E24, E48, E96 or E192, not " +
         quoted(name);
}

CheckResult checkValueRange(std::string_view quantity, ESeries series, double min_SI,
                            double max_SI) {
  for (const double end : {min_SI, max_SI}) {
    if (auto bad = checkFinite(quantity, end)) return bad;
  }
  // Together with the lower-above-upper test this makes both ends positive, which the division and
  // log10 need.
  if (!(min_SI >= kSmallestSearchValue_SI && max_SI <= kLargestSearchValue_SI)) {
    return quoted(quantity) + " must lie between " + shortest(kSmallestSearchValue_SI) + " and " +
           shortest(kLargestSearchValue_SI) + " (SI units)";
  }
  if (min_SI > max_SI) return quoted(quantity) + " must not have its lower end above its upper end";
  if (std::log10(max_SI / min_SI) > kMaxSearchDecades) {
    return quoted(quantity) + " must not span more than " + shortest(kMaxSearchDecades) +
           " decades";
  }
  // The same slack the search uses, so an end typed as 10 nF takes 10 nF.
  const double low = min_SI * (1 - 1e-12);
  const double high = max_SI * (1 + 1e-12);
  // One spare decade on each side covers rounding in log10 and values the slack lets in: 12 nF to
  // 22 nF tries decades -9 to -7.
  const auto first = static_cast<int>(std::floor(std::log10(min_SI))) - 1;
  const auto last = static_cast<int>(std::floor(std::log10(max_SI))) + 1;
  const auto size = static_cast<int>(eSeriesSignificands(series).size());
  for (int decade = first; decade <= last; ++decade) {
    for (int i = 0; i < size; ++i) {
      const double value = eSeriesValue(series, i, decade);
      if (value >= low && value <= high) return std::nullopt;
    }
  }
  // Reached when the range falls in a gap: 11 nF to 11.5 nF holds no E12 value, its neighbours
  // being 10 and 12 nF.
  return quoted(quantity) + " holds no " + std::string(eSeriesName(series)) + " value";
}

CheckResult checkTrials(std::string_view quantity, double trials) {
  if (auto bad = checkFinite(quantity, trials)) return bad;
  // Tested before the range, so 0.5 is refused as not whole, while 1e30 is whole and fails on the
  // upper limit.
  if (trials != std::floor(trials)) {
    return quoted(quantity) + " must be a whole number (got " + shortest(trials) + ")";
  }
  if (trials < 1) return quoted(quantity) + " must be at least 1 (got " + shortest(trials) + ")";
  if (trials > static_cast<double>(kMaxSpreadTrials)) {
    return quoted(quantity) + " must be at most " +
           shortest(static_cast<double>(kMaxSpreadTrials)) + " (got " + shortest(trials) + ")";
  }
  return std::nullopt;
}

void throwIfInvalid(const CheckResult& result) {
  if (result) throw std::invalid_argument(*result);
}

}  // namespace antenna::rf
