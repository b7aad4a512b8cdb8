/*
 * Turns the tuner's inputs into one coil model or an error that says why there is none. The chosen
 * source decides the path: a geometry is checked, estimated and searched for the selected model, a
 * measurement is fitted, and typed values pass through as they are. A failing path returns at its
 * first problem.
 */
#include "logic/tuner/coil_source.h"

#include "rf/coil_input_check.h"

namespace antenna::tuner {
namespace {

// Outline and model are filled in for every kind of problem; callers add the details that only
// their kind has.
InputProblem problem(ProblemKind kind, const TunerInputs& inputs) {
  InputProblem p;
  p.kind = kind;
  p.outline = inputs.geometry.outline;
  p.model = inputs.inductance_model;
  return p;
}

CoilFromInputs fromGeometry(const TunerInputs& inputs) {
  CoilFromInputs out;
  if (auto bad = rf::checkCoilLayout(inputs.geometry)) {
    out.error = problem(ProblemKind::kCoilLayout, inputs);
    out.error->coil_input = std::move(bad);
    return out;
  }
  const rf::CoilEstimates estimates = rf::estimateCoil(inputs.geometry);
  for (const rf::InductanceEstimate& e : estimates.inductance) {
    if (e.model != inputs.inductance_model) continue;
    // Copied before the inductance is tested, so the warnings reach the caller even when the model
    // gave no value.
    out.warnings = e.warnings;
    if (!e.L_H) {
      out.error = problem(ProblemKind::kNoInductance, inputs);
      return out;
    }
    const rf::CoilResistanceEstimate& r = estimates.resistance;
    const std::optional<double> R = inputs.inductance_model == rf::InductanceModel::CalculatorRule
                                        ? r.calculatorRule_ohm
                                        : r.ac_ohm;
    // Written as !(R > 0) so that NaN is refused too; R <= 0 would let it through.
    if (!R || !(*R > 0)) {
      out.error = problem(ProblemKind::kNoResistance, inputs);
      return out;
    }
    out.coil = rf::CoilModel{*e.L_H, *R, estimates.selfCapacitance_F};
    return out;
  }
  // Reached only when no estimate in the list belongs to the selected model.
  out.error = problem(ProblemKind::kModelNotForOutline, inputs);
  return out;
}

CoilFromInputs fromMeasurement(const TunerInputs& inputs) {
  CoilFromInputs out;
  if (!inputs.measurement) {
    out.error = problem(ProblemKind::kNoMeasurement, inputs);
    return out;
  }
  if (inputs.measurement->kind != MeasurementKind::kCoil) {
    out.error = problem(ProblemKind::kTunedMeasurement, inputs);
    return out;
  }
  const rf::CoilFit fit = rf::fitCoil(inputs.measurement->data.points);
  // Stored before the refusal test, so the caller also receives a refused fit.
  out.fit = fit;
  if (fit.refusal) {
    out.error = problem(ProblemKind::kFitRefused, inputs);
    out.error->text = inputs.measurement->path;
    out.error->fit_refusal = fit.refusal;
    return out;
  }
  out.coil = fit.coil;
  return out;
}

}  // namespace

CoilFromInputs coilFromInputs(const TunerInputs& inputs) {
  switch (inputs.coil_source) {
    case CoilSource::kGeometry:
      return fromGeometry(inputs);
    case CoilSource::kMeasurement:
      return fromMeasurement(inputs);
    case CoilSource::kTyped:
      break;
  }
  CoilFromInputs out;
  out.coil = inputs.typed;
  return out;
}

}  // namespace antenna::tuner
