#include "rf/tuning_window.h"

#include <cmath>
#include <numbers>

namespace antenna::rf {

bool inTuningWindow(std::complex<double> Zin_ohm, const TuningWindow& window) {
  const double magnitude = std::abs(Zin_ohm);
  const double phase_deg = std::arg(Zin_ohm) * (180 / std::numbers::pi);
  return std::abs(magnitude - window.Z_ohm) <= window.magnitude_rel * window.Z_ohm &&
         std::abs(phase_deg) <= window.phase_deg;
}

}  // namespace antenna::rf
