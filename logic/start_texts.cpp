/*
 * Holds one table of start texts per program and writes the chosen one through the
 * CalculatorFields interface, whatever implements it.
 */
#include "logic/start_texts.h"

#include <array>
#include <string>

namespace antenna {
namespace {

// The sides make an outline of 2 x (60.5 + 54.5) = 230 mm, yet the perimeter starts at zero until
// Button1Click writes it.
constexpr std::array<StartText, 9> kDesignToolStart = {{
    {field::kTurns, "2"},
    {field::kPerimeter, "0"},
    {field::kTraceWidth, "1"},
    {field::kCopperThickness, "0.13"},
    {field::kRant, "0"},
    {field::kLant, "0"},
    {field::kOutlineSideA, "60.5"},
    {field::kOutlineSideB, "54.5"},
    {field::kOutlineDiameter, "0"},
}};

constexpr std::array<StartText, 9> kCompactStart = {{
    {field::kTurns, "1"},
    {field::kPerimeter, "0"},
    {field::kTraceWidth, "1"},
    {field::kCopperThickness, "0.13"},
    {field::kRant, "0"},
    {field::kLant, "0"},
    {field::kOutlineSideA, "115"},
    {field::kOutlineSideB, "75"},
    {field::kOutlineDiameter, "0"},
}};

}  // namespace

std::span<const StartText> startTexts(Program program) {
  if (program == Program::DesignTool) return kDesignToolStart;
  return kCompactStart;
}

void FormCreate(Program program, CalculatorFields& fields) {
  // The field converts to its object name here, and MemoryFields throws if the program lacks that
  // name.
  for (const StartText& start : startTexts(program))
    fields.setText(start.field, std::string(start.text));
}

}  // namespace antenna
