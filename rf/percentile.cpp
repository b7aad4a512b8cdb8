/*
 * Finds percentiles without sorting the whole sample. One pass counts the values into bins,
 * running sums turn the counts into each bin's first rank, and a second pass copies out just the
 * bins that hold a wanted rank. Selection inside those bins gives the order statistics to
 * interpolate between. Both passes must use the same bin function, or the copied values would not
 * fit the space counted for them.
 */
#include "rf/percentile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace antenna::rf {
namespace {

constexpr std::size_t kMostPercentiles = 8;
constexpr std::size_t kBins = 2048;

// Needs n of at least 1, since n - 1 would wrap around at 0; the empty sample returns before this
// is called.
double position(std::size_t n, double p) {
  return static_cast<double>(n - 1) * std::clamp(p, 0.0, 1.0);
}

}  // namespace

void percentiles(std::span<const double> values, std::span<const double> p, std::span<double> out) {
  if (p.size() > kMostPercentiles || out.size() < p.size()) {
    throw std::invalid_argument("percentiles: at most 8, and room for each");
  }
  const std::size_t n = values.size();
  if (n == 0) {
    std::fill_n(out.begin(), p.size(), std::numeric_limits<double>::quiet_NaN());
    return;
  }
  const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
  const double low = *lowest;
  const double high = *highest;
  // Also keeps the bin scale below from dividing by zero.
  if (low == high) {
    std::fill_n(out.begin(), p.size(), low);
    return;
  }

  // The ranks the interpolation reads: floor(h) and the one after it.
  std::array<std::size_t, 2 * kMostPercentiles> ranks{};
  std::size_t rank_count = 0;
  for (const double q : p) {
    const auto below = static_cast<std::size_t>(std::floor(position(n, q)));
    ranks[rank_count++] = below;
    // Capped for p = 1, where the next rank would be past the end. Four values at p 0.5 give h =
    // 1.5 and ranks 1 and 2.
    ranks[rank_count++] = std::min(below + 1, n - 1);
  }

  // Bin of each value, and where each bin starts in sorted order. (high - low)
  // overflows for values of opposite huge signs; one bin for all is still
  // correct, only slower.
  const bool binned = std::isfinite(high - low);
  const double scale = binned ? static_cast<double>(kBins) / (high - low) : 0;
  const auto bin = [&](double x) -> std::size_t {
    if (!binned) return 0;
    // The greatest value scales to about 2048, one past the last bin, hence the cap.
    return std::min(static_cast<std::size_t>((x - low) * scale), kBins - 1);
  };
  std::vector<std::size_t> start(kBins + 1, 0);
  // Counting one place further on lets the running sum leave in start[b] the number of values
  // before bin b.
  for (const double x : values) ++start[bin(x) + 1];
  for (std::size_t b = 0; b < kBins; ++b) start[b + 1] += start[b];

  // Copy out the values of the bins holding a wanted rank, bin by bin.
  std::array<std::size_t, 2 * kMostPercentiles> rank_bin{};
  std::vector<std::size_t> slot(kBins, std::numeric_limits<std::size_t>::max());
  std::size_t gathered = 0;
  for (std::size_t i = 0; i < rank_count; ++i) {
    // Takes the last bin starting at or before the rank, which skips empty bins: with starts 0, 2,
    // 2, 5, rank 2 falls in bin 2, not the empty bin 1.
    const auto b = static_cast<std::size_t>(std::upper_bound(start.begin(), start.end(), ranks[i]) -
                                            start.begin() - 1);
    rank_bin[i] = b;
    // Ranks sharing a bin share one copy of it.
    if (slot[b] == std::numeric_limits<std::size_t>::max()) {
      slot[b] = gathered;
      gathered += start[b + 1] - start[b];
    }
  }
  std::vector<double> picked(gathered);
  // The write positions advance, while slot must keep each bin's beginning for the selection.
  std::vector<std::size_t> fill = slot;
  for (const double x : values) {
    const std::size_t b = bin(x);
    if (slot[b] != std::numeric_limits<std::size_t>::max()) picked[fill[b]++] = x;
  }

  std::array<double, 2 * kMostPercentiles> order_statistic{};
  for (std::size_t i = 0; i < rank_count; ++i) {
    const std::size_t b = rank_bin[i];
    const auto first = picked.begin() + static_cast<std::ptrdiff_t>(slot[b]);
    const auto last = first + static_cast<std::ptrdiff_t>(start[b + 1] - start[b]);
    const auto nth = first + static_cast<std::ptrdiff_t>(ranks[i] - start[b]);
    std::nth_element(first, nth, last);
    order_statistic[i] = *nth;
  }
  for (std::size_t i = 0; i < p.size(); ++i) {
    const double h = position(n, p[i]);
    const double x0 = order_statistic[2 * i];
    const double x1 = order_statistic[2 * i + 1];
    out[i] = x0 + (h - std::floor(h)) * (x1 - x0);
  }
}

double percentile(std::span<const double> values, double p) {
  double out = 0;
  percentiles(values, std::span<const double>(&p, 1), std::span<double>(&out, 1));
  return out;
}

}  // namespace antenna::rf
