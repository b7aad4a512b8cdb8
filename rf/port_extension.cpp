#include "rf/port_extension.h"

#include <cmath>
#include <stdexcept>

#include "rf/carrier.h"

namespace antenna::rf {

double cableDelay_s(double length_m, double velocityFactor) {
  if (!std::isfinite(length_m) || length_m < 0) {
    throw std::invalid_argument("cable length must be a finite number of metres, 0 or more");
  }
  if (!(velocityFactor > 0 && velocityFactor <= 1)) {
    throw std::invalid_argument("velocity factor must be above 0 and at most 1");
  }
  return length_m / (velocityFactor * kSpeedOfLight_m_per_s);
}

std::vector<ImpedancePoint> extendPort(std::span<const ImpedancePoint> measured, double delay_s,
                                       double Z0_ohm) {
  if (!std::isfinite(delay_s)) throw std::invalid_argument("delay must be a finite number");
  if (!(Z0_ohm > 0) || !std::isfinite(Z0_ohm)) {
    throw std::invalid_argument("reference impedance must be a finite number of ohms above 0");
  }
  std::vector<ImpedancePoint> moved;
  moved.reserve(measured.size());
  for (const auto& point : measured) {
    const auto turn = std::polar(1.0, 2 * angularFrequency(point.f_Hz) * delay_s);
    // Z0 (1 + G') / (1 - G') with G' = G turn, both sides multiplied by Z + Z0:
    // no division by Z + Z0, so a point at Z = -Z0 (an active one, which the fit
    // drops) does not turn into NaN on the way.
    const auto forward = point.Z_ohm + Z0_ohm;
    const auto backward = (point.Z_ohm - Z0_ohm) * turn;
    moved.push_back({point.f_Hz, Z0_ohm * (forward + backward) / (forward - backward)});
  }
  return moved;
}

}  // namespace antenna::rf
