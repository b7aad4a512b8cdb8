#pragma once
// {"text": "0.13", "decimalSeparator": "."}
// -> {"extended": {"general": "0.13", "fixed2": "0.13"},
//     "quantity": {"general": "0.129999995231628", "fixed2": "0.13"}}
// {"text": "x"}     -> {"fault": {"kind": "EConvertError",
//                        "message": "'x' is not a valid floating point value"}}
// {"text": "1e39"}  -> extended as parsed, "quantity": {"fault": {"kind":
//                        "EOverflow", "message": "Floating point overflow"}}
#include <nlohmann/json.hpp>

namespace antenna::cli {

bool isNumberRequest(const nlohmann::json& request);

// Throws RequestError for anything that is not a valid number request.
nlohmann::ordered_json answerNumberRequest(const nlohmann::json& request);

}  // namespace antenna::cli
