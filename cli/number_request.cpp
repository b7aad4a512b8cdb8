/*
 * Parses a text as a number and answers it twice, at extended precision and rounded to a 32-bit
 * float, each in general and two-decimal form. The separator and the arithmetic state are held in
 * core rather than passed along, so they are set before each parse. A CalcFault becomes part of
 * the answer, while a malformed request throws.
 */
#include "cli/number_request.h"

#include <string>

#include "cli/request_error.h"
#include "cli/request_fields.h"
#include "core/arithmetic_environment.h"
#include "core/calc_fault.h"
#include "core/decimal_separator.h"
#include "core/format_fixed2.h"
#include "core/format_general.h"
#include "core/parse_field_number.h"
#include "core/round_to_float32.h"

namespace antenna::cli {
namespace {

nlohmann::ordered_json faultAnswer(const CalcFault& fault) {
  nlohmann::ordered_json answer;
  answer["fault"] = {{"kind", std::string(faultKindName(fault.kind()))},
                     {"message", fault.message()}};
  return answer;
}

nlohmann::ordered_json bothForms(long double x) {
  nlohmann::ordered_json forms;
  forms["general"] = formatGeneral(x);
  forms["fixed2"] = formatFixed2(x);
  return forms;
}

}  // namespace

bool isNumberRequest(const nlohmann::json& request) { return request.contains("text"); }

nlohmann::ordered_json answerNumberRequest(const nlohmann::json& request) {
  requireOnlyKeys(request, {"text", "decimalSeparator"});
  const std::string& text = stringMember(request, "text");
  char separator = requestedSeparator(request);

  resetArithmetic();
  setDecimalSeparator(separator);
  long double extended = 0;
  try {
    extended = parseFieldNumber(text);
  } catch (const CalcFault& fault) {
    return faultAnswer(fault);
  }
  nlohmann::ordered_json answer;
  answer["extended"] = bothForms(extended);
  // Caught separately so that the extended forms already written survive: 1e39 parses, but exceeds
  // the largest float, about 3.4e38.
  try {
    answer["quantity"] = bothForms(roundToFloat32(extended));
  } catch (const CalcFault& fault) {
    resetArithmetic();
    answer["quantity"] = faultAnswer(fault);
  }
  return answer;
}

}  // namespace antenna::cli
