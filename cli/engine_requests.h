#pragma once
// The engine's requests by name. Each handler reads its keys through
// RequestKeys (the "request" key already read), and throws RequestError for
// anything it cannot carry out.
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/request_keys.h"

namespace antenna::cli {

struct EngineRequest {
  std::string_view name;
  nlohmann::ordered_json (*answer)(RequestKeys& keys);
};

std::span<const EngineRequest> engineRequests();

}  // namespace antenna::cli
