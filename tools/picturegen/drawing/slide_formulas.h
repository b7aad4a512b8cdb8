#pragma once
// Formulas that appear on more than one guide slide, built once so the
// slides cannot disagree.
//
//   seriesCapacitor(lhs)   C1 from R, ωL and C2 (Im Zin = 0)
//   shuntCapacitor(lhs)    C2 from R, ωL and Za (Re Zin = Za)
//   inductanceEstimate()   L ≈ 0.2 µH/m · l · (ln(l/D) − α) · N^1.8
//
// R is the whole series loss (Rext + Rcoil), L the coil, Za the impedance
// one half of the network is matched to.
#include "tools/picturegen/drawing/formula.h"

namespace picturegen::slideformula {

// `lhs` is the left-hand side, e.g. row({C1a, =, C1b}); inside the formula
// the shunt capacitor is always called C2.
formula::Node seriesCapacitor(formula::Node lhs);
formula::Node shuntCapacitor(formula::Node lhs);
formula::Node inductanceEstimate();

}  // namespace picturegen::slideformula
