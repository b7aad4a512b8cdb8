#pragma once
// The rules a whole set of inputs keeps: each value its field's own (inputs
// may come from a design file, not through a field), then the rules between
// them: the sweep's ends in order, a known protocol preset. One problem per
// broken rule.
//   sweep 17 MHz to 10 MHz -> {kSweepOrder, {"17", "10"}}
#include <optional>
#include <string>
#include <vector>

#include "logic/tuner/input_problem.h"
#include "logic/tuner/tuner_inputs.h"
#include "rf/protocol_limits.h"

namespace antenna::tuner {

std::vector<InputProblem> inputErrors(const TunerInputs& inputs);

// The Q the inputs ask for: the preset's limit, or the typed value; none for
// an unknown preset.
std::optional<double> targetQ(const TunerInputs& inputs);

// Every preset the inputs may name: the reference pages' two rows, then the
// protocol table's rows (rf/protocol_limits.h).
std::vector<rf::ProtocolLimit> qPresets();

}  // namespace antenna::tuner
