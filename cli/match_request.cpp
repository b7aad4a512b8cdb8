/*
 * Answers a match request with two solutions side by side: the exact match and the calculator's
 * approximation. Where a solution exists, its parts are put into a copy of the requested circuit
 * and the impedance is computed from that copy, so the parts are checked on the circuit as asked.
 * Both solutions write through an AnswerValues bound to their own JSON object.
 */
#include "cli/match_request.h"

#include "cli/answer_values.h"
#include "cli/match_target_keys.h"
#include "cli/network_keys.h"
#include "cli/units.h"
#include "rf/calculator_match.h"
#include "rf/exact_match.h"

namespace antenna::cli {
namespace {

void putParts(AnswerValues& values, const rf::MatchingParts& parts) {
  for (PartName part : kAllParts)
    values.number(valueKey(part), partOf(parts, part), "too large or too small to compute",
                  partUnit(part));
}

nlohmann::ordered_json calculatorJson(const MatchInputs& inputs, AnswerValues& outer) {
  if (inputs.circuit.topology != rf::Topology::kSingleEnded) {
    // Reported through the outer writer, because a null result has no object of its own to carry
    // the explanation.
    outer.unavailable("calculator", "the calculator computes the single-ended network only");
    return nullptr;
  }
  const rf::MatchTarget& t = inputs.target;
  const rf::MatchingParts parts = rf::calculatorMatch(inputs.circuit.coil, t.Q, t.Z_ohm, t.f0_Hz);
  nlohmann::ordered_json out;
  AnswerValues values(out);
  putParts(values, parts);
  // Written as a negated test so that a NaN, which fails every comparison, also lands here. Rext
  // and C2 may be 0, C1 may not.
  if (!(parts.Rext_ohm >= 0 && parts.C1_F > 0 && parts.C2_F >= 0)) {
    values.complex("Zin_ohm", std::nullopt,
                   "the calculator gives a value at or below zero: no such part can be fitted");
  } else {
    rf::Network network = inputs.circuit;
    network.parts = parts;
    values.complex("Zin_ohm", impedanceAt(network, t.port, t.f0_Hz),
                   "too large or too small to compute");
  }
  values.finish();
  return out;
}

}  // namespace

nlohmann::ordered_json answerMatchRequest(RequestKeys& keys) {
  const MatchInputs inputs = requestedMatchInputs(keys);
  const rf::MatchResult match = rf::exactMatch(inputs.circuit, inputs.target);

  nlohmann::ordered_json answer;
  AnswerValues values(answer);
  if (match.parts) {
    putParts(values, *match.parts);
    rf::Network network = inputs.circuit;
    network.parts = *match.parts;
    values.complex("Zin_ohm", impedanceAt(network, inputs.target.port, inputs.target.f0_Hz),
                   "too large or too small to compute");
  } else {
    answer["infeasible"] = match.reason;
    answer["reason"] = rf::failureName(match.failure);
  }
  if (inputs.circuit.topology == rf::Topology::kDifferential) answer["per_line"] = true;
  // The outer finish() has to wait for this call, which may still report the calculator as
  // unavailable through the same writer.
  answer["calculator"] = calculatorJson(inputs, values);
  values.finish();
  return answer;
}

}  // namespace antenna::cli
