#pragma once
// The workbench's one computation: inputs in, everything the window shows out.
// It never throws for any inputs: what cannot be used is named in
// TunerResults::errors, a match that does not exist in no_match, a number that
// cannot be given in its missing_ text.
//   TunerInputs in;                   // the typical road, single-ended 50 Ohm, Q 35
//   in.parts_use = PartsUse::kExact;
//   recompute(in).Zin_ohm             -> 50 + j0 Ohm (to 1e-9)
//   in.parts_use = PartsUse::kPairs;  // E24: 1.3 || 27 Ohm, 33 + 5.6 pF, 110 + 68 pF
//   recompute(in).parts[1].fitted_SI  -> 38.6e-12
#include "logic/tuner/tuner_inputs.h"
#include "logic/tuner/tuner_results.h"
#include "plot/chart_data.h"

namespace antenna::tuner {

// `charts` sets the plots' size and wording (the window's own); the defaults
// draw 720 x 480 in English.
TunerResults recompute(const TunerInputs& inputs, const plot::ChartOptions& charts = {});

// The coil, the target Q and the exact match alone, as recompute() finds them,
// without sweep, spread or plots: what stepping a part needs.
struct MatchOnly {
  std::vector<InputProblem> errors;
  rf::CoilModel coil;
  std::optional<rf::MatchingParts> exact;
  std::array<PartResult, 3> parts;
};
MatchOnly matchOnly(const TunerInputs& inputs);

// The search range of the standard values: 1 pF to 10 nF for capacitors (below
// 1 pF a C0G part's own tolerance is as large as its value), 0.1 Ohm to
// 1 MOhm for resistors.
rf::ValueRange partRange(TunerPart part);

}  // namespace antenna::tuner
