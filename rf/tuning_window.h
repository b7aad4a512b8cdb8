#pragma once
// The reference pages' tuning window: at the carrier the impedance's magnitude
// within +-10 % of Za and its phase within +-10 degrees. Both bounds count as
// inside.
//   insideWindow({}, {49.69, -4.88}) -> true   (|Z| 49.93 Ohm, phase -5.6 deg)
#include <complex>

#include "rf/carrier.h"
#include "rf/input_check.h"

namespace antenna::rf {

struct TuningWindow {
  double Z_ohm = 50;                   // Za, the magnitude aimed at
  double Z_tolerance_fraction = 0.10;  // |Z| within Za (1 +- this)
  double phase_tolerance_deg = 10;     // phase within +- this
  double f_Hz = kCarrier_Hz;           // where the window is checked
};

bool insideWindow(const TuningWindow& window, std::complex<double> Z_ohm);

// Z_ohm and f_Hz positive; tolerances positive, the magnitude's below 1 and
// the phase's below 90 degrees; all finite.
InputCheck validate(const TuningWindow& window);

}  // namespace antenna::rf
