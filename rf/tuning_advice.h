#pragma once
// The reference pages' tuning procedure for a network that misses the tuning
// window, worked out in numbers rather than directions:
//   1. phase with C2, C1 kept: more C2 when the network resonates above the
//      carrier (its phase there is capacitive), less when below. The advice
//      gives the C2 that brings the phase to exactly 0.
//   2. |Z| with C1: less C1 when |Z| at phase 0 is low, more when it is high.
//      At one frequency C1 only adds series reactance, so C1 alone cannot
//      both hold the phase and reach Za: the bench repeats step 1 after each
//      change of C1. The advice gives where that ends, the C1 and C2 that
//      show exactly Za + 0j (Rext and everything else kept): a network
//      built with them is at the window's centre.
// The window's frequency and Za are the target; the impedance is taken from
// `port`, the chip by default (through the EMC filter and the balun, as the
// match targets it). For a differential network the values are per line:
// change C1a and C1b (C2a and C2b) together.
// The two rules of thumb hold for a direct match seen at its own input.
// Behind the EMC filter the chip sees the match transformed, its phase need
// not cross zero near the carrier, and the right direction can be the
// opposite: the advice always gives the computed value and direction, and
// its words say when the rule of thumb does not hold.
//
// Worked example (the calculator's typical road, 635.61 nH and 0.31 Ohm,
// with its exact match's Rext 1.2373 Ohm but C1 and C2 both 10 % low,
// 34.761 and 161.06 pF: 23.3 - j128.8 Ohm at 13.56 MHz):
//   1. the network resonates at 14.29 MHz, above: more C2, 161.06 -> 182.94 pF
//      gives phase 0 at |Z| 62.14 Ohm
//   2. |Z| is high: more C1, 34.761 -> 38.623 pF, C2 retrimmed to 178.95 pF:
//      50 + j0 Ohm
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "rf/exact_match.h"
#include "rf/network.h"
#include "rf/tuning_window.h"

namespace antenna::rf {

// kKeep: the new value is the old one to a millionth.
enum class PartChange { kKeep, kMore, kLess };

// Everything the steps' words show is held here as numbers too, so a window
// can word the procedure in its own language; `steps` is the English.
struct TuningAdvice {
  TuningWindow window;
  MatchingParts parts;     // as the network stands
  bool per_line = false;   // differential: each value is per line
  std::complex<double> Z_ohm;  // as the network stands, at window.f_Hz from the port
  bool inside = false;
  std::optional<double> resonance_Hz;  // the phase zero crossing nearest window.f_Hz

  // Step 1: the C2 that brings the phase to 0 with C1 kept, and what the port
  // shows then. Absent when no C2 alone does.
  std::optional<double> phase_step_C2_F;
  std::complex<double> phase_step_Z_ohm{};
  PartChange C2_change = PartChange::kKeep;  // step 1's direction
  // The rule of thumb gives the other direction (or none: no resonance).
  bool C2_against_rule = false;
  // |Z| where step 2 starts: at phase 0 after step 1, or as the network
  // stands when step 1 has no C2.
  double phase_zero_Z_magnitude_ohm = 0;

  // Step 2's end: the network's parts with the new C1 and C2. Absent when no
  // pair of capacitors reaches Za with this Rext (then failure and reason
  // say why, as for a match).
  std::optional<MatchingParts> tuned;
  std::complex<double> tuned_Z_ohm{};
  bool tuned_inside = false;
  PartChange C1_change = PartChange::kKeep;  // step 2's direction
  bool C1_against_rule = false;

  MatchFailure failure = MatchFailure::kNone;
  MatchFailureFacts failure_facts;  // the failed match's numbers
  std::string match_reason;         // the failed match's own words
  std::string reason;               // those, after what was asked of it
  std::vector<std::string> steps;  // the procedure in words, with the values
};

// Throws std::invalid_argument with the validate() message for an unusable
// network or window.
TuningAdvice adviseTuning(const Network& network, const TuningWindow& window = {},
                          Port port = Port::kChip);

}  // namespace antenna::rf
