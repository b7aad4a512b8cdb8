/*
 * Derives correction factors from one measured reference coil and carries them over to another
 * coil's estimates. calibrateCoilModel checks its inputs, runs estimateCoil on the reference and
 * divides the measured values by the modelled ones. applyCalibration multiplies the same model's
 * estimate by the L factor and appends the result as a further entry. Both find the model through
 * findModel, so a factor is taken from, and applied to, an uncalibrated value.
 */
#include "rf/coil_calibration.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "rf/coil_input_check.h"

namespace antenna::rf {
namespace {

// The finite test has to stay: NaN compares false with everything and would pass value <= 0.
std::optional<std::string> checkMeasured(double value, const char* name) {
  const std::string quantity = name;
  if (!std::isfinite(value)) return quantity + " must be a finite number";
  if (value <= 0) return quantity + " must be greater than zero";
  return std::nullopt;
}

// Skipping calibrated entries keeps a second calibration from multiplying onto the first. The
// pointer refers into estimates.inductance and is invalid once that vector grows.
const InductanceEstimate* findModel(const CoilEstimates& estimates, InductanceModel model) {
  for (const InductanceEstimate& estimate : estimates.inductance)
    if (estimate.model == model && !estimate.calibrated) return &estimate;
  return nullptr;
}

std::string_view outlineName(CoilOutline outline) {
  switch (outline) {
    case CoilOutline::Rectangular:
      return "rectangular";
    case CoilOutline::Square:
      return "square";
    case CoilOutline::Circular:
      return "circular";
    case CoilOutline::Hexagonal:
      return "hexagonal";
    case CoilOutline::Octagonal:
      return "octagonal";
  }
  return "other";
}

std::string factorText(double factor) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", factor);
  return text;
}

}  // namespace

CalibrationResult calibrateCoilModel(InductanceModel model, const CoilMeasurement& measured,
                                     const CoilEstimateOptions& options) {
  // estimateCoil throws on what this check and the next reject; running them first turns bad input
  // into a reason.
  if (const auto error = checkCoilLayout(measured.coil))
    return {std::nullopt, "reference coil's " + describe(*error, measured.coil.outline)};
  if (const auto error = checkCoilEstimateOptions(options))
    return {std::nullopt, describe(*error, measured.coil.outline)};
  if (auto error = checkMeasured(measured.L_H, "measured inductance"))
    return {std::nullopt, *error};
  if (measured.R_ohm) {
    if (auto error = checkMeasured(*measured.R_ohm, "measured resistance"))
      return {std::nullopt, *error};
  }

  const CoilEstimates reference = estimateCoil(measured.coil, options);
  const InductanceEstimate* estimate = findModel(reference, model);
  const std::string modelName(inductanceModelName(model));
  // No entry means the outline is outside the model, as with the segment sum on a circle. An entry
  // without L, as for 2.5 turns there, is caught separately below.
  if (!estimate) {
    return {std::nullopt, modelName + " does not apply to a " +
                              std::string(outlineName(measured.coil.outline)) + " coil"};
  }
  if (!estimate->L_H) return {std::nullopt, modelName + " gives no value for the reference coil"};

  CoilCalibration calibration;
  calibration.model = model;
  calibration.outline = measured.coil.outline;
  calibration.L_factor = measured.L_H / *estimate->L_H;
  if (measured.R_ohm) {
    // ac_ohm is empty when the reference's trace length came out as zero or less.
    if (!reference.resistance.ac_ohm)
      return {std::nullopt, "the reference coil has no resistance estimate to calibrate"};
    calibration.R_factor = *measured.R_ohm / *reference.resistance.ac_ohm;
  }
  return {calibration, {}};
}

void applyCalibration(CoilEstimates& estimates, const CoilCalibration& calibration) {
  // Done before the model lookup, so R is calibrated even when the model has no L for this coil.
  if (calibration.R_factor && estimates.resistance.ac_ohm)
    estimates.resistance.calibratedAc_ohm = *estimates.resistance.ac_ohm * *calibration.R_factor;

  const InductanceEstimate* model = findModel(estimates, calibration.model);
  if (!model || !model->L_H) return;

  // A copy, so the uncalibrated entry stays as it is; the band and the model's warnings come
  // along.
  InductanceEstimate calibrated = *model;
  calibrated.calibrated = true;
  calibrated.calibrationFactor = calibration.L_factor;
  calibrated.L_H = *model->L_H * calibration.L_factor;
  // The resonance goes with 1 / sqrt(L): a factor of 1.21 lowers it by 1.1.
  calibrated.selfResonance_Hz = selfResonance_Hz(*calibrated.L_H, estimates.selfCapacitance_F);
  // The self-resonance moves with L: its warning is decided again.
  std::erase_if(calibrated.warnings, [](const CoilWarningNote& note) {
    return note.code == CoilWarning::SelfResonanceBelowThreeCarriers;
  });
  if (auto warning = selfResonanceWarning(calibrated.selfResonance_Hz, estimates.selfCapacitance_F,
                                          estimates.f_Hz))
    calibrated.warnings.push_back(std::move(*warning));
  if (calibration.outline != estimates.outline) {
    calibrated.warnings.push_back(
        {CoilWarning::CalibratedOnOtherOutline,
         "calibrated on a " + std::string(outlineName(calibration.outline)) +
             " coil, applied to a " + std::string(outlineName(estimates.outline)) + " one",
         {}});
  }
  const double factor = calibration.L_factor;
  // Deviation counts both ways: 0.75 and 1.25 are warned of, 1.1 is not.
  if (std::abs(factor - 1) > kCalibrationWarnDeviation) {
    calibrated.warnings.push_back(
        {CoilWarning::CalibrationFactorLarge,
         "the calibration scales the model by " + factorText(factor) +
             ", more than 20 %: check that the reference coil is of the same family and that "
             "its measurement leaves out the fixture and the leads",
         {factorText(factor)}});
  }
  estimates.inductance.push_back(std::move(calibrated));
}

}  // namespace antenna::rf
