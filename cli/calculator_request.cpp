/*
 * Answers a calculator request by replaying it on a new CalculatorSession: shape, then field
 * texts, then button presses, after which every field and report is read back. The requested...
 * helpers turn the keys into typed values and throw RequestError on a bad one. They all run before
 * the arithmetic state and the decimal separator are touched. Those two live outside the session
 * and so have to be set again for each request.
 */
#include "cli/calculator_request.h"

#include <string>
#include <utility>
#include <vector>

#include "cli/request_error.h"
#include "cli/request_fields.h"
#include "core/arithmetic_environment.h"
#include "core/decimal_separator.h"
#include "logic/calculator_field_names.h"
#include "logic/calculator_session.h"
#include "logic/click_handlers.h"

namespace antenna::cli {
namespace {

Program requestedProgram(const nlohmann::json& request) {
  const std::string& name = stringMember(request, "program");
  if (name == "design") return Program::DesignTool;
  if (name == "compact") return Program::CompactCalculator;
  throw RequestError("unknown program \"" + name + "\" (expected \"design\" or \"compact\")");
}

// The inverse of requestedProgram, used in error texts; the two must keep the same words.
std::string_view programName(Program program) {
  return program == Program::DesignTool ? "design" : "compact";
}

CoilShape requestedShape(const nlohmann::json& request) {
  if (!request.contains("shape")) return CoilShape::Rectangular;
  const std::string& name = stringMember(request, "shape");
  if (name == "rectangular") return CoilShape::Rectangular;
  if (name == "circular") return CoilShape::Circular;
  throw RequestError("unknown shape \"" + name + "\" (expected \"rectangular\" or \"circular\")");
}

// Returns the texts in name order, not the order of the request line, because nlohmann::json sorts
// object keys: "Edit10" comes before "Edit2". An absent "set" gives an empty list, which leaves
// the session's start texts alone.
std::vector<std::pair<std::string, std::string>> requestedTexts(const nlohmann::json& request,
                                                                Program program) {
  std::vector<std::pair<std::string, std::string>> texts;
  if (!request.contains("set")) return texts;
  const nlohmann::json& set = request.at("set");
  if (!set.is_object()) throw RequestError("\"set\" must be an object of field texts");
  for (const auto& [name, text] : set.items()) {
    if (!isCalculatorField(program, name))
      throw RequestError("unknown field \"" + name + "\" in the " +
                         std::string(programName(program)) + " calculator");
    if (!text.is_string()) throw RequestError("the text of \"" + name + "\" must be a string");
    texts.emplace_back(name, text.get<std::string>());
  }
  return texts;
}

// Unlike the field texts, presses keep the order of the request, and a handler named twice is
// pressed twice.
std::vector<std::string> requestedPresses(const nlohmann::json& request, Program program) {
  std::vector<std::string> presses;
  if (!request.contains("press")) return presses;
  const nlohmann::json& press = request.at("press");
  if (!press.is_array()) throw RequestError("\"press\" must be an array of handler names");
  for (const nlohmann::json& handler : press) {
    if (!handler.is_string()) throw RequestError("every entry of \"press\" must be a string");
    const std::string& name = handler.get_ref<const std::string&>();
    // The lookup only proves that this program has the handler; the name is what is kept, since
    // session.press takes a name.
    if (clickHandler(program, name) == nullptr)
      throw RequestError("unknown handler \"" + name + "\" in the " +
                         std::string(programName(program)) + " calculator");
    presses.push_back(name);
  }
  return presses;
}

}  // namespace

// Looks only for the key; requestedProgram judges its value later, so a wrong program name gets
// its own error message.
bool isCalculatorRequest(const nlohmann::json& request) { return request.contains("program"); }

nlohmann::ordered_json answerCalculatorRequest(const nlohmann::json& request) {
  requireOnlyKeys(request, {"program", "decimalSeparator", "shape", "set", "press"});
  Program program = requestedProgram(request);
  char separator = requestedSeparator(request);
  CoilShape shape = requestedShape(request);
  // Field and handler names are checked against the program, so it has to be known first.
  auto texts = requestedTexts(request, program);
  auto presses = requestedPresses(request, program);

  // Every request is a freshly started window.
  resetArithmetic();
  // Set before the session is constructed, so that construction also runs under the requested
  // separator.
  setDecimalSeparator(separator);
  CalculatorSession session(program);
  session.fields().setShape(shape);
  // All texts are in place before the first press, wherever "set" and "press" stand in the
  // request. The texts are moved out, so the list is spent afterwards.
  for (auto& [name, text] : texts) session.fields().setText(name, std::move(text));
  for (const std::string& handler : presses) session.press(handler);

  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  // Goes through the program's whole field list, not just the names in "set", so untouched fields
  // are answered too.
  for (std::string_view name : calculatorFieldNames(program))
    fields[std::string(name)] = session.fields().text(name);
  nlohmann::ordered_json reports = nlohmann::ordered_json::array();
  for (const ShownReport& report : session.reports()) {
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array of
    // arrays.
    reports.push_back({{"after", report.after},
                       {"form", std::string(reportFormName(report.form))},
                       {"text", report.text}});
  }
  nlohmann::ordered_json answer;
  answer["fields"] = std::move(fields);
  answer["reports"] = std::move(reports);
  return answer;
}

}  // namespace antenna::cli
