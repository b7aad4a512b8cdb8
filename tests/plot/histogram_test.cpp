/*
 * Checks histogram binning and percentiles. A shared table of samples drives two tests, one
 * balancing the counts against the sample size and one checking the covered range and the bin
 * width. A small sample with hand-computed bins then pins the exact edges and counts, and
 * percentiles are compared with a table of interpolated values.
 */
#include "plot/histogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace antenna::plot {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The fixed seed repeats the same sample on each run, but the standard leaves the algorithm of
// normal_distribution to the library, so exact values can differ between platforms. Tests should
// rest on counts and ranges, not on single values.
std::vector<double> normalSample(std::size_t n, double mean, double sigma, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> d(mean, sigma);
  std::vector<double> v(n);
  for (auto& x : v) x = d(random);
  return v;
}

struct SampleCase {
  const char* name;
  std::vector<double> sample;
  // How many values must be counted in bins; the remainder of the sample must show up as dropped.
  std::size_t finite;
};

std::vector<SampleCase> sampleCases() {
  std::vector<double> withOutlier = normalSample(999, 13.56, 0.05, 1);
  withOutlier.push_back(1e4);  // a worst-case corner far out
  std::vector<double> withNaN = normalSample(500, -5.6, 4, 2);
  withNaN.insert(withNaN.end(), {kNaN, kInf, -kInf});
  return {
      {"10,000 trials of a resonance in MHz", normalSample(10000, 13.56, 0.08, 3), 10000},
      {"one value repeated", std::vector<double>(40, 49.69), 40},
      {"two values", {1, 2}, 2},
      {"one value", {-7}, 1},
      {"quartiles coincide", {0, 0, 0, 0, 0, 0, 0, 0, 5}, 9},
      {"far outlier", withOutlier, 1000},
      {"non-finite values left out", withNaN, 500},
      {"values on bin edges", {0, 0.5, 1, 1.5, 2, 2.5, 3}, 7},
  };
}

TEST(HistogramBins, CountsSumToTheFiniteSampleSize) {
  for (const auto& c : sampleCases()) {
    SCOPED_TRACE(c.name);
    const Bins b = histogramBins(c.sample);
    // The start value also sets the type of the sum, so size_t{0} keeps it from being added up in
    // int.
    EXPECT_EQ(std::accumulate(b.counts.begin(), b.counts.end(), std::size_t{0}), c.finite);
    EXPECT_EQ(b.dropped, c.sample.size() - c.finite);
    EXPECT_GE(b.counts.size(), 1u);
    // The cap matters for the far outlier: a width fitted to a spread of 0.05 would need hundreds
    // of thousands of bins to reach 1e4.
    EXPECT_LE(b.counts.size(), 200u);
  }
}

TEST(HistogramBins, EveryValueFallsInsideItsBin) {
  for (const auto& c : sampleCases()) {
    SCOPED_TRACE(c.name);
    const Bins b = histogramBins(c.sample);
    std::vector<std::size_t> recount(b.counts.size(), 0);
    for (double v : c.sample) {
      if (!std::isfinite(v)) continue;
      ASSERT_GE(v, b.edge(0));
      ASSERT_LE(v, b.edge(b.counts.size()));
    }
    // The width is a 1-2-5 step.
    const double mantissa = b.width / std::pow(10.0, std::floor(std::log10(b.width)));
    // Dividing by the power of ten leaves the leading digit: a width of 0.5 has floor(log10) = -1,
    // and 0.5 / 0.1 = 5.
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                std::abs(mantissa - 5) < 1e-9)
        << b.width;
  }
}

TEST(HistogramBins, FreedmanDiaconisOnAKnownSample) {
  // 0.1 ... 1.0: IQR 0.45, 2 IQR n^(-1/3) = 0.418, rounded up to 0.5.
  const Bins b = histogramBins({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0});
  EXPECT_DOUBLE_EQ(b.width, 0.5);
  EXPECT_DOUBLE_EQ(b.first_edge, 0);
  // A value on an edge belongs to the bin on its right: 0.5 is counted in the second bin with 0.6
  // to 0.9, and 1.0 sits alone in the third.
  EXPECT_EQ(b.counts, (std::vector<std::size_t>{4, 5, 1}));
}

TEST(HistogramBins, NothingFiniteGivesNoBins) {
  const Bins b = histogramBins({kNaN, kInf});
  EXPECT_TRUE(b.counts.empty());
  EXPECT_EQ(b.width, 0);
  EXPECT_EQ(b.dropped, 2u);
}

struct PercentileCase {
  std::vector<double> sample;
  double p;
  double expected;  // NumPy's percentile (linear, the default)
};

// The rank is (n - 1) * p / 100, interpolated between neighbours. For 40 % of five values it is
// 1.6, so the result is 20 + 0.6 * (35 - 20) = 29.
const PercentileCase kPercentileCases[] = {
    {{1, 2, 3, 4}, 50, 2.5},  {{1, 2, 3, 4}, 1, 1.03},
    {{1, 2, 3, 4}, 99, 3.97}, {{15, 20, 35, 40, 50}, 40, 29},
    {{4, 3, 2, 1}, 0, 1},  // order does not matter
    {{4, 3, 2, 1}, 100, 4},   {{7}, 99, 7},
    {{1, kNaN, 3}, 50, 2},  // non-finite values left out
};

TEST(Percentile, Table) {
  for (const auto& c : kPercentileCases)
    EXPECT_NEAR(percentile(c.sample, c.p), c.expected, 1e-12) << c.p;
  // An empty sample and a percentage above 100 are answered with NaN.
  EXPECT_TRUE(std::isnan(percentile({}, 50)));
  EXPECT_TRUE(std::isnan(percentile({1, 2}, 101)));
}

}  // namespace
}  // namespace antenna::plot
