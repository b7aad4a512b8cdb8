#include "cli/engine_requests.h"

#include "cli/coil_request.h"
#include "cli/fit_request.h"
#include "cli/judge_request.h"
#include "cli/protocol_request.h"

namespace antenna::cli {

std::span<const EngineRequest> engineRequests() {
  static const EngineRequest table[] = {
      {"coil", answerCoilRequest},
      {"protocol", answerProtocolRequest},
      {"fit", answerFitRequest},
      {"judge", answerJudgeRequest},
  };
  return table;
}

}  // namespace antenna::cli
