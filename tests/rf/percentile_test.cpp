#include "rf/percentile.h"

#include <gtest/gtest.h>

#include <cmath>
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
  for (auto c : cases) {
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

}  // namespace
}  // namespace antenna::rf
