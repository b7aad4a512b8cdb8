#pragma once
// Requests to the tuning engine: a JSON object with a "request" key naming
// what to compute ("coil", "match", "sweep", ...). Calculator and number
// requests never carry that key, so their answers do not change.
//   {"request":"match","topology":"single-ended","coil":{"L_nH":635.61,"R_ohm":0.31},...}
//   {"request":"nonsense"} -> RequestError "unknown request \"nonsense\" (expected ...)"
#include <nlohmann/json.hpp>

namespace antenna::cli {

bool isEngineRequest(const nlohmann::json& request);
nlohmann::ordered_json answerEngineRequest(const nlohmann::json& request);

}  // namespace antenna::cli
