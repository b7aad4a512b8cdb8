#include "logic/tuner/coil_source.h"

#include "rf/coil_input_check.h"

namespace antenna::tuner {
namespace {

CoilFromInputs fromGeometry(const TunerInputs& inputs) {
  CoilFromInputs out;
  if (auto bad = rf::checkCoilLayout(inputs.geometry)) {
    out.error = "coil geometry: " + rf::describe(*bad, inputs.geometry.outline);
    return out;
  }
  const rf::CoilEstimates estimates = rf::estimateCoil(inputs.geometry);
  for (const rf::InductanceEstimate& e : estimates.inductance) {
    if (e.model != inputs.inductance_model) continue;
    for (const rf::CoilWarningNote& note : e.warnings) out.notes.push_back(note.text);
    if (!e.L_H) {
      out.error = "coil geometry: " + std::string(rf::inductanceModelName(e.model)) +
                  " gives no inductance for this coil";
      return out;
    }
    const rf::CoilResistanceEstimate& r = estimates.resistance;
    const std::optional<double> R = inputs.inductance_model == rf::InductanceModel::CalculatorRule
                                        ? r.calculatorRule_ohm
                                        : r.ac_ohm;
    if (!R || !(*R > 0)) {
      out.error = "coil geometry: no resistance can be estimated for this coil";
      return out;
    }
    out.coil = rf::CoilModel{*e.L_H, *R, estimates.selfCapacitance_F};
    return out;
  }
  out.error = "coil geometry: " + std::string(rf::inductanceModelName(inputs.inductance_model)) +
              " does not apply to this outline";
  return out;
}

CoilFromInputs fromMeasurement(const TunerInputs& inputs) {
  CoilFromInputs out;
  if (!inputs.measurement) {
    out.error = "coil from a measurement: no measurement is loaded";
    return out;
  }
  if (inputs.measurement->kind != MeasurementKind::kCoil) {
    out.error =
        "coil from a measurement: the loaded measurement is of the tuned antenna, not of the "
        "coil alone";
    return out;
  }
  const rf::CoilFit fit = rf::fitCoil(inputs.measurement->data.points);
  out.fit = fit;
  if (fit.refusal) {
    out.error = inputs.measurement->path + ": " + fit.refusal->text;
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
