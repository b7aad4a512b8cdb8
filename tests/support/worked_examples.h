#pragma once
// The worked examples of both programs, written once for every test that
// checks them: the core's formulas, the button logic, both windows, the
// monkey's closing road and antenna_calc all iterate these tables.
//
//   startTexts(DesignTool)        -> Edit1 "2", Edit2 "0", ... Edit15 "60.5"
//   typicalRoad(DesignTool)[1]    -> Button2 writes Rant "0.305015385150909",
//                                    Lant "635.612121582031"
//   textAfterRoad(CompactCalculator, field::kTurns) -> "1" (a start text)
//
// The start texts here are the expected values, kept apart from the ones
// FormCreate writes (logic/start_texts.cpp) so that a change there
// fails a test instead of passing unseen. Every field not in startTexts()
// shows its own name until a click writes it.
#include <span>
#include <string_view>
#include <vector>

#include "logic/calculator_field_table.h"
#include "logic/program.h"

namespace worked {

using antenna::CalculatorField;
using antenna::Program;
namespace field = antenna::field;

struct FieldText {
  CalculatorField field;
  const char* text;
};

// A field that still shows its placeholder, its own name.
inline FieldText placeholderOf(CalculatorField field) { return {field, field.name}; }

// One click of the typical road: the button's object name, its handler's
// name (the antenna_calc "press" key) and every text the click writes.
struct RoadStep {
  const char* button;
  const char* handler;
  std::vector<FieldText> written;
};

// FormCreate's texts, in the order it writes them.
inline std::span<const FieldText> startTexts(Program program) {
  static const FieldText design[] = {
      {field::kTurns, "2"},           {field::kPerimeter, "0"},      {field::kTraceWidth, "1"},
      {field::kCopperThickness, "0.13"}, {field::kRant, "0"},        {field::kLant, "0"},
      {field::kOutlineSideA, "60.5"}, {field::kOutlineSideB, "54.5"}, {field::kOutlineDiameter, "0"},
  };
  static const FieldText compact[] = {
      {field::kTurns, "1"},           {field::kPerimeter, "0"},      {field::kTraceWidth, "1"},
      {field::kCopperThickness, "0.13"}, {field::kRant, "0"},        {field::kLant, "0"},
      {field::kOutlineSideA, "115"},  {field::kOutlineSideB, "75"},  {field::kOutlineDiameter, "0"},
  };
  if (program == Program::DesignTool) return design;
  return compact;
}

// From the start texts, rectangle selected, every calculation button in page
// order; no click shows a report.
inline std::span<const RoadStep> typicalRoad(Program program) {
  static const RoadStep design[] = {
      {"Button1", "Button1Click", {{field::kPerimeter, "230"}}},
      {"Button2", "Button2Click",
       {{field::kRant, "0.305015385150909"}, {field::kLant, "635.612121582031"}}},
      {"BitBtn1", "BitBtn1Click",
       {{field::kRext, "1.24146163463593"},
        {field::kCs, "38.1553916931152"},
        {field::kCp, "178.799362182617"}}},
      {"Button5", "Button5Click",
       {{field::kSummaryRant, "0.31"},
        {field::kSummaryLant, "635.61"},
        {field::kSummaryRe, "1.24"},
        {field::kSummaryCs, "38.16"},
        {field::kSummaryCp, "178.80"}}},
      {"Button6", "Button6Click", {{field::kResonance, "13.56"}, {field::kDeviation, "0.00%"}}},
      {"Button3", "Button3Click", {{field::kQuality, "34.92"}}},
  };
  static const RoadStep compact[] = {
      {"Button1", "Button1Click", {{field::kPerimeter, "380"}}},
      {"Button2", "Button2Click",
       {{field::kRant, "0.251969248056412"}, {field::kLant, "339.733001708984"}}},
      {"BitBtn1", "BitBtn1Click",
       {{field::kRext, "0.574618637561798"},
        {field::kCs, "52.1894989013672"},
        {field::kCp, "353.714752197266"}}},
      {"Button5", "Button5Click",
       {{field::kSummaryRant, "0.25"},
        {field::kSummaryLant, "339.73"},
        {field::kSummaryRe, "0.57"},
        {field::kSummaryCs, "52.19"},
        {field::kSummaryCp, "353.71"}}},
      {"Button3", "Button3Click", {{field::kQuality, "35.28"}}},
  };
  if (program == Program::DesignTool) return design;
  return compact;
}

// The text a field holds at the end of the typical road: the last text a
// click wrote, else its start text, else its placeholder (its own name).
inline std::string_view textAfterRoad(Program program, CalculatorField wanted) {
  const std::string_view name = wanted;
  std::string_view text = name;
  for (const FieldText& start : worked::startTexts(program))
    if (std::string_view(start.field) == name) text = start.text;
  for (const RoadStep& step : worked::typicalRoad(program))
    for (const FieldText& written : step.written)
      if (std::string_view(written.field) == name) text = written.text;
  return text;
}

// The same as a row of expected texts. Every text above is a literal or a
// field's name, so the view ends where its NUL does.
inline FieldText afterRoad(Program program, CalculatorField wanted) {
  return {wanted, textAfterRoad(program, wanted).data()};
}

inline const char* programName(Program program) {
  return program == Program::DesignTool ? "design tool" : "compact calculator";
}

inline constexpr Program kBothPrograms[] = {Program::DesignTool, Program::CompactCalculator};

}  // namespace worked
