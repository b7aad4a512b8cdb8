/*
 * Splits the resonating capacitance C0 into Cs and Cp in closed form; coil.R_ohm cancels out of Cs
 * and shifts only Rext.
 */
#include "rf/calculator_match.h"

#include <cmath>

namespace antenna::rf {

MatchingParts calculatorMatch(const CoilModel& coil, double Q, double Z_ohm, double f0_Hz) {
  const double w = 2 * kCalculatorPi * f0_Hz;
  const double Rext = w * coil.L_H / Q - coil.R_ohm;
  const double C0 = 1 / (w * w * coil.L_H);
  const double Cs = std::sqrt((Rext + coil.R_ohm) / Z_ohm) * C0;
  return {Rext, Cs, C0 - Cs};
}

}  // namespace antenna::rf
