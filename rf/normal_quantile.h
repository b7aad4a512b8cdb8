#pragma once
// The standard normal quantile (inverse distribution function) by
// P. J. Acklam's rational approximation, relative error below 1.15e-9 over
// (0, 1) -- far finer than any tolerance it scatters.
//   standardNormalQuantile(0.975)                 -> 1.9599639861 (exact 1.9599639845)
//   standardNormalQuantile(0.0013498980316300946) -> -2.9999999996 (exact -3)
//
// Built from + - * / and sqrt only (its logarithm is our own series), all of
// which IEEE 754 rounds the same on every processor and C library. The library
// logarithm is not: glibc and the MinGW runtime may differ in its last bit, and
// a Monte Carlo run must draw the same parts for the same seed on Linux and on
// Windows.
namespace antenna::rf {

// p in (0, 1); 0 and 1 give -inf and +inf, anything else NaN.
double standardNormalQuantile(double p);

// The lower tail below -3 sigma, Phi(-3), to double precision.
inline constexpr double kNormalTailBelowMinus3 = 0.0013498980316300946;

}  // namespace antenna::rf
