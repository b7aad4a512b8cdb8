#include "logic/calculator_field_names.h"

#include <algorithm>
#include <array>

#include "logic/calculator_field_table.h"

namespace antenna {
namespace {

constexpr auto kDesignToolFields = [] {
  std::array<std::string_view, kCalculatorFieldTable.size()> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kCalculatorFieldTable[i].name;
  return names;
}();

// The compact calculator has no resonance check, hence no Label34/Label33;
// they are the last two rows of the table so one list serves both.
constexpr std::size_t kCompactFieldCount = kDesignToolFields.size() - 2;
static_assert(std::string_view(kCalculatorFieldTable[kCompactFieldCount]) == field::kResonance);

}  // namespace

std::span<const std::string_view> calculatorFieldNames(Program program) {
  std::span<const std::string_view> all(kDesignToolFields);
  return program == Program::DesignTool ? all : all.first(kCompactFieldCount);
}

bool isCalculatorField(Program program, std::string_view name) {
  auto names = calculatorFieldNames(program);
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace antenna
