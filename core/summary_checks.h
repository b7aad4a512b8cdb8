#pragma once
// The summary page's checks: transfer, resonance (design tool) and quality.
#include <array>
#include <string>

#include "core/extended_format.h"

namespace antenna {

struct SummaryValues {
  float rant = 0;  // Ohm
  float lant = 0;  // nH
  float re = 0;    // Ohm
  float cs = 0;    // pF
  float cp = 0;    // pF
};

// formatFixed2 of Rant, Lant, Rext, Cs, Cp, in that order.
std::array<std::string, 5> summaryTransfer(float rant, float lant, float rext, float cs,
                                           float cp);

struct ResonanceCheck {
  float fr = 0;         // MHz
  float deviation = 0;  // percent
};

// X = ((Cs + Cp) * Lant) * 1000; Fr = 1e6 / (extPower(X, 0.5) * 6.28), 32 bits.
float resonanceFrequency(float lant, float cs, float cp);
// ((Fr - 13.56) / 13.56) * 100, 32 bits, from the 32-bit Fr.
float resonanceDeviation(float fr);
ResonanceCheck resonanceCheck(float lant, float cs, float cp);

// Design tool: Q = (((6.28 * Fr) * Lant) * 0.001) / (Rant + Re).
float qEstimate(float rant, float lant, float re, float fr);
// Compact calculator: Q = ((85.1568 * Lant) * 0.001) / (Rant + Re).
float qEstimate(float rant, float lant, float re);

}  // namespace antenna
