#pragma once
// The coil the match takes, from wherever the inputs say: typed L, R, Cant;
// the geometry through the chosen inductance model (the calculator's N^1.8
// rule with its 5 x DC resistance; any other model with the skin-effect
// resistance, a lower bound); or the fit to a measurement of the coil alone.
//   the typical road's geometry, calculator rule -> 635.6 nH, 0.305 Ohm, Cant 2.04 pF
#include <optional>
#include <string>
#include <vector>

#include "logic/tuner/input_problem.h"
#include "logic/tuner/tuner_inputs.h"
#include "rf/coil_fit.h"
#include "rf/coil_warning.h"

namespace antenna::tuner {

struct CoilFromInputs {
  std::optional<rf::CoilModel> coil;  // none: `error` says why
  std::optional<InputProblem> error;
  std::optional<rf::CoilFit> fit;  // with a measurement of the coil
  std::vector<rf::CoilWarningNote> warnings;  // the geometry's model on its own footing
};

CoilFromInputs coilFromInputs(const TunerInputs& inputs);

}  // namespace antenna::tuner
