#pragma once
// {"program": "design"|"compact", "decimalSeparator": ",", "shape":
//  "rectangular"|"circular", "set": {"Edit1": "2"}, "press": ["Button1Click"]}
// -> {"fields": {every field and value label: final text},
//     "reports": [{"after": "Button2Click", "form": "fixed prompt",
//                  "text": "先计算别的参数"}]}
// The whole request is checked before anything runs, so an error answer never
// comes with half a calculation.
#include <nlohmann/json.hpp>

namespace antenna::cli {

bool isCalculatorRequest(const nlohmann::json& request);

// Throws RequestError for anything that is not a valid calculator request.
nlohmann::ordered_json answerCalculatorRequest(const nlohmann::json& request);

}  // namespace antenna::cli
