/*
 * Reads the network, window and port from the request, runs rf::adviseTuning once and writes its
 * result as ordered JSON. The outer answer and the two nested objects each have their own
 * AnswerValues, which writes numbers in the key's unit and gathers the reasons for nulls. Keys
 * written directly and keys written through AnswerValues go into the same object, so the order of
 * the statements is the order of the keys.
 */
#include "cli/advice_request.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "cli/answer_values.h"
#include "cli/network_keys.h"
#include "cli/units.h"
#include "rf/plain_number.h"
#include "rf/tuning_advice.h"

namespace antenna::cli {
namespace {

using json = nlohmann::ordered_json;

// As the advice decides it for C1 and C2's first step: a millionth is no change.
rf::PartChange changeBetween(double from, double to) {
  // The tolerance is relative to the larger magnitude: from 161.06 pF, a move of about 0.00016 pF
  // or less counts as none. With <= two zeros also compare as no change.
  if (std::abs(to - from) <= 1e-6 * std::max(std::abs(from), std::abs(to)))
    return rf::PartChange::kKeep;
  return to > from ? rf::PartChange::kMore : rf::PartChange::kLess;
}

const char* changeName(rf::PartChange change) {
  return change == rf::PartChange::kMore   ? "more"
         : change == rf::PartChange::kLess ? "less"
                                           : "keep";
}

}  // namespace

nlohmann::ordered_json answerAdviceRequest(RequestKeys& keys) {
  RequestKeys networkKeys(keys.object("network"), keys.path("network"));
  const FittedNetwork fitted = requestedNetwork(networkKeys);
  networkKeys.finish();
  const rf::Network& network = fitted.network;
  // The default impedance depends on the topology, so the network has to be read before the
  // window.
  const rf::TuningWindow window =
      requestedWindow(keys, defaultImpedance_ohm(network.topology), rf::kCarrier_Hz);
  const rf::Port port = requestedPort(keys);

  const rf::TuningAdvice advice = rf::adviseTuning(network, window, port);

  json answer;
  AnswerValues values(answer);
  const std::string why = "too large or too small to compute";
  answer["verdict"] = advice.inside ? "inside" : "outside";
  answer["inside"] = advice.inside;
  values.complex("Zin_ohm", advice.Z_ohm, why);
  values.number("Z_abs_ohm", std::abs(advice.Z_ohm), why);
  values.number("phase_deg", std::arg(advice.Z_ohm) * 180 / std::numbers::pi, why);
  // Dividing by 2e6 halves the frequency and converts it to MHz in one go: for 13.56 MHz the
  // reason names 6.78 and 27.12 MHz.
  values.number("resonance_MHz", advice.resonance_Hz,
                "the phase does not cross 0 between " + rf::plainNumber(window.f_Hz / 2e6) +
                    " and " + rf::plainNumber(window.f_Hz * 2 / unit::kMHz) + " MHz",
                unit::kMHz);
  if (advice.phase_step_C2_F) {
    json step;
    AnswerValues stepValues(step);
    stepValues.number("C2_pF", advice.phase_step_C2_F, why, unit::kpF);
    step["change"] = changeName(advice.C2_change);
    stepValues.complex("Zin_ohm", advice.phase_step_Z_ohm, why);
    // Must come before the move below, because stepValues writes its reasons into step by
    // reference.
    stepValues.finish();
    answer["phase_step"] = std::move(step);
  } else {
    answer["phase_step"] = nullptr;
    // The null was written by hand, so its reason has to be recorded separately.
    values.unavailable("phase_step", "no value of C2 alone brings the phase to 0 with this C1");
  }
  if (advice.tuned) {
    json tuned;
    AnswerValues tunedValues(tuned);
    tunedValues.number("C1_pF", advice.tuned->C1_F, why, unit::kpF);
    tunedValues.number("C2_pF", advice.tuned->C2_F, why, unit::kpF);
    tuned["C1_change"] = changeName(advice.C1_change);
    // advice.C2_change describes the phase step, so the direction to the tuned C2 is worked out
    // afresh from the network's present C2.
    tuned["C2_change"] = changeName(changeBetween(network.parts.C2_F, advice.tuned->C2_F));
    tunedValues.complex("Zin_ohm", advice.tuned_Z_ohm, why);
    tuned["inside"] = advice.tuned_inside;
    tunedValues.finish();
    answer["tuned"] = std::move(tuned);
  } else {
    answer["tuned"] = nullptr;
    values.unavailable("tuned", advice.reason);
    // The same text also goes under "unavailable"; "reason" carries the failure's short name
    // beside it.
    answer["infeasible"] = advice.reason;
    answer["reason"] = rf::failureName(advice.failure);
  }
  answer["steps"] = advice.steps;
  if (network.topology == rf::Topology::kDifferential) answer["per_line"] = true;
  answer["port"] = portName(port);
  answer["window"] = windowJson(window);
  // Called after the last key so that "unavailable" ends the answer.
  values.finish();
  return answer;
}

}  // namespace antenna::cli
