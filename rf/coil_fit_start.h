#pragma once
// Where the coil fit starts. Across the self-resonance the relative residuals
// have local minima (the model's resonance on the wrong side of the measured
// one), so the start has to put the model's resonance near the sweep's:
//  - L from the low-frequency slope of Im Z: well below the self-resonance
//    Im Z = wL, whatever R is;
//  - C from the self-resonance where the sweep crosses it (Im Z falling through
//    zero at the |Z| peak), C = 1 / ((2 pi f_sr)^2 L);
//  - or else from the admittance line: for wL >> R, Y = 1/(R + jwL) + jwC gives
//    w Im Y = w^2 C - 1/L, a straight line in w^2 with slope C and intercept
//    -1/L, fitted by linear least squares.
//   The reference pages' coil (0.7 uH, 1.7 Ohm, 9.12 pF) resonates by itself at
//   1 / (2 pi sqrt(LC)) = 62.99 MHz; swept over 1..100 MHz its Im Z falls
//   through zero there (the crossing lands within 0.1 % of it), and the low-end
//   slope gives L within 3 %: a start inside the right minimum's valley.
// Every function takes the points sorted by frequency, with finite positive
// frequencies and finite non-zero impedances.
#include <optional>
#include <span>
#include <vector>

#include "rf/coil_model.h"
#include "rf/impedance_point.h"
#include "rf/skin_coil.h"

namespace antenna::rf {

// Least-squares slope of Im Z against w through the origin over the lowest
// tenth of the points (at least 3), kept below half the self-resonance when the
// sweep crosses it (below the resonance itself when no point lies that low).
// Not positive when the low end is not inductive.
double lowEndInductance_H(std::span<const ImpedancePoint> sorted);

// Where Im Z falls through zero next to the |Z| peak, interpolated linearly in
// Im Y (smooth there, where Im Z jumps from large positive to large negative).
std::optional<double> selfResonanceCrossing_Hz(std::span<const ImpedancePoint> sorted);

struct AdmittanceLine {
  double C_F = 0;             // slope of w Im Y against w^2
  double inverseL_per_H = 0;  // minus its intercept: 1/L
};
// Empty for fewer than two distinct frequencies.
std::optional<AdmittanceLine> admittanceLine(std::span<const ImpedancePoint> sorted);

// Starting R for the given L and C: the median of Re of the series branch,
// Re 1/(1/Z - jwC); a tiny positive value where that is not positive.
double seriesResistanceStart_ohm(std::span<const ImpedancePoint> sorted, double L_H, double C_F);

// The starts the fit tries, each with every parameter positive: from the
// self-resonance crossing, from the admittance line, from the low-end slope with
// a self-resonance ten times above the sweep, and from the caller's guess. With
// the skin term the starting resistance is split evenly between R_dc and k sqrt(f)
// at the middle of the sweep. Empty when the low end is not inductive.
std::vector<SkinCoil> coilFitStarts(std::span<const ImpedancePoint> sorted, bool skin,
                                    const std::optional<CoilModel>& guess);

}  // namespace antenna::rf
