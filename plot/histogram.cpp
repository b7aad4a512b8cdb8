#include "plot/histogram.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace antenna::plot {

namespace {

constexpr std::size_t kMaxBins = 200;

// The smallest 1, 2 or 5 times a power of ten that is at least h.
double niceStepAtLeast(double h) {
  const double decade = std::pow(10.0, std::floor(std::log10(h)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * decade >= h * (1 - 1e-12)) return m * decade;
  return 10 * decade;
}

double nextNiceStep(double step) {
  return niceStepAtLeast(step * 1.0000001);
}

double quantileSorted(const std::vector<double>& sorted, double p) {
  const double position = (static_cast<double>(sorted.size()) - 1) * p / 100;
  const auto below = static_cast<std::size_t>(std::floor(position));
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  const double t = position - static_cast<double>(below);
  return sorted[below] + (sorted[above] - sorted[below]) * t;
}

}  // namespace

double percentile(std::vector<double> sample, double p) {
  std::erase_if(sample, [](double v) { return !std::isfinite(v); });
  if (sample.empty() || !(p >= 0 && p <= 100)) return std::numeric_limits<double>::quiet_NaN();
  std::sort(sample.begin(), sample.end());
  return quantileSorted(sample, p);
}

Bins histogramBins(const std::vector<double>& sample) {
  Bins bins;
  std::vector<double> sorted;
  sorted.reserve(sample.size());
  for (double v : sample) {
    if (std::isfinite(v))
      sorted.push_back(v);
    else
      ++bins.dropped;
  }
  if (sorted.empty()) return bins;
  std::sort(sorted.begin(), sorted.end());
  const double lo = sorted.front();
  const double hi = sorted.back();
  const double n = static_cast<double>(sorted.size());

  double rough = 0;
  const double iqr = quantileSorted(sorted, 75) - quantileSorted(sorted, 25);
  if (iqr > 0) {
    rough = 2 * iqr / std::cbrt(n);
  } else if (hi > lo) {
    rough = (hi - lo) / (std::ceil(std::log2(n)) + 1);
  } else {
    // No spread: one bin a tenth of the value wide (or 1 around zero).
    rough = lo != 0 ? std::abs(lo) / 10 : 1;
  }
  double width = niceStepAtLeast(rough);
  auto binCount = [&](double w) { return std::floor(hi / w) - std::floor(lo / w) + 1; };
  while (binCount(width) > static_cast<double>(kMaxBins)) width = nextNiceStep(width);
  if (hi == lo) {
    // Centre the single bin on the value rather than start it there.
    bins.first_edge = lo - width / 2;
    bins.width = width;
    bins.counts.assign(1, sorted.size());
    return bins;
  }
  bins.width = width;
  bins.first_edge = std::floor(lo / width) * width;
  const auto count = static_cast<std::size_t>(binCount(width));
  bins.counts.assign(count, 0);
  for (double v : sorted) {
    const double k = std::floor((v - bins.first_edge) / width);
    // Rounding may put the last value one bin too far or the first one below.
    const auto index = static_cast<std::size_t>(std::clamp(k, 0.0, static_cast<double>(count - 1)));
    ++bins.counts[index];
  }
  return bins;
}

}  // namespace antenna::plot
