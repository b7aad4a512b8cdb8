/*
 * Holds the texts each program's calculator starts with and writes them through the field
 * interface, so any window or session can be filled the same way.
 */
#include "pages/logic/start_texts.h"

#include <array>
#include <string>

namespace antenna {
namespace {

constexpr std::array<StartText, 9> kDesignToolStart = {{
    {"Edit1", "2"},
    {"Edit2", "0"},
    {"Edit3", "1"},
    {"Edit4", "0.13"},
    {"Edit5", "0"},
    {"Edit6", "0"},
    {"Edit15", "60.5"},
    {"Edit16", "54.5"},
    {"Edit17", "0"},
}};

// Differs from the design tool in the turns, 1 against 2, and the outline's sides, 115 by 75
// against 60.5 by 54.5.
constexpr std::array<StartText, 9> kCompactStart = {{
    {"Edit1", "1"},
    {"Edit2", "0"},
    {"Edit3", "1"},
    {"Edit4", "0.13"},
    {"Edit5", "0"},
    {"Edit6", "0"},
    {"Edit15", "115"},
    {"Edit16", "75"},
    {"Edit17", "0"},
}};

}  // namespace

std::span<const StartText> startTexts(Program program) {
  if (program == Program::DesignTool) return kDesignToolStart;
  return kCompactStart;
}

// Fields without a start text, such as Edit7 or Label27, are left as they are.
void FormCreate(Program program, CalculatorFields& fields) {
  for (const StartText& start : startTexts(program))
    fields.setText(start.field, std::string(start.text));
}

}  // namespace antenna
