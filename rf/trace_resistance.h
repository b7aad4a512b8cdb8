#pragma once
// Resistance of the coil's trace at DC and at the frequency of use. At DC the
// whole section w x t carries the current: R = rho l / (w t). At frequency f the
// current keeps to within about one skin depth delta = sqrt(rho / (pi f mu0))
// of the surface. A slab of thickness x fed from both faces conducts like a
// uniform layer of
//   e(x) = 2 delta (cosh 2u - cos 2u) / (sinh 2u + sin 2u),  u = x / (2 delta)
// (the exact one-dimensional skin-effect solution), which is x itself for
// x << delta and 2 delta for x >> delta. The trace's effective section takes
// that depth in from all four sides,
//   A = w t - (w - e(w)) (t - e(t)),
// so it is w t for copper thinner than the skin and a shell of depth delta for
// thick copper. Currents pushed to the edges by the neighbouring turns (the
// proximity effect) are not in it: the result is a lower bound, and measured
// PCB coils at 13.56 MHz lie above it.
//   Copper at 1.68e-8 Ohm m: skinDepth_m(13.56e6, 1.68e-8) -> 17.7e-6 (the
//   usual quoted figure); at IEC 60028's 1.7241e-8 Ohm m it is 17.9e-6.
#include "rf/carrier.h"

namespace antenna::rf {

double skinDepth_m(double f_Hz, double resistivity_ohm_m = kCopperResistivity_ohm_m);

// e(x) above: the depth of a slab of thickness x that carries current.
double conductingDepth_m(double thickness_m, double skinDepth_m);

// A above, for a trace of width w and thickness t.
double conductingSection_m2(double width_m, double thickness_m, double skinDepth_m);

double dcResistance_ohm(double length_m, double width_m, double thickness_m,
                        double resistivity_ohm_m = kCopperResistivity_ohm_m);

double acResistance_ohm(double length_m, double width_m, double thickness_m, double f_Hz,
                        double resistivity_ohm_m = kCopperResistivity_ohm_m);

}  // namespace antenna::rf
