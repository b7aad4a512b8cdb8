#pragma once
// The calculator's click handlers, written once for both programs over a
// CalculatorFields and a ReportSink. Each handler parses its fields in a fixed
// order (the first rejected text is the one a report names), writes every
// result the moment it is produced and rolls nothing back on a failure.
//
// Failure routing:
//   DesignTool: every handler but Button1Click catches EVERY failure (a
//     CalcFault of any kind or any other exception), shows the fixed prompt
//     "先计算别的参数" and returns normally. Button1Click lets it propagate.
//   CompactCalculator: nothing is caught; the window's error guard shows it.
//
// Example, design tool start texts, rectangular:
//   Button2Click()  -> Edit5 "0" written, the inductance step faults on the
//                      zero perimeter, fixed prompt, Edit6 stays "0"
//   Button1Click()  -> Edit2 "230"
//   Button2Click()  -> Edit5 "0.305015385150909", Edit6 "635.612121582031"
//
// Button4 "保存到文件中" has no handler: pressing it does nothing.
#include <string>
#include <string_view>

#include "logic/calculator_field_table.h"
#include "logic/calculator_fields.h"
#include "logic/program.h"
#include "logic/report_sink.h"

namespace antenna {

class CalculatorButtons {
 public:
  // Keeps references: fields and reports must outlive the handlers.
  CalculatorButtons(Program program, CalculatorFields& fields, ReportSink& reports);

  Program program() const { return program_; }

  // "计算周长": the selected shape's outline (Edit15, Edit16 or Edit17, full
  // precision) -> perimeter in Edit2 (formatGeneral). Never caught.
  void Button1Click();
  // "计算参数" (coil): Edit1 N, Edit2 l, Edit3 D, Edit4 t -> Rant in Edit5, then
  // Lant in Edit6.
  void Button2Click();
  // "计算参数" (matching): Edit6 Lant, Edit5 Rant -> Rext in Edit7, Cs in Edit8,
  // Cp in Edit9, each written before the next step runs.
  void BitBtn1Click();
  // "获取参数结果": parses Edit5..Edit9 (Rant, Lant, Rext, Cs, Cp), then writes
  // their two-decimal texts to Edit10..Edit14; a bad source writes nothing.
  void Button5Click();
  // "谐振频率计算", design tool only (throws std::logic_error in the compact
  // calculator, which has no Button6): checks Edit10, reads Edit11 Lant,
  // Edit13 Cs, Edit14 Cp -> Fr in Label34, then "<deviation>%" in Label33.
  void Button6Click();
  // "Q值估算". Design tool: Edit10 Rant, Edit11 Lant, Edit12 Re, checks Edit13
  // and Edit14, Label34 Fr. Compact: Edit10, Edit11, Edit12 at 13.56 MHz.
  // Q -> Label27 (formatFixed2).
  void Button3Click();

 private:
  using Steps = void (CalculatorButtons::*)();
  void route(Steps steps);

  void perimeterSteps();
  void coilSteps();
  void matchingSteps();
  void transferSteps();
  void resonanceSteps();
  void qualitySteps();

  // Parse at full extended precision (perimeter sides).
  long double extended(CalculatorField field) const;
  // Parse, then hold as a 32-bit Quantity.
  float quantity(CalculatorField field) const;
  // Parse only to make sure the field holds a number; the value is dropped.
  void check(CalculatorField field) const;
  void write(CalculatorField field, std::string text);

  Program program_;
  CalculatorFields& fields_;
  ReportSink& reports_;
};

}  // namespace antenna
