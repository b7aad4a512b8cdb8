#pragma once
// How the design tool shows each failure of its calculator, written once for
// both back ends' window tests: what the user does first, the click, the
// report it brings and the fields afterwards. Every handler but the
// perimeter shows the fixed prompt "先计算别的参数"; the perimeter's failures
// reach the default error report.
#include <initializer_list>
#include <vector>

#include "tests/support/worked_examples.h"

namespace design_failures {

using worked::FieldText;
using worked::placeholderOf;
namespace field = antenna::field;

// One thing the user does before the click under test.
struct Step {
  const char* button;  // clicked when set
  const char* field;   // otherwise this field is typed over
  const char* text;
};

inline Step press(const char* button) { return {button, nullptr, nullptr}; }
inline Step typeInto(antenna::CalculatorField field, const char* text) {
  return {nullptr, field.name, text};
}

enum class Report { FixedPrompt, DefaultErrorReport };

struct FailureCase {
  const char* name;  // what went wrong
  std::vector<Step> before;
  const char* button;
  Report report;
  const char* message;  // as the box shows it
  std::vector<FieldText> afterwards;
};

// The typical road up to the transfer to the summary page.
inline const std::vector<Step> kUpToTransfer = {press("Button1"), press("Button2"),
                                                press("BitBtn1"), press("Button5")};

inline std::vector<Step> then(std::vector<Step> steps, std::initializer_list<Step> more) {
  steps.insert(steps.end(), more);
  return steps;
}

inline constexpr char kPrompt[] = "先计算别的参数";

inline const FailureCase kFailures[] = {
    {"coil parameters before the perimeter: the inductance step divides by the zero perimeter",
     {}, "Button2", Report::FixedPrompt, kPrompt, {{field::kRant, "0"}, {field::kLant, "0"}}},
    {"coil parameters with a typing error in the turns",
     {press("Button1"), typeInto(field::kTurns, "2x")}, "Button2", Report::FixedPrompt, kPrompt,
     {{field::kRant, "0"}, {field::kLant, "0"}}},
    {"coil parameters with a width too large for a 32-bit float",
     {press("Button1"), typeInto(field::kTraceWidth, "1e39")}, "Button2", Report::FixedPrompt, kPrompt,
     {{field::kRant, "0"}, {field::kLant, "0"}}},
    {"matching network at start: Rext written, then Cs divides by the zero Lant",
     {}, "BitBtn1", Report::FixedPrompt, kPrompt,
     {{field::kRext, "0"}, placeholderOf(field::kCs), placeholderOf(field::kCp)}},
    {"transfer before the matching page: Edit7 still shows its placeholder",
     {press("Button1"), press("Button2")}, "Button5", Report::FixedPrompt, kPrompt,
     {placeholderOf(field::kSummaryRant), placeholderOf(field::kSummaryLant), placeholderOf(field::kSummaryCp)}},
    {"resonance check before the transfer",
     {}, "Button6", Report::FixedPrompt, kPrompt, {placeholderOf(field::kResonance), placeholderOf(field::kDeviation)}},
    {"resonance check with a non-number in Edit10, whose value it does not use",
     then(kUpToTransfer, {typeInto(field::kSummaryRant, "R?")}), "Button6", Report::FixedPrompt, kPrompt,
     {placeholderOf(field::kResonance), placeholderOf(field::kDeviation)}},
    {"quality estimate at start",
     {}, "Button3", Report::FixedPrompt, kPrompt, {placeholderOf(field::kQuality)}},
    {"quality estimate before the resonance check fails on the caption Label34",
     kUpToTransfer, "Button3", Report::FixedPrompt, kPrompt, {placeholderOf(field::kQuality)}},
    {"quality estimate with a non-number in Edit13, whose value it does not use",
     then(kUpToTransfer, {press("Button6"), typeInto(field::kSummaryCs, "x")}), "Button3",
     Report::FixedPrompt, kPrompt, {placeholderOf(field::kQuality)}},
    {"perimeter beyond the extended range goes to the default error report",
     {typeInto(field::kOutlineSideA, "6e4931"), typeInto(field::kOutlineSideB, "6e4931")}, "Button1",
     Report::DefaultErrorReport, "Floating point overflow.", {{field::kPerimeter, "0"}}},
    {"perimeter with a side that is not a number names the text",
     {typeInto(field::kOutlineSideB, "5,4.5")}, "Button1", Report::DefaultErrorReport,
     "'5,4.5' is not a valid floating point value.", {{field::kPerimeter, "0"}}},
};

}  // namespace design_failures
