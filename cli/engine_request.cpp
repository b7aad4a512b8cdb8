/*
 * Finds the handler named by a request's "request" key and returns its answer, or refuses the name
 * and lists the known ones.
 */
#include "cli/engine_request.h"

#include <string>

#include "cli/engine_requests.h"
#include "cli/request_error.h"
#include "cli/request_keys.h"

namespace antenna::cli {

bool isEngineRequest(const nlohmann::json& request) { return request.contains("request"); }

nlohmann::ordered_json answerEngineRequest(const nlohmann::json& request) {
  RequestKeys keys(request, "");
  const std::string name = keys.text("request");
  for (const EngineRequest& entry : engineRequests()) {
    if (entry.name != name) continue;
    nlohmann::ordered_json answer = entry.answer(keys);
    // Comes after the handler, because only then have all the keys it understands been read from
    // the request.
    keys.finish();
    return answer;
  }
  std::string names;
  for (const EngineRequest& entry : engineRequests())
    names += (names.empty() ? "\"" : ", \"") + std::string(entry.name) + "\"";
  throw RequestError("unknown request \"" + name + "\" (expected " + names + ")");
}

}  // namespace antenna::cli
