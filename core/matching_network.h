#pragma once
// The 50 Ohm matching network at 13.56 MHz and Q = 35, in three steps that the
// caller observes one by one (each result is written before the next step).
//   Lant 635.612121582031, Rant 0.305015385150909 ->
//   Rext 1.24146163463593, Cs 38.1553916931152, Cp 178.799362182617
#include "core/extended_format.h"

namespace antenna {

struct MatchingNetwork {
  float rext = 0;  // Ohm
  float cs = 0;    // pF
  float cp = 0;    // pF
};

// Rext = (((85.1568 * Lant) * 0.001) / 35) - Rant
float matchingRext(float lant, float rant);
// C0 = 1e9 / (7251.68058624 * Lant); Cs = extPower((Rext + Rant) / 50, 0.5) * C0
// (square root first, then C0, then the product).
float matchingCs(float lant, float rant, float rext);
// Cp = C0 - Cs, C0 formed again.
float matchingCp(float lant, float cs);

MatchingNetwork matchingNetwork(float lant, float rant);

}  // namespace antenna
