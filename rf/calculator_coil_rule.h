#pragma once
// The calculator's own coil estimate, in double precision so the engine can set
// it beside the physical models without linking the bit-exact core. With l the
// outer perimeter and D the trace width, both in mm, N the turns, t the copper
// thickness in mm:
//   L_nH = N^1.8 (ln(l / D) - K) (l / 10) 2,  K = 1.47 rectangular, 1.07 circular
//   R    = 1.724e-8 N l 5 1000 / (t D)        (five times the DC resistance of N
//                                             outer perimeters)
// with l = 2 (a + b) for a rectangle and l = 3.14 d for a circle: the calculator
// takes pi as 3.14, and so does this rule, so that both give the same numbers.
// The rule has no published error band.
//   The calculator's typical road (N 2, a 60.5 mm, b 54.5 mm, D 1 mm, t 0.13 mm):
//   L_H -> 635.612e-9 (its Lant 635.612121582031 nH), R_ohm -> 0.305015385 (its
//   Rant 0.305015385150909 Ohm), equal to its 32-bit results within 1e-7.
#include <optional>

#include "rf/coil_layout.h"

namespace antenna::rf {

struct CalculatorCoilRule {
  double L_H = 0;    // may be zero or negative where ln(l / D) < K
  double R_ohm = 0;  // the 5 x DC rule, the calculator's stand-in for 13.56 MHz
};

// Outer perimeter as the calculator measures it (square as a rectangle a x a).
double calculatorPerimeter_m(const CoilLayout& coil);

// None for the outlines the calculator does not know (hexagon, octagon).
std::optional<CalculatorCoilRule> calculatorCoilRule(const CoilLayout& coil);

}  // namespace antenna::rf
