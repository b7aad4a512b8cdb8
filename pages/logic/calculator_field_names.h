#pragma once
// Names of the calculator's edit fields and value labels, in page order:
// Edit15 Edit16 Edit17 (outline) come after Edit1..Edit6 of the coil page.
//   DesignTool:        Edit1..Edit17, Label27, Label34, Label33   (20 names)
//   CompactCalculator: Edit1..Edit17, Label27                      (18 names)
// Every one of them shows its own name as a placeholder until FormCreate or a
// handler writes it.
#include <span>
#include <string_view>

#include "pages/logic/program.h"

namespace antenna {

std::span<const std::string_view> calculatorFieldNames(Program program);

// True when `name` is a field or value label of that program's calculator.
//   isCalculatorField(CompactCalculator, "Label34") -> false
bool isCalculatorField(Program program, std::string_view name);

}  // namespace antenna
