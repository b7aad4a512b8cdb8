#include "pages/logic/calculator_field_names.h"

#include <algorithm>
#include <array>

namespace antenna {
namespace {

constexpr std::array<std::string_view, 20> kDesignToolFields = {
    "Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit15",
    "Edit16", "Edit17", "Edit7",  "Edit8",  "Edit9",  "Edit10", "Edit11",
    "Edit12", "Edit13", "Edit14", "Label27", "Label34", "Label33"};

// The compact calculator has no resonance check, hence no Label34/Label33;
// they are the last two entries above so one table serves both.
constexpr std::size_t kCompactFieldCount = kDesignToolFields.size() - 2;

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
