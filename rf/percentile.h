#pragma once
// Percentiles of a sample by linear interpolation between order statistics
// (Hyndman and Fan's definition 7, the default of R and NumPy): the p-quantile
// of n sorted values x[0..n-1] is x[h] + (h - floor h)(x[h+1] - x[h]) at
// h = (n - 1) p. Equal values give exactly that value.
//   {1, 2, 3, 4}: p 0.5 -> 2.5, p 0.01 -> 1.03, p 0.99 -> 3.97
#include <span>

namespace antenna::rf {

// `values` must be finite; their order is changed (partial selection, O(n)
// per call rather than a full sort). NaN for an empty sample.
double percentile(std::span<double> values, double p);

}  // namespace antenna::rf
