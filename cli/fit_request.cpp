/*
 * Fits a coil to a measured sweep, or takes a single LCR reading as the coil, then on request
 * matches it to a target, picks standard parts and draws the curves. The keys are read before the
 * fit starts, so a bad match or parts key is refused first. Both kinds of measurement end in one
 * rf::CoilFit. When it holds a refusal, the answer still carries the warnings, the measurement and
 * its plot, but no match and no model curve.
 */
#include "cli/fit_request.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/coil_fit_answer.h"
#include "cli/match_keys.h"
#include "cli/measured_plots.h"
#include "cli/measurement_keys.h"
#include "cli/request_error.h"
#include "cli/standard_part_choice.h"
#include "cli/units.h"
#include "rf/carrier.h"
#include "rf/coil_fit.h"
#include "rf/exact_match.h"
#include "rf/plain_number.h"
#include "rf/skin_coil.h"

namespace antenna::cli {
namespace {

// Fit points of the model curve drawn over a measurement.
constexpr int kModelCurvePoints = 401;

// The circuit as requested, before the measured coil is put in; matchAnswer does that on its own
// copy.
struct MatchRequest {
  rf::Network circuit;
  rf::MatchTarget target;
};

rf::CoilFitOptions requestedFitOptions(RequestKeys& keys, bool lcrReading) {
  rf::CoilFitOptions options;
  if (lcrReading) {
    // A reading does not go through fitCoil, so these keys would have no effect; they are refused
    // rather than dropped in silence.
    for (const char* key : {"band_MHz", "skin"})
      if (keys.has(key)) keys.fail(key, "needs a sweep; an LCR reading is one point");
    return options;
  }
  if (keys.has("band_MHz")) {
    const std::vector<double> band = keys.numbers("band_MHz", 2, false);
    // The band may start at 0 but must not be empty: [0, 30] passes, [14, 14] and [20, 10] do not.
    // Without the key, the limits keep the defaults of CoilFitOptions.
    if (!(band[0] >= 0 && band[1] > band[0]))
      keys.fail("band_MHz",
                "must be [f1, f2] with 0 <= f1 < f2 (got " + keys.raw("band_MHz").dump() + ")");
    options.from_Hz = band[0] * unit::kMHz;
    options.to_Hz = band[1] * unit::kMHz;
  }
  options.skin = keys.flag("skin", false);
  return options;
}

std::optional<MatchRequest> requestedMatch(RequestKeys& keys) {
  if (!keys.has("match")) return std::nullopt;
  RequestKeys match(keys.object("match"), keys.path("match"));
  MatchRequest request;
  request.circuit = requestedFrontEnd(match);
  // The circuit has to be read first, because the target is read for its topology.
  request.target = requestedMatchTarget(match, request.circuit.topology);
  match.finish();
  return request;
}

std::optional<PartSeriesRequest> requestedParts(RequestKeys& keys, bool withMatch) {
  if (!keys.has("parts")) return std::nullopt;
  // Standard values are chosen around the exact parts of a match, so without one there is nothing
  // to start from.
  if (!withMatch) keys.fail("parts", "needs \"match\": standard values are chosen for a match");
  RequestKeys parts(keys.object("parts"), keys.path("parts"));
  PartSeriesRequest request = requestedPartSeries(parts);
  parts.finish();
  return request;
}

// The values are given by position and must follow the order of SkinCoil's fields. Rdc and k go in
// instead of R_ohm, so that the resistance can be worked out at other frequencies.
rf::SkinCoil fittedCoil(const rf::CoilFit& fit) {
  return {fit.L_H.value, fit.Rdc_ohm.value, fit.k_ohm_per_rootHz.value, fit.C_F.value};
}

// One LCR reading is a coil as the meter gives it: no sweep to fit, no
// self-capacitance, no uncertainty beyond the meter's own.
rf::CoilFit lcrCoil(const rf::ImpedancePoint& reading) {
  rf::CoilFit fit;
  const double w = rf::angularFrequency(reading.f_Hz);
  // The series inductance is the reactance over the angular frequency: 54.2 Ohm at 13.56 MHz gives
  // 54.2 / 8.52e7, about 636 nH.
  const double L_H = reading.Z_ohm.imag() / w;
  const double R_ohm = reading.Z_ohm.real();
  // Set ahead of the checks, so a refused reading still reports its one point and its frequency.
  fit.pointsUsed = 1;
  fit.bandFrom_Hz = fit.bandTo_Hz = reading.f_Hz;
  const std::string at = " at " + rf::plainNumber(reading.f_Hz / unit::kMHz) + " MHz";
  // Written as a negated test so that NaN is refused along with zero and negative values; a plain
  // L_H <= 0 would let NaN through.
  if (!(L_H > 0)) {
    fit.refusal =
        rf::CoilFitRefusal{rf::CoilFitRefusalReason::kNotInductive,
                           "the reading's Ls is not positive (" + rf::plainNumber(L_H / unit::knH) +
                               " nH" + at + "): the part is not inductive there"};
    return fit;
  }
  if (!(R_ohm > 0)) {
    fit.refusal =
        rf::CoilFitRefusal{rf::CoilFitRefusalReason::kInvalidPoint,
                           "the reading's Rs is not positive (" + rf::plainNumber(R_ohm) + " Ohm" +
                               at + "): compensate the meter (open and short) and read again"};
    return fit;
  }
  fit.coil = {L_H, R_ohm, 0};
  fit.L_H = {L_H, 0};
  // One frequency cannot separate the DC resistance from the skin effect's share, so the whole Rs
  // is stored as both.
  fit.R_ohm = fit.Rdc_ohm = {R_ohm, 0};
  return fit;
}

nlohmann::ordered_json lcrAnswer(const rf::CoilFit& fit, const rf::ImpedancePoint& reading) {
  nlohmann::ordered_json answer;
  // A refused reading is written by the same function as a refused sweep, so both look alike to
  // whoever reads the answer.
  if (fit.refusal) {
    putCoilFit(answer, fit);
    return answer;
  }
  answer["coil"] = coilKeys(fit.coil);
  nlohmann::ordered_json sigma;
  // These are null rather than 0, because an uncertainty of 0 would claim an exact value.
  for (const char* key : {"L_nH", "R_ohm", "C_pF", "self_resonance_MHz"}) sigma[key] = nullptr;
  answer["uncertainty"] = std::move(sigma);
  answer["self_resonance_MHz"] = nullptr;
  answer["R_at_MHz"] = reading.f_Hz / unit::kMHz;
  // The coil is computed from this single point and so meets it exactly, which leaves no residual.
  answer["residual_pct"] = 0;
  answer["band_MHz"] =
      nlohmann::ordered_json::array({reading.f_Hz / unit::kMHz, reading.f_Hz / unit::kMHz});
  nlohmann::ordered_json points;
  points["used"] = 1;
  points["dropped"] = 0;
  points["outside_band"] = 0;
  answer["points"] = std::move(points);
  return answer;
}

std::vector<std::string> lcrWarnings(const rf::CoilFit& fit, const rf::ImpedancePoint& reading) {
  std::vector<std::string> warnings;
  if (fit.refusal) return warnings;
  warnings.push_back(
      "one LCR reading: L and R are the meter's series values, with no uncertainty from a fit; "
      "the self-capacitance is not measured and taken as 0");
  // Allows 1 % around the carrier: 13.6 MHz is 0.3 % away and passes quietly, while a reading at 1
  // MHz gets the warning.
  if (std::abs(reading.f_Hz / rf::kCarrier_Hz - 1) > 0.01)
    warnings.push_back("the reading was taken at " + rf::plainNumber(reading.f_Hz / unit::kMHz) +
                       " MHz: R there is not R at 13.56 MHz (the skin effect raises it), and L "
                       "includes the self-capacitance's pull at that frequency only");
  return warnings;
}

// partsAnswer is an output that stays null unless parts were asked for and the match was found;
// the caller tests for that before adding the key.
nlohmann::ordered_json matchAnswer(const MatchRequest& request, const rf::CoilModel& coil,
                                   const std::optional<PartSeriesRequest>& parts,
                                   nlohmann::ordered_json& partsAnswer) {
  rf::Network network = request.circuit;
  network.coil = coil;
  rf::MatchResult result;
  try {
    // Two outcomes are kept apart. Input that exactMatch rejects by throwing ends the whole
    // request, while a match that cannot be reached comes back without parts and is answered with
    // its reason, so the fit is still shown.
    result = rf::exactMatch(network, request.target);
  } catch (const std::invalid_argument& e) {
    throw RequestError(std::string("the fitted coil cannot be matched: ") + e.what());
  }
  nlohmann::ordered_json answer;
  answer["topology"] = std::string(rf::topologyName(network.topology));
  answer["Q"] = request.target.Q;
  answer["Z_ohm"] = request.target.Z_ohm;
  answer["f_MHz"] = request.target.f0_Hz / unit::kMHz;
  if (!result.parts) {
    answer["infeasible"] = result.reason;
    answer["reason"] = std::string(rf::failureName(result.failure));
    return answer;
  }
  // The parts must be in the network before the input impedance is computed and before the
  // standard values are chosen, as both work on the completed circuit.
  network.parts = *result.parts;
  const nlohmann::ordered_json exactParts = partKeys(network.parts);
  for (const auto& [key, value] : exactParts.items()) answer[key] = value;
  answer["Zin_ohm"] =
      complexKey(rf::inputImpedance(network, request.target.f0_Hz, request.target.port));
  if (parts) {
    // Only the centre of the window comes from the target; its other fields keep the defaults of
    // TuningWindow.
    rf::TuningWindow window;
    window.Z_ohm = request.target.Z_ohm;
    window.f_Hz = request.target.f0_Hz;
    partsAnswer = standardPartsAnswer(network, *parts, window, request.target.port, true);
  }
  return answer;
}

std::string fittedSubtitle(const std::string& name, const rf::CoilFit& fit) {
  // Tested first because a refused fit has no L, R and C worth putting in a title.
  if (fit.refusal) return name + ": not a coil, measurement only";
  return name + ": L " + rf::plainNumber(fit.coil.L_H / unit::knH) + " nH, R " +
         rf::plainNumber(fit.coil.R_ohm, 3) + " \u03a9 at 13.56 MHz, Cant " +
         rf::plainNumber(fit.coil.C_F / unit::kpF, 3) + " pF";
}

}  // namespace

nlohmann::ordered_json answerFitRequest(RequestKeys& keys) {
  // Read first, because whether it is an LCR reading decides which fit options are allowed.
  const RequestedMeasurement measured = requestedMeasurement(keys);
  const rf::CoilFitOptions options = requestedFitOptions(keys, measured.lcrReading);
  const std::optional<MatchRequest> match = requestedMatch(keys);
  const std::optional<PartSeriesRequest> parts = requestedParts(keys, match.has_value());
  const std::vector<std::string> plots = requestedPlots(keys);

  rf::CoilFit fit;
  nlohmann::ordered_json answer;
  std::vector<std::string> warnings = measured.measurement.warnings;
  if (measured.lcrReading) {
    fit = lcrCoil(measured.points.front());
    answer = lcrAnswer(fit, measured.points.front());
    for (std::string& w : lcrWarnings(fit, measured.points.front())) warnings.push_back(w);
  } else {
    fit = rf::fitCoil(measured.points, options);
    // Invalid options are a fault of the request and end it. Other refusals speak about the data
    // and stay in the answer.
    if (fit.refusal && fit.refusal->reason == rf::CoilFitRefusalReason::kInvalidOptions)
      throw RequestError(fit.refusal->text);
    putCoilFit(answer, fit);
  }
  answer["warnings"] = warningTexts(warnings, fit);
  answer["measurement"] = measurementSummary(measured);

  if (match && !fit.refusal) {
    // A reading gives L and R at its own frequency only, so they are used as they are. A fitted
    // sweep is evaluated at the target's frequency, since its resistance changes with frequency.
    const rf::CoilModel coil =
        measured.lcrReading ? fit.coil : rf::coilAt(fittedCoil(fit), match->target.f0_Hz);
    nlohmann::ordered_json partsAnswer;
    answer["match"] = matchAnswer(*match, coil, parts, partsAnswer);
    if (!partsAnswer.is_null()) answer["parts"] = std::move(partsAnswer);
  }

  if (!plots.empty()) {
    PlotCurves curves;
    curves.Zref_ohm = measured.measurement.R_ref_ohm;
    curves.subtitle = fittedSubtitle(measured.name, fit);
    // The model first, so the measurement is drawn over it and stays visible.
    if (!fit.refusal) {
      const rf::SkinCoil coil = fittedCoil(fit);
      // The curve runs from the first measured point to the last, even when the fit used a
      // narrower band.
      curves.sweeps.push_back(predictedSweep(
          "fitted coil", measured.points.front().f_Hz, measured.points.back().f_Hz,
          kModelCurvePoints, [&coil](double f) { return rf::coilImpedance(coil, f); }));
    }
    curves.sweeps.push_back(measuredSweep("measured", measured.points));
    answer["svg"] = plotsAnswer(plots, curves);
  }
  return answer;
}

}  // namespace antenna::cli
