#pragma once
// The rules a whole set of inputs keeps beyond each field's own: the sweep's
// ends in order, a known protocol preset, a usable filter and balun, tolerances
// below 100 %, a trial count within the engine's cap. One sentence per broken
// rule, naming the field as the window labels it.
//   sweep 17 MHz to 10 MHz -> "sweep: \"sweep to\" must lie above \"sweep from\" ..."
#include <optional>
#include <string>
#include <vector>

#include "logic/tuner/tuner_inputs.h"
#include "rf/protocol_limits.h"

namespace antenna::tuner {

std::vector<std::string> inputErrors(const TunerInputs& inputs);

// The Q the inputs ask for: the preset's limit, or the typed value; none for
// an unknown preset.
std::optional<double> targetQ(const TunerInputs& inputs);

// Every preset the inputs may name: the reference pages' two rows, then the
// protocol table's rows (rf/protocol_limits.h).
std::vector<rf::ProtocolLimit> qPresets();

}  // namespace antenna::tuner
