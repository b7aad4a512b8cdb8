#pragma once
// Why the workbench cannot compute a set of inputs, as data: the rule that is
// broken, the fields it names (so a window can mark them) and the values it
// turns on. A window words it in its own language; problemMessage is the
// English sentence, for a design file's refusal and the tests.
//   sweep from 17 MHz to 10 MHz
//     -> {kSweepOrder, figures {"17", "10"}}, fields {kSweepFrom, kSweepTo}
//     problemMessage -> "sweep: \"sweep to\" must lie above \"sweep from\" (got 17 to 10 MHz)"
//   trace spacing 0 mm between 2 turns
//     -> {kCoilLayout, coil {Spacing, kZeroWithSeveralTurns}}, fields {kSpacing}
//     problemMessage -> "coil geometry: spacing between turns must be greater than zero when
//                        there is more than one turn"
#include <optional>
#include <string>
#include <vector>

#include "logic/tuner/field_parse.h"
#include "rf/coil_estimates.h"
#include "rf/coil_fit.h"
#include "rf/coil_input_check.h"
#include "rf/coil_layout.h"

namespace antenna::tuner {

enum class ProblemKind {
  kFieldValue,          // `refusal`: a value breaks its field's own rule
  kUnknownPreset,       // `text`: a protocol preset's name no table holds
  kSweepOrder,          // `figures`: the sweep's from and to, in MHz
  kCoilLayout,          // `coil_input` (on `outline`): the geometry breaks a rule
  kNoInductance,        // `model` gives no value for this coil
  kNoResistance,        // no resistance can be estimated for this coil
  kModelNotForOutline,  // `model` is made for other outlines
  kNoMeasurement,       // the coil is to come from a measurement and none is loaded
  kTunedMeasurement,    // the loaded measurement is of the tuned antenna, not the coil
  kFitRefused,          // `text`: the measurement's file; `fit_refusal` why it is no coil
  kEngine,              // `text`: the engine's own sentence, for a rule the checks missed
};

struct InputProblem {
  ProblemKind kind = ProblemKind::kEngine;
  std::optional<FieldRefusal> refusal;
  std::optional<rf::CoilInputError> coil_input;
  rf::CoilOutline outline = rf::CoilOutline::Rectangular;
  rf::InductanceModel model = rf::InductanceModel::CalculatorRule;
  std::optional<rf::CoilFitRefusal> fit_refusal;
  std::string text;
  std::vector<std::string> figures;
};

// The typed fields a problem is about, for a window to mark.
std::vector<TunerField> problemFields(const InputProblem& problem);

std::string problemMessage(const InputProblem& problem);

// The engine's sentence for what it refused: a problem of kind kEngine.
InputProblem engineProblem(std::string sentence);

}  // namespace antenna::tuner
