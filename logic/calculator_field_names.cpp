#include "logic/calculator_field_names.h"

#include <algorithm>

#include "logic/calculator_field_table.h"
#include "logic/program_rows.h"

namespace antenna {

std::span<const std::string_view> calculatorFieldNames(Program program) {
  if (program == Program::DesignTool) return rowNames<kCalculatorFieldTable, Program::DesignTool>;
  return rowNames<kCalculatorFieldTable, Program::CompactCalculator>;
}

bool isCalculatorField(Program program, std::string_view name) {
  auto names = calculatorFieldNames(program);
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace antenna
