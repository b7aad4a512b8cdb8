#pragma once
// The parts that go on the board for an exact match: each part's nearest
// standard value and parallel pair from the inputs' series, and the one the
// inputs use (exact, single or pair), unless the user stepped or typed that
// part, which then goes on as typed. A part the match leaves out (C2 or Rext
// of 0) stays out.
//   typical road, exact 1.2373 Ohm, 38.623 pF, 178.95 pF, E24 pairs
//     -> 27 || 1.3 Ohm, 33 + 5.6 pF, 110 + 68 pF
#include <array>
#include <optional>

#include "logic/tuner/tuner_inputs.h"
#include "logic/tuner/tuner_results.h"
#include "rf/part_tolerance.h"

namespace antenna::tuner {

// `exact` none (no match): only stepped or typed parts are fitted.
std::array<PartResult, 3> fitParts(const TunerInputs& inputs,
                                   const std::optional<rf::MatchingParts>& exact);

// The parts' combined values as a network takes them.
rf::MatchingParts fittedParts(const std::array<PartResult, 3>& parts);

// The tolerance a fitted value is bought with: the inputs' when given, else
// the series' own grade.
rf::Tolerance partTolerance(const TunerInputs& inputs, TunerPart part, double value_SI);

}  // namespace antenna::tuner
