#pragma once
// Percentiles of a sample by linear interpolation between order statistics
// (Hyndman and Fan's definition 7, the default of R and NumPy): the p-quantile
// of n sorted values x[0..n-1] is x[h] + (h - floor h)(x[h+1] - x[h]) at
// h = (n - 1) p. Equal values give exactly that value.
//   {1, 2, 3, 4}: p 0.5 -> 2.5, p 0.01 -> 1.03, p 0.99 -> 3.97
#include <span>

namespace antenna::rf {

// Several percentiles of one sample, out[i] for p[i] (at most 8 of them).
// `values` must be finite. NaN for an empty sample.
//
// A Monte Carlo run asks for three percentiles of five metrics of 10 000
// trials, and selection by std::nth_element spends most of its time on
// mispredicted branches (0.1 ms a metric). So the values are first counted
// into 2048 equal-width bins between their least and greatest: the bins are
// ordered as the values are (x -> (x - min) * scale rounds monotonically),
// so each order statistic lies in a known bin, and only those few bins'
// values are copied out and selected among. Three branch-free passes; a
// sample crowded into one bin costs one selection, as before.
void percentiles(std::span<const double> values, std::span<const double> p, std::span<double> out);

double percentile(std::span<const double> values, double p);

}  // namespace antenna::rf
