/*
 * Turns the fitted parts and the coil's L and R into two parallel lists, the parameters to vary
 * and the network element each one sets, and runs the seeded trials on them. Each trial's values
 * are matched to the targets by position, put into the nominal network and judged by the caller's
 * outcome function. A run that cannot be made returns no spread, but the part or the message that
 * explains why.
 */
#include "logic/tuner/tuner_spread.h"

#include <stdexcept>
#include <vector>

#include "logic/tuner/part_fitting.h"
#include "rf/network_spread.h"

namespace antenna::tuner {
namespace {

rf::SpreadTarget targetOf(TunerPart part) {
  return part == TunerPart::kRext ? rf::SpreadTarget::Rext
         : part == TunerPart::kC1 ? rf::SpreadTarget::C1
                                  : rf::SpreadTarget::C2;
}

}  // namespace

SpreadRun runSpread(const TunerInputs& inputs, const std::array<PartResult, 3>& parts,
                    const rf::Network& nominal, const rf::NetworkOutcome& outcome) {
  std::vector<rf::SpreadParameter> parameters;
  std::vector<rf::SpreadTarget> targets;
  for (TunerPart part : kAllTunerParts) {
    for (double value : parts[static_cast<std::size_t>(part)].fitted_values_SI) {
      // A zero value gets no entry in either list, so equal indexes still mean the same part.
      if (value == 0) continue;
      const rf::Tolerance tolerance = partTolerance(inputs, part, value);
      // The lower bound would reach zero or less: a value of 10 with a half-width of 10 ends the
      // run here, naming the part.
      if (tolerance.halfWidth(value) >= value)
        return {std::nullopt, {part, value, {}}};
      parameters.push_back({partName(part), value, tolerance});
      targets.push_back(targetOf(part));
    }
  }
  parameters.push_back(
      {"coil L", nominal.coil.L_H, rf::Tolerance::fraction(inputs.coil_L_tolerance_rel)});
  targets.push_back(rf::SpreadTarget::CoilL);
  parameters.push_back(
      {"coil R", nominal.coil.R_ohm, rf::Tolerance::fraction(inputs.coil_R_tolerance_rel)});
  targets.push_back(rf::SpreadTarget::CoilR);

  rf::MonteCarloOptions options;
  options.trials = inputs.spread_trials;
  options.seed = inputs.spread_seed;
  options.keep_outcomes = true;
  const rf::SpreadEvaluator evaluate = [&](std::span<const double> values) {
    return outcome(rf::networkWithSpreadValues(nominal, targets, values));
  };
  try {
    return {rf::monteCarloSpread(parameters, evaluate, options), {}};
  } catch (const std::invalid_argument& e) {
    return {std::nullopt, {std::nullopt, 0, e.what()}};
  }
}

}  // namespace antenna::tuner
