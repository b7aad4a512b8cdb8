#include "rf/percentile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace antenna::rf {
namespace {

// Definition 7 of Hyndman and Fan (R's quantile(type = 7), NumPy's default).
TEST(Percentile, InterpolatesBetweenOrderStatistics) {
  const struct {
    std::vector<double> values;
    double p;
    double expected;
  } cases[] = {
      {{4, 1, 3, 2}, 0.5, 2.5},
      {{4, 1, 3, 2}, 0.01, 1.03},
      {{4, 1, 3, 2}, 0.99, 3.97},
      {{4, 1, 3, 2}, 0.0, 1},
      {{4, 1, 3, 2}, 1.0, 4},
      {{7}, 0.01, 7},
      {{7}, 0.99, 7},
      {{10, 20}, 0.25, 12.5},
      // h = 9 * 0.99 = 8.91: 9 + 0.91 * (100 - 9) = 91.81
      {{100, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 0.99, 91.81},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(percentile(c.values, c.p), c.expected, 1e-12) << c.p;
  }
  std::vector<double> none;
  EXPECT_TRUE(std::isnan(percentile(none, 0.5)));
}

// Equal values give that value exactly, however they are interpolated.
TEST(Percentile, EqualValuesGiveThemselves) {
  std::vector<double> same(1001, 13.56e6);
  for (const double p : {0.01, 0.5, 0.99}) EXPECT_EQ(percentile(same, p), 13.56e6);
}

// Definition 7 read straight off a fully sorted copy.
double sortedPercentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const double h = static_cast<double>(values.size() - 1) * p;
  const auto below = static_cast<std::size_t>(std::floor(h));
  const double next = values[std::min(below + 1, values.size() - 1)];
  return values[below] + (h - std::floor(h)) * (next - values[below]);
}

// The binned selection against a full sort, on samples shaped as a spread's
// metrics can be: spread evenly, crowded round one value with a far outlier
// (nearly all in one bin), with ties, of both signs, of extreme magnitudes.
TEST(Percentile, SeveralAtOnceAgreeWithAFullSort) {
  std::mt19937_64 engine(3);
  const auto u = [&engine] { return static_cast<double>(engine() >> 11) * 0x1p-53; };
  const struct {
    const char* what;
    std::size_t n;
    std::function<double(std::size_t)> value;
  } samples[] = {
      {"uniform", 10'000, [&](std::size_t) { return 13.56e6 * (1 + 0.02 * (u() - 0.5)); }},
      {"crowded with an outlier", 5'000,
       [&](std::size_t i) { return i == 17 ? 1e9 : 50 + 1e-6 * u(); }},
      {"few distinct values", 3'001, [&](std::size_t) { return std::floor(4 * u()); }},
      {"both signs", 2'000, [&](std::size_t) { return -10 + 20 * u() * u(); }},
      {"opposite extremes", 500,
       [&](std::size_t i) { return i == 0   ? -1.7e308
                                   : i == 1 ? 1.7e308
                                            : u(); }},
      {"two values", 2, [&](std::size_t i) { return i == 0 ? 1.0 : 3.0; }},
      {"one value", 1, [&](std::size_t) { return 42.0; }},
  };
  const double p[] = {0.01, 0.5, 0.99, 0.0, 1.0, 0.25};
  for (const auto& s : samples) {
    std::vector<double> values(s.n);
    for (std::size_t i = 0; i < s.n; ++i) values[i] = s.value(i);
    double out[6];
    percentiles(values, p, out);
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(out[i], sortedPercentile(values, p[i])) << s.what << " p " << p[i];
    }
  }
}

}  // namespace
}  // namespace antenna::rf
