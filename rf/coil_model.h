#pragma once
// The loop antenna as a lumped coil: series R + jwL with the self-capacitance
// C across both, Z = (R + jwL) || 1/(jwC).
//   coilImpedance({0.7e-6, 1.7, 9.12e-12}, 13.56e6) -> 1.87 + j62.53 Ohm
//   (the reference pages' example of a coil with its self-capacitance)
#include <complex>

namespace antenna::rf {

struct CoilModel {
  double L_H = 0;    // series inductance
  double R_ohm = 0;  // series resistance at the frequency of use
  double C_F = 0;    // self-capacitance across the coil; 0: none
};

std::complex<double> coilImpedance(const CoilModel& coil, double f_Hz);

}  // namespace antenna::rf
