#pragma once
// The calculator's approximate match, as its formulas give it (with pi = 3.14
// and nH/pF folded into its constants):
//   Rext = (85.1568 * L_nH * 0.001) / 35 - R
//   C0   = 1e9 / (7251.68058624 * L_nH) pF       (C0 resonates with L)
//   Cs   = sqrt((Rext + R) / 50) * C0,  Cp = C0 - Cs
// 85.1568 is 2 * 3.14 * 13.56 and 7251.68058624 its square; 35 and 50 are its
// Q and Za. Written here in SI with those three as parameters, so the same
// formulas serve another Q, Za or carrier. It ignores the self-capacitance.
// Values come back as the formulas give them, negative ones included (a coil
// below the Q gives a negative Rext); the caller decides what to show.
// Double precision: this is the engine's copy of the formulas for comparison,
// not the calculator's bit-exact digits.
//
// Worked example (the calculator's typical road, 635.61 nH, 0.31 Ohm):
//   calculatorMatch({635.61e-9, 0.31, 0}) -> Re 1.2365 Ohm, Cs 38.16 pF, Cp 178.80 pF
// and the network built from them shows 49.69 - j4.88 Ohm at 13.56 MHz where
// the exact match (exact_match.h) shows 50 Ohm.
#include "rf/carrier.h"
#include "rf/coil_model.h"
#include "rf/network.h"

namespace antenna::rf {

// The calculator's pi, in its 2 pi f.
inline constexpr double kCalculatorPi = 3.14;

// One line's parts: Rext_ohm = Re, C1_F = Cs, C2_F = Cp.
MatchingParts calculatorMatch(const CoilModel& coil, double Q = 35, double Z_ohm = 50,
                              double f0_Hz = kCarrier_Hz);

}  // namespace antenna::rf
