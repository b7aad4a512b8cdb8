#include "logic/click_handlers.h"

#include "logic/program_rows.h"

namespace antenna {

std::vector<ButtonHandler> buttonHandlers(Program program) {
  std::vector<ButtonHandler> rows;
  for (const ButtonHandler& h : kButtonHandlers) {
    if (includes(h.programs, program)) rows.push_back(h);
  }
  return rows;
}

std::span<const std::string_view> clickHandlerNames(Program program) {
  if (program == Program::DesignTool) return rowNames<kButtonHandlers, Program::DesignTool>;
  return rowNames<kButtonHandlers, Program::CompactCalculator>;
}

ClickHandler clickHandler(Program program, std::string_view name) {
  for (const ButtonHandler& h : kButtonHandlers) {
    if (h.name == name && includes(h.programs, program)) return h.click;
  }
  return nullptr;
}

}  // namespace antenna
