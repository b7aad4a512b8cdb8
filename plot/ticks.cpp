#include "plot/ticks.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace antenna::plot {

namespace {

// A step m * 10^e with m in {1, 2, 5}, kept apart so that multiples of it are
// computed with one rounding.
struct Step {
  int m = 1;
  int e = 0;
  double value() const { return e >= 0 ? m * std::pow(10.0, e) : m / std::pow(10.0, -e); }
  double times(double k) const {
    return e >= 0 ? k * m * std::pow(10.0, e) : k * m / std::pow(10.0, -e);
  }
  Step next() const {
    if (m == 1) return {2, e};
    if (m == 2) return {5, e};
    return {1, e + 1};
  }
  int decimals() const { return std::clamp(-e, 0, 17); }
};

// A tick may sit this fraction of a step outside the range and still count,
// so that rounding in lo/step or hi/step never loses an end tick.
constexpr double kSlack = 1e-9;
// More ticks than any axis can print; a caller asking for more gets these.
constexpr int kMaxTicks = 1000;

// An empty or vanishing range gets room around its value.
bool widenIfEmpty(double& lo, double& hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
  if (lo > hi) std::swap(lo, hi);
  const double magnitude = std::max(std::abs(lo), std::abs(hi));
  if (hi - lo <= magnitude * 1e-12) {
    const double half = magnitude > 0 ? magnitude * 0.1 : 1.0;
    lo -= half;
    hi += half;
  }
  return std::isfinite(hi - lo);
}

Step firstStep(double span, int maxCount, double minStep) {
  const double rough = std::max(span / maxCount, minStep);
  // One decade below the rough step; the search walks up from there.
  return {1, static_cast<int>(std::floor(std::log10(rough))) - 1};
}

Ticks ticksFrom(Step s, double kFirst, double kLast) {
  Ticks t;
  t.step = s.value();
  t.decimals = s.decimals();
  for (double k = kFirst; k <= kLast; ++k) t.values.push_back(s.times(k));
  return t;
}

}  // namespace

Ticks niceTicks(double lo, double hi, int maxCount, double minStep) {
  if (!widenIfEmpty(lo, hi)) return {};
  maxCount = std::clamp(maxCount, 2, kMaxTicks);
  Step s = firstStep(hi - lo, maxCount, minStep);
  for (int guard = 0; guard < 64; ++guard, s = s.next()) {
    const double step = s.value();
    if (step < minStep) continue;
    const double kFirst = std::ceil(lo / step - kSlack);
    const double kLast = std::floor(hi / step + kSlack);
    if (kLast - kFirst + 1 <= maxCount) return ticksFrom(s, kFirst, kLast);
  }
  return {};
}

Scale niceScale(double lo, double hi, int maxCount, double minStep) {
  if (!widenIfEmpty(lo, hi)) return {};
  maxCount = std::clamp(maxCount, 2, kMaxTicks);
  Step s = firstStep(hi - lo, maxCount, minStep);
  for (int guard = 0; guard < 64; ++guard, s = s.next()) {
    const double step = s.value();
    if (step < minStep) continue;
    const double kFirst = std::floor(lo / step + kSlack);
    const double kLast = std::ceil(hi / step - kSlack);
    if (kLast - kFirst + 1 <= maxCount) {
      Scale scale;
      scale.ticks = ticksFrom(s, kFirst, kLast);
      scale.lo = scale.ticks.values.front();
      scale.hi = scale.ticks.values.back();
      return scale;
    }
  }
  return {};
}

std::string formatTick(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::fixed, std::clamp(decimals, 0, 17));
  if (error != std::errc()) return {};
  std::string text(buffer, end);
  if (text.front() == '-') {
    const bool zero = text.find_first_not_of("-0.") == std::string::npos;
    text.erase(0, 1);
    if (!zero) text.insert(0, "\u2212");
  }
  return text;
}

}  // namespace antenna::plot
