#pragma once
// Stepping a part through the chosen E-series, as the arrow keys and the mouse
// wheel do: from the value now on the board (the stepped one, else the chosen
// single part, pair or exact value) to the next value of the series above or
// below it. A value between two series values (a pair, an exact value) steps
// to the neighbour in that direction. The stepped part then goes on the board
// alone, as typed; the others stay.
//   typical road, E24 singles: C2 180 pF, +1 -> 200 pF (Fr falls), -1 -> 160 pF
#include <optional>
#include <string>

#include "logic/tuner/tuner_inputs.h"

namespace antenna::tuner {

struct StepResult {
  TunerInputs inputs;   // the new inputs; the given ones when nothing moved
  std::string message;  // why nothing moved: no value to step from, or the end of the range
};

// `steps` positive steps up, negative down, 0 nothing.
StepResult stepPart(const TunerInputs& inputs, TunerPart part, int steps);

}  // namespace antenna::tuner
