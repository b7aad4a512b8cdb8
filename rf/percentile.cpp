#include "rf/percentile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace antenna::rf {

double percentile(std::span<double> values, double p) {
  if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
  const double h = static_cast<double>(values.size() - 1) * std::clamp(p, 0.0, 1.0);
  const auto below = static_cast<std::size_t>(std::floor(h));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(below),
                   values.end());
  const double low = values[below];
  if (below + 1 >= values.size()) return low;
  // After the selection every value past `below` is >= low; the next order
  // statistic is the least of them.
  const double high =
      *std::min_element(values.begin() + static_cast<std::ptrdiff_t>(below) + 1, values.end());
  return low + (h - static_cast<double>(below)) * (high - low);
}

}  // namespace antenna::rf
