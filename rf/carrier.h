#pragma once
// Physical constants and the reader's carrier, in SI units. The engine works
// in SI throughout (H, F, Ohm, Hz); nH, pF and MHz appear only where a person
// or a file reads them (antenna_calc's keys, the windows).
#include <numbers>

namespace antenna::rf {

// ISO/IEC 14443 and ISO/IEC 15693 carrier.
inline constexpr double kCarrier_Hz = 13.56e6;
// Vacuum permeability, 4 pi 1e-7 H/m (the pre-2019 exact value; the 2019 SI
// value differs in the tenth digit, far below any coil model's error).
inline constexpr double kMu0_H_per_m = 4e-7 * std::numbers::pi;
// Annealed copper at 20 degrees C (IEC 60028).
inline constexpr double kCopperResistivity_ohm_m = 1.7241e-8;

inline constexpr double angularFrequency(double f_Hz) { return 2 * std::numbers::pi * f_Hz; }

}  // namespace antenna::rf
