/*
 * Fits a least-squares line to local inductance against ln f and turns its slope and scatter into
 * the trend; each early return hands back zeros.
 */
#include "rf/inductance_trend.h"

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "rf/carrier.h"

namespace antenna::rf {

InductanceTrend inductanceTrend(std::span<const ImpedancePoint> sorted, double C_F) {
  InductanceTrend trend;
  if (sorted.size() < 3) return trend;
  std::vector<double> x;
  std::vector<double> y;
  for (const auto& p : sorted) {
    const double w = angularFrequency(p.f_Hz);
    const auto series = 1.0 / (1.0 / p.Z_ohm - std::complex<double>(0, w * C_F));
    const double L_H = series.imag() / w;
    // A point at f = 0 divides by zero and is dropped here. The count is therefore tested again
    // below, which also keeps n - 2 at 1 or more.
    if (!std::isfinite(L_H)) continue;
    x.push_back(std::log(p.f_Hz));
    y.push_back(L_H);
  }
  const double n = static_cast<double>(x.size());
  if (x.size() < 3) return trend;
  double meanX = 0;
  double meanY = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    meanX += x[i] / n;
    meanY += y[i] / n;
  }
  double sxx = 0;
  double sxy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sxx += (x[i] - meanX) * (x[i] - meanX);
    sxy += (x[i] - meanX) * (y[i] - meanY);
  }
  if (!(sxx > 0) || meanY == 0) return trend;
  const double slope = sxy / sxx;
  double scatter = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double r = y[i] - meanY - slope * (x[i] - meanX);
    scatter += r * r;
  }
  const double slopeError = std::sqrt(scatter / (n - 2) / sxx);
  trend.meanL_H = meanY;
  // The sign makes a drop positive: a slope of -1e-8 H over a log span of 2, about a mean of 1e-6
  // H, gives 2 %.
  trend.fall_pct = -100 * slope * (x.back() - x.front()) / meanY;
  if (slopeError > 0) {
    trend.slopeOverError = slope / slopeError;
  } else if (slope != 0) {
    trend.slopeOverError = std::copysign(std::numeric_limits<double>::infinity(), slope);
  }
  return trend;
}

}  // namespace antenna::rf
