/*
 * Describes clicks and their expected outcomes as plain data; nothing here opens a window or
 * presses a button. Small helpers build steps, the steps form the history of a case, and
 * clickCases hands out the table that belongs to one program. A case reads in time order: the
 * steps before, the click under test, the report, then the field texts. Expected values of
 * successful clicks come mostly from the worked examples, while failure cases spell out the zeros,
 * old texts or placeholders that remain. The tables are function statics built on the first call,
 * so the returned view stays valid afterwards.
 */
#pragma once
// What a click does on the calculator pages of each program, written once for
// both back ends: what the user does first, the click under test, the report
// it brings (or that it brings none) and the fields afterwards.
//
// The compact calculator lets every failure reach the default error report.
// In the design tool every handler but the perimeter shows the fixed prompt
// "先计算别的参数"; the perimeter's failures reach the default error report.
//
//   clickCases(Program::CompactCalculator)[1]
//     -> BitBtn1 at start: "Floating point division by zero.", Rext "0",
//        Cs and Cp still their placeholders
#include <initializer_list>
#include <span>
#include <vector>

#include "tests/support/worked_examples.h"

namespace window_cases {

using antenna::Program;
using worked::FieldText;
using worked::placeholderOf;
namespace field = antenna::field;

// One thing the user does before the click under test.
struct Step {
  // Click and ClickReporting both press a button; they differ in whether that press is itself
  // expected to bring up a report. A history that contains a failure has to say so, because the
  // report belongs to the step and not to the click under test.
  enum Kind { Click, ClickReporting, Type };
  Kind kind;
  // The button's name for the two click kinds, the field's name for Type. Only the pointer is
  // kept, so the name must outlive the step.
  const char* control;
  // Stays null for clicks. An empty string is different: it is a real text to type, as in the
  // circle cases, which empty the second side.
  const char* text = nullptr;  // typed
};

// A click that runs through, one that brings up a report, typing.
inline Step press(const char* button) {
  return {Step::Click, button};
}
// For failures that are part of the history, such as the overflow that the corrected sides must
// recover from. The failure under test is described by the case's shown and message instead.
inline Step pressFailing(const char* button) {
  return {Step::ClickReporting, button};
}
// The text is not copied, so pass a literal or other storage that lives as long as the table
// holding the step.
inline Step typeInto(antenna::CalculatorField f, const char* text) {
  return {Step::Type, f.name, text};
}
// Types the text the field holds at the end of the program's typical road.
inline Step typeRoadText(Program program, antenna::CalculatorField f) {
  // data() drops the length and the step keeps just the pointer, so the road's text must be
  // null-terminated and outlive the step.
  return typeInto(f, worked::textAfterRoad(program, f).data());
}

// Separates the two kinds of report, since the same failing calculation surfaces differently in
// each program. The compact table uses Nothing and DefaultErrorReport; the design table uses all
// three.
enum class Shown { Nothing, FixedPrompt, DefaultErrorReport };

// The tables fill this aggregate by position, so a member added or moved in the middle shifts the
// initialisers of every case.
struct ClickCase {
  const char* name;  // what it shows, or what went wrong
  // Played in order; empty means the click under test is the first thing done in a fresh window.
  std::vector<Step> before;
  const char* button;
  Shown shown;
  const char* message;  // the report's text as the box shows it; nullptr for Shown::Nothing
  // Names just the fields that matter to the case. After a failure they show how far the handler
  // got: Rant "0" beside Lant "old Lant" means Rant was written before the division failed and
  // Lant was not.
  std::vector<FieldText> afterwards;
};

// The typical road up to the transfer to the summary page, in both programs.
inline const std::vector<Step> kUpToTransfer = {press("Button1"), press("Button2"),
                                                press("BitBtn1"), press("Button5")};

// Takes the first list by value, so extending kUpToTransfer leaves the shared list as it was. Its
// four steps plus two more give a new list of six, with the added ones last.
inline std::vector<Step> then(std::vector<Step> steps, std::initializer_list<Step> more) {
  steps.insert(steps.end(), more);
  return steps;
}

inline constexpr char kPrompt[] = "先计算别的参数";

// What a field shows at the end of the program's typical road.
inline FieldText onRoad(Program program, antenna::CalculatorField f) {
  // Takes the expected text from the worked examples, so a table need not repeat it. The program
  // matters: each table passes its own constant.
  return worked::afterRoad(program, f);
}

// clang-format off
inline std::span<const ClickCase> clickCases(Program program) {
  constexpr Program kDesign = Program::DesignTool;
  constexpr Program kCompact = Program::CompactCalculator;
  // The fixed prompt hides the cause, so the case name has to carry it. The overflow case picks
  // 6e4931 because one side still fits the 80-bit extended range, which ends near 1.19e4932, while
  // two sides already add up to 1.2e4932; the report is thus about the calculation and not the
  // typed text. Likewise 1e39 is an ordinary double but exceeds the 32-bit float limit of about
  // 3.4e38.
  static const ClickCase design[] = {
      {"coil parameters before the perimeter: the inductance step divides by the zero perimeter",
       {}, "Button2", Shown::FixedPrompt, kPrompt, {{field::kRant, "0"}, {field::kLant, "0"}}},
      {"coil parameters with a typing error in the turns",
       {press("Button1"), typeInto(field::kTurns, "2x")}, "Button2", Shown::FixedPrompt, kPrompt,
       {{field::kRant, "0"}, {field::kLant, "0"}}},
      {"coil parameters with a width too large for a 32-bit float",
       {press("Button1"), typeInto(field::kTraceWidth, "1e39")}, "Button2", Shown::FixedPrompt, kPrompt,
       {{field::kRant, "0"}, {field::kLant, "0"}}},
      {"matching network at start: Rext written, then Cs divides by the zero Lant",
       {}, "BitBtn1", Shown::FixedPrompt, kPrompt,
       {{field::kRext, "0"}, placeholderOf(field::kCs), placeholderOf(field::kCp)}},
      {"transfer before the matching page: Edit7 still shows its placeholder",
       {press("Button1"), press("Button2")}, "Button5", Shown::FixedPrompt, kPrompt,
       {placeholderOf(field::kSummaryRant), placeholderOf(field::kSummaryLant), placeholderOf(field::kSummaryCp)}},
      {"resonance check before the transfer",
       {}, "Button6", Shown::FixedPrompt, kPrompt, {placeholderOf(field::kResonance), placeholderOf(field::kDeviation)}},
      {"resonance check with a non-number in Edit10, whose value it does not use",
       then(kUpToTransfer, {typeInto(field::kSummaryRant, "R?")}), "Button6", Shown::FixedPrompt, kPrompt,
       {placeholderOf(field::kResonance), placeholderOf(field::kDeviation)}},
      {"quality estimate at start",
       {}, "Button3", Shown::FixedPrompt, kPrompt, {placeholderOf(field::kQuality)}},
      {"quality estimate before the resonance check fails on the caption Label34",
       kUpToTransfer, "Button3", Shown::FixedPrompt, kPrompt, {placeholderOf(field::kQuality)}},
      {"quality estimate with a non-number in Edit13, whose value it does not use",
       then(kUpToTransfer, {press("Button6"), typeInto(field::kSummaryCs, "x")}), "Button3",
       Shown::FixedPrompt, kPrompt, {placeholderOf(field::kQuality)}},
      {"perimeter beyond the extended range goes to the default error report",
       {typeInto(field::kOutlineSideA, "6e4931"), typeInto(field::kOutlineSideB, "6e4931")}, "Button1",
       Shown::DefaultErrorReport, "Floating point overflow.", {{field::kPerimeter, "0"}}},
      {"perimeter with a side that is not a number names the text",
       {typeInto(field::kOutlineSideB, "5,4.5")}, "Button1", Shown::DefaultErrorReport,
       "'5,4.5' is not a valid floating point value.", {{field::kPerimeter, "0"}}},

      {"quality estimate uses the frequency shown, not the network changed after the resonance check",
       then(kUpToTransfer, {press("Button6"), typeInto(field::kSummaryLant, "1000"),
                            typeInto(field::kSummaryCp, "1")}),
       // Q = 6.28 * 13.56 * 1000 nH * 0.001 / (0.31 + 1.24): Fr is the text "13.56".
       "Button3", Shown::Nothing, nullptr,
       {onRoad(kDesign, field::kResonance), {field::kQuality, "54.94"}}},
      {"resonance check does not read Edit12",
       then(kUpToTransfer, {typeInto(field::kSummaryRe, "Re?")}), "Button6", Shown::Nothing, nullptr,
       {onRoad(kDesign, field::kResonance), onRoad(kDesign, field::kDeviation)}},
      {"after an overflow, the corrected sides give the fresh perimeter and coil",
       {typeInto(field::kOutlineSideA, "6e4931"), typeInto(field::kOutlineSideB, "6e4931"),
        pressFailing("Button1"), typeRoadText(kDesign, field::kOutlineSideA),
        typeRoadText(kDesign, field::kOutlineSideB), press("Button1")},
       "Button2", Shown::Nothing, nullptr,
       {onRoad(kDesign, field::kPerimeter), onRoad(kDesign, field::kRant), onRoad(kDesign, field::kLant)}},
      {"the save button does nothing",
       kUpToTransfer, "Button4", Shown::Nothing, nullptr,
       {placeholderOf(field::kQuality), onRoad(kDesign, field::kSummaryRant)}},
      {"circle: the perimeter reads the diameter only",
       {press("RadioButton2"), typeInto(field::kOutlineSideA, "not a side"),
        typeInto(field::kOutlineSideB, "")},
       "Button1", Shown::Nothing, nullptr, {{field::kPerimeter, "0"}}},
  };
  // Here the report quotes the offending text, which makes the order of parsing visible. With "bad
  // R" and "bad L" both typed, BitBtn1 reports 'bad L' and Button5 reports 'bad R', so each
  // handler stops at a different field first. For Q, Edit10 holds a good "1" and Edit11 and Edit12
  // are both bad; the report of 'bad L' shows Edit11 is read before Edit12. Keep the matching
  // network case second, since the example at the top of the header refers to index 1.
  static const ClickCase compact[] = {
      {"coil parameters before the perimeter: Rant written, then Lant divides by zero",
       {typeInto(field::kRant, "old Rant"), typeInto(field::kLant, "old Lant")},
       "Button2", Shown::DefaultErrorReport, "Floating point division by zero.",
       {{field::kRant, "0"}, {field::kLant, "old Lant"}}},
      {"matching network at start: Rext written, then Cs divides by zero",
       {}, "BitBtn1", Shown::DefaultErrorReport, "Floating point division by zero.",
       {{field::kRext, "0"}, placeholderOf(field::kCs), placeholderOf(field::kCp)}},
      {"transfer before the matching network fails on the placeholder, writes nothing",
       {press("Button1"), press("Button2")},
       "Button5", Shown::DefaultErrorReport, "'Edit7' is not a valid floating point value.",
       {placeholderOf(field::kSummaryRant), placeholderOf(field::kSummaryLant),
        placeholderOf(field::kSummaryRe), placeholderOf(field::kSummaryCs),
        placeholderOf(field::kSummaryCp)}},
      {"Q before the transfer fails on the placeholder of Edit10",
       {}, "Button3", Shown::DefaultErrorReport, "'Edit10' is not a valid floating point value.",
       {placeholderOf(field::kQuality)}},
      {"perimeter beyond the extended range overflows",
       {typeInto(field::kOutlineSideA, "6e4931"), typeInto(field::kOutlineSideB, "6e4931")},
       "Button1", Shown::DefaultErrorReport, "Floating point overflow.", {{field::kPerimeter, "0"}}},
      {"a typing error in N is named in the report",
       {typeInto(field::kTurns, "2 turns"), press("Button1")},
       "Button2", Shown::DefaultErrorReport, "'2 turns' is not a valid floating point value.",
       {{field::kRant, "0"}, {field::kLant, "0"}}},
      {"N too large for a 32-bit float overflows",
       {typeInto(field::kTurns, "1e39"), press("Button1")},
       "Button2", Shown::DefaultErrorReport, "Floating point overflow.",
       {{field::kRant, "0"}, {field::kLant, "0"}}},
      {"matching network parses Lant before Rant",
       {typeInto(field::kRant, "bad R"), typeInto(field::kLant, "bad L")},
       "BitBtn1", Shown::DefaultErrorReport, "'bad L' is not a valid floating point value.",
       {placeholderOf(field::kRext)}},
      {"transfer parses Rant before Lant",
       {typeInto(field::kRant, "bad R"), typeInto(field::kLant, "bad L")},
       "Button5", Shown::DefaultErrorReport, "'bad R' is not a valid floating point value.",
       {placeholderOf(field::kSummaryRant)}},
      {"Q parses Edit10, Edit11, Edit12 in that order",
       {typeInto(field::kSummaryRant, "1"), typeInto(field::kSummaryLant, "bad L"),
        typeInto(field::kSummaryRe, "bad Re")},
       "Button3", Shown::DefaultErrorReport, "'bad L' is not a valid floating point value.",
       {placeholderOf(field::kQuality)}},
      {"a field text that looks like markup is reported as typed",
       {typeInto(field::kTraceWidth, "<b>1</b>"), press("Button1")},
       "Button2", Shown::DefaultErrorReport, "'<b>1</b>' is not a valid floating point value.",
       {{field::kRant, "0"}}},

      {"Q reads neither Edit13 nor Edit14",
       then(kUpToTransfer, {typeInto(field::kSummaryCs, "not read"), typeInto(field::kSummaryCp, "")}),
       "Button3", Shown::Nothing, nullptr, {onRoad(kCompact, field::kQuality)}},
      {"after an overflow, the corrected sides give the fresh perimeter and coil",
       {typeInto(field::kOutlineSideA, "6e4931"), typeInto(field::kOutlineSideB, "6e4931"),
        pressFailing("Button1"), typeRoadText(kCompact, field::kOutlineSideA),
        typeRoadText(kCompact, field::kOutlineSideB), press("Button1")},
       "Button2", Shown::Nothing, nullptr,
       {onRoad(kCompact, field::kPerimeter), onRoad(kCompact, field::kRant), onRoad(kCompact, field::kLant)}},
      {"circle: the perimeter reads the diameter only",
       {press("RadioButton2"), typeInto(field::kOutlineSideA, "not a side"),
        typeInto(field::kOutlineSideB, "")},
       "Button1", Shown::Nothing, nullptr, {{field::kPerimeter, "0"}}},
  };
  // The span takes its length from the array, so a new case needs no count updated. Any program
  // other than DesignTool gets the compact table.
  if (program == Program::DesignTool) return design;
  return compact;
}
// clang-format on

// What the user does before the typical road; the road then gives the worked
// examples' texts whatever came first.
struct RoadStart {
  const char* name;
  // Empty for a fresh window. These steps may leave texts in the result fields, which the road
  // must then overwrite.
  std::vector<Step> before;
};

// One list serves both programs because BitBtn1 and Button2 fail at the start in each, though with
// different reports. The second start leaves "0" in Rext and Rant, so a road that kept an old
// result or stayed stuck after a report would differ from the worked examples.
inline const RoadStart kRoadStarts[] = {
    {"fresh window", {}},
    {"after reports at the matching and coil steps",
     {pressFailing("BitBtn1"), pressFailing("Button2")}},
};

}  // namespace window_cases
