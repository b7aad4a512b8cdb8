#pragma once
// The Smith chart's plane: the reflection coefficient Gamma = (Z - Zref)/(Z + Zref)
// of an impedance against the reference, and the chart's grid in that plane.
//   gammaFromImpedance(50, 50)            -> 0        (a match sits at the centre)
//   gammaFromImpedance(0, 50)             -> -1       (a short at the left rim)
//   gammaFromImpedance({50, 50}, 50)      -> 0.2 + j0.4
//   resistanceCircle(1)                   -> centre 0.5, radius 0.5 (through the centre)
//   reactanceRimPoint(1)                  -> j        (x = +1 meets the rim at the top)
// (Pozar, Microwave Engineering, 4th ed., section 2.4: r-circles centre
// r/(1+r), radius 1/(1+r); x-circles centre 1 + j/x, radius 1/|x|.)
#include <complex>
#include <vector>

namespace antenna::plot {

// NaN when Z is not finite or Zref is not positive: such points break a curve.
std::complex<double> gammaFromImpedance(std::complex<double> Z_ohm, double Zref_ohm);
// Infinite (not a number) at Gamma = 1.
std::complex<double> impedanceFromGamma(std::complex<double> gamma, double Zref_ohm);

struct GammaCircle {
  std::complex<double> centre;
  double radius = 0;
};

// Constant normalised resistance r >= 0: a circle inside the unit circle,
// touching it at Gamma = 1; r = 0 is the unit circle itself.
GammaCircle resistanceCircle(double r);

// Where the arc of constant normalised reactance x meets the rim: (jx - 1)/(jx + 1).
std::complex<double> reactanceRimPoint(double x);

// The arc of constant normalised reactance x != 0 inside the unit circle, from
// Gamma = 1 to its rim point, as segments + 1 points.
std::vector<std::complex<double>> reactanceArc(double x, int segments);

// The outline of a tuning window, |Z| within Zwindow*(1 -+ magnitude_frac) and
// the phase within -+phase_deg, mapped into the Gamma plane: four edges of
// perEdge segments each, a closed polygon.
std::vector<std::complex<double>> tuningWindowOutline(double Zwindow_ohm, double magnitude_frac,
                                                      double phase_deg, double Zref_ohm,
                                                      int perEdge);

}  // namespace antenna::plot
