#pragma once
// Rext, C1 and C2 that give exactly the target impedance, Za + 0j, at f0 and
// the target Q, for every preset topology.
//
// The coil at f0 is its effective series impedance Reff + j w Leff, that of
// (R + jwL) || Cant; with Cant = 0 these are R and L. Rext sets the Q:
//   single-ended and balun   Rext = w Leff / Q - Reff
//   differential             Rext = w Leff / (2Q) - Reff / 2   (per line)
// The differential form is the reference pages' w L/(2Q) - Rcoil with Rcoil
// the resistance of HALF the coil: each half (L/2, R/2, Rext) then has Q, and
// so has the whole loop, w L / (R + 2 Rext) = Q. Taking the whole coil's R
// there would give a higher Q than asked.
// The L-section (l_section.h) then solves C1 and C2 for the impedance the
// matching network's input must show. With MatchTarget::port = kChip (the
// default) that is the impedance for which the chip, through the EMC filter
// and the balun, sees exactly Za: the filter's own reactance is tuned out by
// the match rather than left as an error. With kAntenna the matching
// network's input itself shows Za and the filter is left as it is.
//
// Worked example (reference pages; Q = 35, Za = 50 Ohm, 13.56 MHz):
//   exactMatch({.coil = {1.5e-6, 1.0, 0}}, {})
//     -> Rext 2.6514 Ohm, C1 24.948 pF, C2 67.095 pF
// and for the calculator's typical road (635.61 nH, 0.31 Ohm):
//     -> Rext 1.2373 Ohm, C1 38.623 pF, C2 178.954 pF
#include <optional>
#include <string>

#include "rf/carrier.h"
#include "rf/input_check.h"
#include "rf/network.h"

namespace antenna::rf {

// A coil whose effective inductance at f0 is more than this many times its L
// is refused as too close to its self-resonance (about sqrt(2) f0 for a
// lossless coil). Past it, Leff moves by a larger fraction than Cant does, so
// the match would rest mostly on the least certain number of the coil model,
// and one lumped capacitance stops describing the winding well.
inline constexpr double kMaxEffectiveInductanceRatio = 2.0;

struct MatchTarget {
  double Z_ohm = 50;  // Za; for kDifferential across both lines (e.g. 700)
  double Q = 35;      // 35 for ISO/IEC 14443, 100 for ISO/IEC 15693
  double f0_Hz = kCarrier_Hz;
  Port port = Port::kChip;  // where Za is to be seen
  double max_inductance_ratio = kMaxEffectiveInductanceRatio;
};

enum class MatchFailure {
  kNone,
  kCoilSelfResonantBelowF0,    // Leff <= 0
  kCoilSelfResonanceTooClose,  // Leff > max_inductance_ratio * L
  kCoilBelowTargetQ,           // Rext would be negative
  kBranchConductanceTooHigh,   // no real root: G > 1/Rt
  kShuntCapacitorNegative,     // C2 would be negative
  kSeriesCapacitorNegative,    // C1 would be negative (only with a complex target)
};

// The numbers a failure turns on, for a caller that words it in its own
// language; the reason holds the same in English. Zero where a failure does
// not use one.
struct MatchFailureFacts {
  double f0_Hz = 0;
  double f_self_Hz = 0;             // self-resonance failures
  double inductance_ratio = 0;      // Leff / L, kCoilSelfResonanceTooClose
  double max_inductance_ratio = 0;  // the most accepted
  double coil_Q = 0;                // the coil's own Q at f0, kCoilBelowTargetQ
  double target_Q = 0;
  double Rext_ohm = 0;              // what Rext would be (negative)
  double conductance_S = 0;         // coil with Rext, kBranchConductanceTooHigh
  double R_target_ohm = 0;          // the resistance one line is matched to
  double C_F = 0;                   // the capacitor that would be negative
};

struct MatchResult {
  std::optional<MatchingParts> parts;  // one line's parts, when a match exists
  MatchFailure failure = MatchFailure::kNone;
  std::string reason;  // plain words with the numbers that decided; empty with parts
  MatchFailureFacts facts;
};

// network.parts is not read; the answer's parts replace it. Throws
// std::invalid_argument with the validate() message for an unusable coil,
// filter, balun or target: those are errors, not matches that do not exist.
MatchResult exactMatch(const Network& network, const MatchTarget& target);

// The second half of the match alone: C1 and C2 for the Rext already in
// network.parts (target.Q is not read). The tuning advice uses it to centre a
// network without touching its resistor. Throws as exactMatch does, and for
// a negative or non-finite Rext.
MatchResult matchCapacitors(const Network& network, const MatchTarget& target);

// The short name antenna_calc reports beside the reason, e.g.
// "coil-below-target-Q".
std::string_view failureName(MatchFailure failure);

InputCheck validate(const MatchTarget& target);

}  // namespace antenna::rf
