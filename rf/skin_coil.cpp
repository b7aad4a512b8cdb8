/*
 * The square-root law gives the resistance at one frequency, which is frozen into a CoilModel so
 * that the lumped impedance calculation can be reused.
 */
#include "rf/skin_coil.h"

#include <cmath>

namespace antenna::rf {

double seriesResistance_ohm(const SkinCoil& coil, double f_Hz) {
  return coil.Rdc_ohm + coil.k_ohm_per_rootHz * std::sqrt(f_Hz);
}

CoilModel coilAt(const SkinCoil& coil, double f_Hz) {
  return {coil.L_H, seriesResistance_ohm(coil, f_Hz), coil.C_F};
}

std::complex<double> coilImpedance(const SkinCoil& coil, double f_Hz) {
  return coilImpedance(coilAt(coil, f_Hz), f_Hz);
}

}  // namespace antenna::rf
