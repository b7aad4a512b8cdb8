#pragma once
// Bins and percentiles of a spread sample, as the histogram shows them.
//
// Bin width: the Freedman-Diaconis width 2 IQR n^(-1/3) (robust to the long
// tails a worst-case corner gives), rounded up to a 1-2-5 step so that the bin
// edges are round numbers on the axis; edges at whole multiples of the width.
// A sample whose quartiles coincide falls back to Sturges' ceil(log2 n) + 1
// bins over its range; one without spread gets one bin around its value. At
// most 200 bins: a wider rule takes the next 1-2-5 step.
// (Freedman and Diaconis, Z. Wahrscheinlichkeitstheorie 57, 1981, 453-476.)
//
// Percentiles: linear between order statistics, position (n - 1) p / 100
// (Hyndman and Fan's definition 7, the default of R and NumPy).
//   percentile({1, 2, 3, 4}, 50) -> 2.5;  percentile({1, 2, 3, 4}, 1) -> 1.03
//   histogramBins({0.1, 0.2, ..., 1.0}) -> width 0.5 from 0: counts {4, 5, 1}
#include <cstddef>
#include <vector>

namespace antenna::plot {

struct Bins {
  double first_edge = 0;
  double width = 0;                 // 0: no finite value, no bins
  std::vector<std::size_t> counts;  // bin k is [first_edge + k width, first_edge + (k+1) width)
  std::size_t dropped = 0;          // values that were not finite
  double edge(std::size_t k) const { return first_edge + static_cast<double>(k) * width; }
};

Bins histogramBins(const std::vector<double>& sample);

// p in [0, 100]; NaN for an empty sample. Non-finite values are left out.
double percentile(std::vector<double> sample, double p);

}  // namespace antenna::plot
