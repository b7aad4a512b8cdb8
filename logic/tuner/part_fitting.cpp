/*
 * Takes each part from its exact value to what is fitted: a standard choice from the series, then
 * the values to place, then their combined value and its error. A value of 0 stands for "none"
 * throughout.
 */
#include "logic/tuner/part_fitting.h"

#include "logic/tuner/recompute.h"
#include "rf/standard_value_choice.h"

namespace antenna::tuner {

rf::ValueRange partRange(TunerPart part) {
  return part == TunerPart::kRext ? rf::defaultValueRange(rf::PartKind::Resistor)
                                  : rf::ValueRange{1e-12, 10e-9};
}

std::array<PartResult, 3> fitParts(const TunerInputs& inputs,
                                   const std::optional<rf::MatchingParts>& exact) {
  std::array<PartResult, 3> parts;
  for (TunerPart part : kAllTunerParts) {
    const std::size_t i = static_cast<std::size_t>(part);
    PartResult& r = parts[i];
    r.exact_SI = exact ? partOf(*exact, part) : 0;
    if (r.exact_SI > 0) {
      const rf::SeriesValues values(inputs.series, partRange(part));
      r.choice = rf::chooseStandardValue(partKind(part), r.exact_SI, values, true);
    }
    // A value set by hand wins over parts_use and needs no exact value or choice.
    if (inputs.fitted_SI[i]) {
      r.stepped = true;
      r.fitted_values_SI = {*inputs.fitted_SI[i]};
    } else if (!r.choice) {
      r.fitted_values_SI = {};
    } else if (inputs.parts_use == PartsUse::kExact) {
      r.fitted_values_SI = {r.exact_SI};
    } else if (inputs.parts_use == PartsUse::kSingles || !r.choice->pair) {
      r.fitted_values_SI = {r.choice->single_SI};
    } else {
      r.fitted_values_SI = {r.choice->pair->first_SI, r.choice->pair->second_SI};
    }
    // Zero means nothing is combined yet: the first value is taken as it is, and only a second
    // goes through parallelValue. An empty list leaves 0.
    r.fitted_SI = 0;
    for (double v : r.fitted_values_SI)
      r.fitted_SI = r.fitted_SI == 0 ? v : rf::parallelValue(partKind(part), r.fitted_SI, v);
    // Signed and relative to the exact value: 39 pF fitted for 40 pF gives -0.025.
    r.fitted_error_rel = r.exact_SI > 0 ? (r.fitted_SI - r.exact_SI) / r.exact_SI : 0;
  }
  return parts;
}

rf::MatchingParts fittedParts(const std::array<PartResult, 3>& parts) {
  rf::MatchingParts out;
  for (TunerPart part : kAllTunerParts)
    partOf(out, part) = parts[static_cast<std::size_t>(part)].fitted_SI;
  return out;
}

rf::Tolerance partTolerance(const TunerInputs& inputs, TunerPart part, double value_SI) {
  if (part == TunerPart::kRext) {
    if (inputs.resistor_tolerance_rel)
      return rf::Tolerance::fraction(*inputs.resistor_tolerance_rel);
  } else if (inputs.capacitor_tolerance_rel || inputs.capacitor_tolerance_F) {
    // Either typed capacitor tolerance replaces the series default as a whole, and the one not
    // typed counts as 0: 5 % alone gives {0.05, 0}.
    return {inputs.capacitor_tolerance_rel.value_or(0), inputs.capacitor_tolerance_F.value_or(0)};
  }
  return rf::defaultTolerance(partKind(part), value_SI, inputs.series);
}

}  // namespace antenna::tuner
