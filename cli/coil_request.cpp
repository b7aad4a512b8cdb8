/*
 * Turns a coil request's keys into an SI layout, runs the estimator on it and writes the results
 * back in the request's units. The layout is read and checked first, then the frequency and
 * permittivity, then the optional calibration, which reuses the same layout reader on its own
 * nested object. Calibration is applied to the finished estimates, so it has to happen before the
 * JSON rows are built.
 */
#include "cli/coil_request.h"

#include <optional>
#include <string>

#include "cli/request_error.h"
#include "cli/units.h"
#include "rf/coil_calibration.h"
#include "rf/coil_estimates.h"
#include "rf/coil_input_check.h"

namespace antenna::cli {
namespace {

// The last return stands for "octagonal" and relies on choice() letting through only the listed
// names. A shape added to the list needs its own line here, or it would be taken for an octagon.
rf::CoilOutline requestedOutline(RequestKeys& keys) {
  const std::string shape = keys.choice(
      "shape", {"rectangular", "square", "circular", "hexagonal", "octagonal"});
  if (shape == "rectangular") return rf::CoilOutline::Rectangular;
  if (shape == "square") return rf::CoilOutline::Square;
  if (shape == "circular") return rf::CoilOutline::Circular;
  if (shape == "hexagonal") return rf::CoilOutline::Hexagonal;
  return rf::CoilOutline::Octagonal;
}

// Which RequestKeys key carries each input, for the library's messages.
std::string keyOf(rf::CoilInput input) {
  switch (input) {
    case rf::CoilInput::OuterA:
    case rf::CoilInput::OuterB: return "outer_mm";
    case rf::CoilInput::Turns: return "turns";
    case rf::CoilInput::Width: return "width_mm";
    case rf::CoilInput::Spacing: return "spacing_mm";
    case rf::CoilInput::Thickness: return "thickness_mm";
    case rf::CoilInput::Frequency: return "f_MHz";
    case rf::CoilInput::SubstratePermittivity: return "permittivity";
    case rf::CoilInput::Resistivity: return "resistivity_ohm_m";
  }
  // The switch has no default, so a compiler that checks enum switches can point out a CoilInput
  // left without a key. This return covers a value that no case names.
  return "?";
}

nlohmann::ordered_json warningsOf(const std::vector<rf::CoilWarningNote>& notes) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& note : notes) list.push_back(note.text);
  return list;
}

// SI value divided by the key's unit, only when the model gave one.
void putIfAny(nlohmann::ordered_json& answer, const char* key, std::optional<double> value,
              double unit = 1) {
  if (value) answer[key] = *value / unit;
}

// The last return serves "current_sheet", which is also the fallback name handed to choice(). As
// with the outlines, a new name in the list needs its own line above it.
rf::InductanceModel requestedModel(RequestKeys& keys) {
  const std::string name = keys.choice(
      "model", "current_sheet", {"calculator", "modified_wheeler", "current_sheet", "segment_sum"});
  if (name == "calculator") return rf::InductanceModel::CalculatorRule;
  if (name == "modified_wheeler") return rf::InductanceModel::ModifiedWheeler;
  if (name == "segment_sum") return rf::InductanceModel::SegmentSum;
  return rf::InductanceModel::CurrentSheet;
}

}  // namespace

rf::CoilLayout requestedCoilLayout(RequestKeys& keys) {
  rf::CoilLayout coil;
  coil.outline = requestedOutline(keys);
  // Only a rectangle has two outer sizes: [60.5, 54.5] becomes 0.0605 m and 0.0545 m. The other
  // outlines set outerA_m alone and leave outerB_m at its default.
  if (coil.outline == rf::CoilOutline::Rectangular) {
    auto outer = keys.numbers("outer_mm", 2, true);
    coil.outerA_m = outer[0] * unit::kmm;
    coil.outerB_m = outer[1] * unit::kmm;
  } else if (keys.has("outer_mm") && keys.raw("outer_mm").is_array()) {
    // [d] reads as d, so a script can pass every outline's size as an array.
    coil.outerA_m = keys.numbers("outer_mm", 1, true)[0] * unit::kmm;
  } else {
    coil.outerA_m = keys.positive("outer_mm") * unit::kmm;
  }
  coil.turns = keys.positive("turns");
  coil.width_m = keys.positive("width_mm") * unit::kmm;
  coil.spacing_m = keys.nonNegative("spacing_mm", 0) * unit::kmm;
  coil.thickness_m = keys.positive("thickness_mm") * unit::kmm;
  // The library names the faulty input by its enum. Two inputs share the key outer_mm, so the
  // library's own name for the input is added in brackets.
  if (auto error = rf::checkCoilLayout(coil))
    keys.fail(keyOf(error->input), error->rule + " (" +
                                       std::string(rf::coilInputName(error->input, coil.outline)) +
                                       ")");
  return coil;
}

nlohmann::ordered_json answerCoilRequest(RequestKeys& keys) {
  const rf::CoilLayout coil = requestedCoilLayout(keys);
  rf::CoilEstimateOptions options;
  // The default goes from Hz to MHz and back, so that its value is kept in CoilEstimateOptions
  // alone.
  options.f_Hz = keys.positive("f_MHz", options.f_Hz / unit::kMHz) * unit::kMHz;
  options.substratePermittivity = keys.positive("permittivity", options.substratePermittivity);
  if (auto error = rf::checkCoilEstimateOptions(options))
    keys.fail(keyOf(error->input), error->rule);

  std::optional<rf::CoilCalibration> calibration;
  if (keys.has("calibration")) {
    RequestKeys measured(keys.object("calibration"), keys.path("calibration"));
    const rf::InductanceModel model = requestedModel(measured);
    // Braces evaluate from left to right, so the geometry keys are read, and refused, before L_nH.
    rf::CoilMeasurement measurement{requestedCoilLayout(measured),
                                    measured.positive("L_nH") * unit::knH, std::nullopt};
    if (measured.has("R_ohm")) measurement.R_ohm = measured.positive("R_ohm");
    // The caller finishes only the request's own keys, so the nested object is finished here,
    // after its last key has been read.
    measured.finish();
    // Uses the request's frequency and permittivity: the calibration object has no keys of its own
    // for them.
    rf::CalibrationResult result = rf::calibrateCoilModel(model, measurement, options);
    if (!result.calibration) keys.fail("calibration", "cannot be used: " + result.reason);
    calibration = result.calibration;
  }

  rf::CoilEstimates estimates = rf::estimateCoil(coil, options);
  if (calibration) rf::applyCalibration(estimates, *calibration);

  nlohmann::ordered_json answer;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const rf::InductanceEstimate& e : estimates.inductance) {
    nlohmann::ordered_json row;
    row["model"] = rf::inductanceModelKey(e.model);
    row["name"] = rf::inductanceModelName(e.model);
    // L_nH is in each row, as null when the model gave no value, while putIfAny leaves its key out
    // altogether. Code that reads the answer must allow for both.
    row["L_nH"] = e.L_H ? nlohmann::ordered_json(*e.L_H / unit::knH) : nlohmann::ordered_json();
    putIfAny(row, "band_pct", e.band_pct);
    putIfAny(row, "self_resonance_MHz", e.selfResonance_Hz, unit::kMHz);
    if (e.calibrated) {
      row["calibrated"] = true;
      row["calibration_factor"] = e.calibrationFactor;
    }
    row["warnings"] = warningsOf(e.warnings);
    list.push_back(std::move(row));
  }
  answer["estimates"] = std::move(list);
  const rf::CoilResistanceEstimate& r = estimates.resistance;
  putIfAny(answer, "R_dc_ohm", r.dc_ohm);
  putIfAny(answer, "R_ohm", r.ac_ohm);
  putIfAny(answer, "R_calibrated_ohm", r.calibratedAc_ohm);
  putIfAny(answer, "R_calculator_ohm", r.calculatorRule_ohm);
  answer["skin_depth_um"] = r.skinDepth_m / unit::kum;
  putIfAny(answer, "trace_length_mm", r.traceLength_m, unit::kmm);
  answer["C_self_pF"] = estimates.selfCapacitance_F / unit::kpF;
  answer["f_MHz"] = estimates.f_Hz / unit::kMHz;
  answer["warnings"] = warningsOf(estimates.warnings);
  return answer;
}

}  // namespace antenna::cli
