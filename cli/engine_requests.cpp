/*
 * Holds the one table that ties request names to handlers, used both to dispatch a request and to
 * list the names in a refusal.
 */
#include "cli/engine_requests.h"

#include "cli/advice_request.h"
#include "cli/coil_request.h"
#include "cli/fit_request.h"
#include "cli/judge_request.h"
#include "cli/match_request.h"
#include "cli/parts_request.h"
#include "cli/protocol_request.h"
#include "cli/spread_request.h"
#include "cli/sweep_request.h"

namespace antenna::cli {

std::span<const EngineRequest> engineRequests() {
  // Static because the returned span only points at the array and must not outlive it.
  static const EngineRequest table[] = {
      {"coil", answerCoilRequest},     {"match", answerMatchRequest},
      {"sweep", answerSweepRequest},   {"parts", answerPartsRequest},
      {"spread", answerSpreadRequest}, {"protocol", answerProtocolRequest},
      {"advice", answerAdviceRequest},
      {"fit", answerFitRequest},       {"judge", answerJudgeRequest},
  };
  return table;
}

}  // namespace antenna::cli
