/*
 * Scans the ascending points once and returns at the first hit, either a point at exactly f_Hz or
 * the pair around it.
 */
#include "rf/measured_impedance_at.h"

namespace antenna::rf {

std::optional<MeasuredImpedance> measuredImpedanceAt(std::span<const ImpedancePoint> points,
                                                     double f_Hz) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i].f_Hz == f_Hz) return MeasuredImpedance{points[i].Z_ohm, 0};
    // Both comparisons are strict, so spacing is above zero when it divides. A NaN frequency
    // matches nothing.
    if (i > 0 && points[i - 1].f_Hz < f_Hz && f_Hz < points[i].f_Hz) {
      const double spacing = points[i].f_Hz - points[i - 1].f_Hz;
      const double t = (f_Hz - points[i - 1].f_Hz) / spacing;
      return MeasuredImpedance{points[i - 1].Z_ohm + t * (points[i].Z_ohm - points[i - 1].Z_ohm),
                               spacing};
    }
  }
  return std::nullopt;
}

}  // namespace antenna::rf
