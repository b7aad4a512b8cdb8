#pragma once
// FormCreate's share for the calculator pages: the start texts below are
// written over the placeholders before the window is first shown. Fields not
// listed keep their placeholder (their own name).
//
//   field   DesignTool  CompactCalculator
//   Edit1   "2"         "1"
//   Edit2   "0"         "0"
//   Edit3   "1"         "1"
//   Edit4   "0.13"      "0.13"
//   Edit5   "0"         "0"
//   Edit6   "0"         "0"
//   Edit15  "60.5"      "115"
//   Edit16  "54.5"      "75"
//   Edit17  "0"         "0"
#include <span>
#include <string_view>

#include "logic/calculator_field_table.h"
#include "logic/calculator_fields.h"
#include "logic/program.h"

namespace antenna {

struct StartText {
  CalculatorField field;
  std::string_view text;
};

std::span<const StartText> startTexts(Program program);

// The placeholder of every calculator field and value label: its own name.
//   placeholderText("Edit7") -> "Edit7"
inline std::string_view placeholderText(std::string_view name) { return name; }

void FormCreate(Program program, CalculatorFields& fields);

}  // namespace antenna
