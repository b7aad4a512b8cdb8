#pragma once
// Object names of the calculator's edit fields and value labels, in the page
// order of kCalculatorFieldTable (calculator_field_table.h):
//   DesignTool:        all 20 rows
//   CompactCalculator: the first 18, without the resonance check's two labels
// Every one of them shows its own name as a placeholder until FormCreate or a
// handler writes it.
#include <span>
#include <string_view>

#include "logic/program.h"

namespace antenna {

std::span<const std::string_view> calculatorFieldNames(Program program);

// True when `name` is a field or value label of that program's calculator.
//   isCalculatorField(CompactCalculator, "Label34") -> false
bool isCalculatorField(Program program, std::string_view name);

}  // namespace antenna
