#pragma once
// Whether L holds still across the band. Each point's local inductance, with
// the self-capacitance taken off,
//   L_i = Im(1 / (1/Z_i - jw_i C)) / w_i,
// is regressed on ln f. An air coil's L is flat to within its noise (the
// proximity effect moves it by well under a percent per decade); a coil on
// ferrite loses L as the ferrite's permeability falls with frequency, which a
// constant-L model cannot follow.
//   The reference pages' coil (0.7 uH, 1.7 Ohm, 9.12 pF), swept over 1..40 MHz
//   with C = 9.12 pF taken off, has L_i = 0.7 uH at every point: fall 0 %.
#include <span>

#include "rf/impedance_point.h"

namespace antenna::rf {

struct InductanceTrend {
  double meanL_H = 0;
  // Fall across the band along the fitted line, 100 (L(f_low) - L(f_high)) / mean
  // L: positive when L falls with frequency.
  double fall_pct = 0;
  // The line's slope over its standard error (from the scatter about the line):
  // strongly negative when the fall is real rather than noise. Infinite for a
  // fall in noise-free data, 0 for no slope at all.
  double slopeOverError = 0;
};

// Points sorted by frequency, at least three distinct frequencies; otherwise
// the trend is flat (all zero).
InductanceTrend inductanceTrend(std::span<const ImpedancePoint> sorted, double C_F);

}  // namespace antenna::rf
