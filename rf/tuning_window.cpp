/*
 * Decides whether an impedance counts as tuned, and vets the window that decision rests on.
 * insideWindow does not check its window itself, so validate has to come before it.
 */
#include "rf/tuning_window.h"

#include <cmath>
#include <numbers>

namespace antenna::rf {

bool insideWindow(const TuningWindow& window, std::complex<double> Z_ohm) {
  // Bounds as products, so 55 Ohm is inside 50 Ohm +-10 % despite 55/50 - 1
  // rounding to a hair above 0.1.
  const double magnitude = std::abs(Z_ohm);
  const double phase_deg = std::arg(Z_ohm) * (180 / std::numbers::pi);
  return magnitude >= window.Z_ohm * (1 - window.Z_tolerance_fraction) &&
         magnitude <= window.Z_ohm * (1 + window.Z_tolerance_fraction) &&
         std::abs(phase_deg) <= window.phase_tolerance_deg;
}

InputCheck validate(const TuningWindow& w) {
  // The first failing check in this order is the one reported.
  for (auto check : {requirePositive("Z_ohm", w.Z_ohm),
                     requirePositive("Z_tolerance_fraction", w.Z_tolerance_fraction),
                     requirePositive("phase_tolerance_deg", w.phase_tolerance_deg),
                     requirePositive("f_Hz", w.f_Hz)}) {
    if (check) return check;
  }
  // At 1 the lower magnitude bound would be 0, and a short circuit would count as inside.
  if (w.Z_tolerance_fraction >= 1)
    return InvalidInput{"Z_tolerance_fraction", "must be below 1", w.Z_tolerance_fraction};
  // Below 90 degrees, accepted impedances keep a positive real part.
  if (w.phase_tolerance_deg >= 90)
    return InvalidInput{"phase_tolerance_deg", "must be below 90", w.phase_tolerance_deg};
  return std::nullopt;
}

}  // namespace antenna::rf
