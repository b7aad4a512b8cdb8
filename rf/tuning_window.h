#pragma once
// The window the reference tuning procedure aims for at 13.56 MHz: the phase
// of Zin within +-10 degrees of zero (set with C2) and |Zin| within +-10 % of
// the antenna impedance Za (set with C1). Both edges belong to the window.
//   inTuningWindow({52, 8}, {50})  -> true   (|Z| 52.6 Ohm, 8.7 deg)
//   inTuningWindow({50, 10}, {50}) -> false  (11.3 deg)
#include <complex>

namespace antenna::rf {

struct TuningWindow {
  double Z_ohm = 50;            // Za: 50 single-ended, 700 differential
  double magnitude_rel = 0.10;  // |Zin| within Z_ohm * (1 +- magnitude_rel)
  double phase_deg = 10;        // arg Zin within +-phase_deg
};

bool inTuningWindow(std::complex<double> Zin_ohm, const TuningWindow& window);

}  // namespace antenna::rf
