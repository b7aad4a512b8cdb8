#include "cli/answer_line.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "cli/calculator_request.h"
#include "cli/engine_request.h"
#include "cli/number_request.h"
#include "cli/request_error.h"
#include "core/arithmetic_environment.h"
#include "core/error_report_text.h"

namespace antenna::cli {
namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] ", which
// tells the user nothing.
std::string withoutExceptionTag(const char* what) {
  std::string message(what);
  if (!message.empty() && message.front() == '[') {
    auto end = message.find("] ");
    if (end != std::string::npos) message.erase(0, end + 2);
  }
  return message;
}

nlohmann::ordered_json answerRequest(std::string_view line) {
  // The JSON reader takes a NUL byte for the end of its input and would
  // answer the line's head while dropping the rest. A raw NUL is never valid
  // JSON (inside a string it must be written \u0000), so the line is refused.
  if (line.find('\0') != std::string_view::npos)
    throw RequestError("invalid JSON: a NUL byte, which must be written \\u0000 inside a string");
  nlohmann::json request;
  try {
    request = nlohmann::json::parse(line);
  } catch (const nlohmann::json::exception& e) {
    // Besides syntax errors the reader refuses numbers beyond a double
    // ("number overflow parsing '1e999'"): a fault of the line all the same.
    throw RequestError("invalid JSON: " + withoutExceptionTag(e.what()));
  }
  if (!request.is_object()) throw RequestError("a request must be a JSON object");
  if (isEngineRequest(request)) return answerEngineRequest(request);
  bool calculator = isCalculatorRequest(request);
  bool number = isNumberRequest(request);
  if (calculator && number)
    throw RequestError("a request has either \"program\" or \"text\", not both");
  if (calculator) return answerCalculatorRequest(request);
  if (number) return answerNumberRequest(request);
  throw RequestError(
      "a request needs \"program\" (a calculator request), \"text\" (a number request) or "
      "\"request\" (an engine request)");
}

nlohmann::ordered_json errorAnswer(const std::string& what) {
  nlohmann::ordered_json answer;
  answer["error"] = what;
  return answer;
}

}  // namespace

std::string answerLine(std::string_view line) {
  nlohmann::ordered_json answer;
  try {
    answer = answerRequest(line);
  } catch (const RequestError& e) {
    answer = errorAnswer(e.what());
  } catch (const std::exception&) {
    // Not expected; answered all the same so one bad line never ends the run.
    resetArithmetic();
    answer = errorAnswer("internal failure: " +
                         withoutExceptionTag(currentFailureMessage().c_str()));
  }
  // Invalid UTF-8 cannot come in (the parser refuses it), but a dump must not
  // throw whatever a text holds.
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace antenna::cli
