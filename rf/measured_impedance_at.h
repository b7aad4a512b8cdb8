#pragma once
// A measured impedance at a frequency between its points: the point itself
// when one lies there, else linear between the two around it, with their
// spacing so a caller can say when the sweep is too coarse to trust near a
// resonance. Nothing when the sweep does not reach the frequency.
//   points {13 MHz: 40 + j0, 14 MHz: 60 + j10}, 13.56 MHz
//     -> 51.2 + j5.6 Ohm, spacing 1 MHz
#include <complex>
#include <optional>
#include <span>

#include "rf/impedance_point.h"

namespace antenna::rf {

struct MeasuredImpedance {
  std::complex<double> Z_ohm;
  double spacing_Hz = 0;  // 0 when a point lies at the frequency
};

// `points` ascending in frequency, as a measurement reader gives them.
std::optional<MeasuredImpedance> measuredImpedanceAt(std::span<const ImpedancePoint> points,
                                                     double f_Hz);

}  // namespace antenna::rf
