#pragma once
// The capacitive L-section every preset uses: a series C1, then a shunt C2
// across a branch of known admittance Yb = G + jB (Rext with the coil), solved
// at one frequency for the input impedance Zt = Rt + jXt.
//
// With C2 the branch becomes Y = G + jX, X = B + w C2. Its real part
// G / (G^2 + X^2) equals Rt when X^2 = G/Rt - G^2, which needs G <= 1/Rt: a
// branch whose conductance is above 1/Rt (parallel resistance below Rt) has no
// real root. Its imaginary part is then -X Rt/G, and C1 takes away the rest:
// 1/(w C1) = -X Rt/G - Xt. The root X = -sqrt(...) is the usual one (for a
// real target the only one with C1 > 0); the other is taken only when the
// first needs a negative C2 and the second does not.
//
// Worked example (the reference pages' 1.5 uH, 1 Ohm coil with Rext 2.6514 Ohm,
// into 50 Ohm at 13.56 MHz):
//   solveLSection(1.0 / (2.6514 + coilImpedance({1.5e-6, 1.0, 0}, 13.56e6)), 50,
//                 angularFrequency(13.56e6))
//     -> C1 24.948 pF, C2 67.095 pF
#include <complex>

namespace antenna::rf {

enum class LSectionFailure {
  kNone,
  kBranchConductanceTooHigh,  // G > 1/Rt: no real root
  kSeriesCapacitorNegative,   // the target asks for more inductive reactance than C1 can leave
  kShuntCapacitorNegative,    // the branch is too little inductive: C2 would be negative
};

struct LSectionSolution {
  LSectionFailure failure = LSectionFailure::kNone;
  double C1_F = 0;  // set when failure is kNone
  double C2_F = 0;
  // What decided a failure: the C1 or C2 the root asked for (negative or
  // infinite), or for kBranchConductanceTooHigh the branch conductance G.
  double offending_value = 0;
};

// target_ohm must have a positive real part and w must be positive.
LSectionSolution solveLSection(std::complex<double> branch_admittance_S,
                               std::complex<double> target_ohm, double w_rad_per_s);

}  // namespace antenna::rf
