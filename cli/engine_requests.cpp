#include "cli/engine_requests.h"

namespace antenna::cli {

std::span<const EngineRequest> engineRequests() { return {}; }

}  // namespace antenna::cli
