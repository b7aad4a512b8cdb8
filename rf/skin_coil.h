#pragma once
// The coil whose series resistance grows with frequency as the current crowds
// into the skin of the trace: R(f) = R_dc + k sqrt(f), in series with jwL and
// the self-capacitance C across both. Well above the frequency where the skin
// depth equals the trace thickness, the AC part of R grows as sqrt(f) because
// the skin depth falls as 1/sqrt(f) (copper: 17.7 um at 13.56 MHz).
//   The reference pages' coil (0.7 uH, 1.7 Ohm, 9.12 pF) with all of its 1.7 Ohm
//   taken as skin resistance at the carrier, k = 1.7 / sqrt(13.56e6 Hz):
//   coilImpedance({0.7e-6, 0, 4.6166e-4, 9.12e-12}, 13.56e6) -> 1.87 + j62.53 Ohm,
//   as coilImpedance({0.7e-6, 1.7, 9.12e-12}, 13.56e6).
#include <complex>

#include "rf/coil_model.h"

namespace antenna::rf {

struct SkinCoil {
  double L_H = 0;
  double Rdc_ohm = 0;           // resistance at DC
  double k_ohm_per_rootHz = 0;  // skin term: R(f) - R_dc = k sqrt(f)
  double C_F = 0;               // self-capacitance across the coil; 0: none
};

double seriesResistance_ohm(const SkinCoil& coil, double f_Hz);
// The lumped coil at one frequency, R taken there: what a match at f_Hz uses.
CoilModel coilAt(const SkinCoil& coil, double f_Hz);
std::complex<double> coilImpedance(const SkinCoil& coil, double f_Hz);

}  // namespace antenna::rf
