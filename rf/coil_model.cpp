#include "rf/coil_model.h"

#include "rf/carrier.h"

namespace antenna::rf {

std::complex<double> coilImpedance(const CoilModel& coil, double f_Hz) {
  const double w = angularFrequency(f_Hz);
  const std::complex<double> series(coil.R_ohm, w * coil.L_H);
  if (coil.C_F == 0) return series;
  // Admittances add; written this way a coil at its self-resonance gives a
  // large finite impedance rather than a division of two small numbers.
  return 1.0 / (1.0 / series + std::complex<double>(0, w * coil.C_F));
}

}  // namespace antenna::rf
