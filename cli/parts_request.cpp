/*
 * Answers a parts request by finding the targets, choosing standard values and reporting the
 * network built from them. The targets come first because the window's defaults are their Za and
 * frequency.
 */
#include "cli/parts_request.h"

#include "cli/answer_values.h"
#include "cli/network_report.h"
#include "cli/part_choice.h"
#include "rf/exact_match.h"

namespace antenna::cli {

nlohmann::ordered_json answerPartsRequest(RequestKeys& keys) {
  const PartTargets targets = requestedTargets(keys);
  const PartChoiceKeys choice = requestedPartChoice(keys, true);
  const rf::TuningWindow window =
      requestedWindow(keys, targets.reference.Z_ohm, targets.reference.f0_Hz);

  nlohmann::ordered_json answer;
  // Tested only after the keys above are read, so a bad series or tolerance is an error even when
  // the match has no solution.
  if (targets.failed_match) {
    answer["infeasible"] = targets.failed_match->reason;
    answer["reason"] = rf::failureName(targets.failed_match->failure);
    return answer;
  }
  const ChosenParts chosen = chooseParts(targets.network.network, choice);
  AnswerValues values(answer);
  answer["parts"] = choicesJson(chosen, choice);
  answer["built_from"] = chosen.built_from;
  if (chosen.built.network.topology == rf::Topology::kDifferential) answer["per_line"] = true;
  answer["network"] = networkJson(chosen.built);
  // Reports the built network, not the targets, so the figures include the error of the standard
  // values.
  putNetworkReport(answer, values, chosen.built.network, targets.reference.port, window);
  answer["window"] = windowJson(window);
  values.finish();
  return answer;
}

}  // namespace antenna::cli
