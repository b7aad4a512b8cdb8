#pragma once
// Port extension: moves the analyser's reference plane from the end of its
// calibration to the coil, across a lossless line (a cable or a fixture) of
// one-way delay tau and characteristic impedance Z0. The line turns the coil's
// reflection by exp(-j 2 w tau); the extension turns it back:
//   Gamma_port = Gamma_meas * exp(+j 2 w tau),  Gamma = (Z - Z0) / (Z + Z0).
// A negative delay adds a line instead, as an analyser's port extension does.
//   A quarter-wave line inverts an impedance, Z_in = Z0^2 / Z_load (the
//   quarter-wave transformer, Pozar, Microwave Engineering, 4th ed., sec. 2.5):
//   25 Ohm behind 50 Ohm of delay 1 / (4 * 13.56 MHz) = 18.4366 ns reads 100 Ohm,
//   extendPort({{13.56e6, 100}}, 18.4366e-9) -> {{13.56e6, 25 + j0}}.
#include <span>
#include <vector>

#include "rf/impedance_point.h"

namespace antenna::rf {

inline constexpr double kSpeedOfLight_m_per_s = 299792458.0;

// One-way delay of a cable from its length and velocity factor (0 < vf <= 1):
//   cableDelay_s(1.0, 0.66) -> 5.0540 ns (a metre of solid-PE coax).
// Throws std::invalid_argument for a negative or non-finite length or a
// velocity factor outside (0, 1].
double cableDelay_s(double length_m, double velocityFactor);

// The impedances at the far end of the line, in the order given. Throws
// std::invalid_argument for a non-finite delay or a reference impedance that is
// not positive and finite. A point whose reflection the line turns onto the
// open circuit (Gamma_port = 1, only a lossless load can do that) comes out
// non-finite, and a fit refuses it by name.
std::vector<ImpedancePoint> extendPort(std::span<const ImpedancePoint> measured, double delay_s,
                                       double Z0_ohm = 50.0);

}  // namespace antenna::rf
