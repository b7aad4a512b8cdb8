/*
 * Maps handler names to CalculatorButtons member functions through one constant table, from which
 * the list of names is also taken. handlerCount limits both the listing and the lookup, so the two
 * agree for each program.
 */
#include "logic/click_handlers.h"

#include <array>

namespace antenna {
namespace {

struct NamedHandler {
  std::string_view name;
  ClickHandler handler;
};

// Page order; Button6Click last so the compact calculator's set is a prefix.
constexpr std::array<NamedHandler, 6> kHandlers = {{
    {"Button1Click", &CalculatorButtons::Button1Click},
    {"Button2Click", &CalculatorButtons::Button2Click},
    {"BitBtn1Click", &CalculatorButtons::BitBtn1Click},
    {"Button5Click", &CalculatorButtons::Button5Click},
    {"Button3Click", &CalculatorButtons::Button3Click},
    {"Button6Click", &CalculatorButtons::Button6Click},
}};

constexpr std::array<std::string_view, 6> kNames = {
    kHandlers[0].name, kHandlers[1].name, kHandlers[2].name,
    kHandlers[3].name, kHandlers[4].name, kHandlers[5].name};

// Dropping the last row turns 6 handlers into 5 for the compact calculator, so a new shared
// handler must go before Button6Click.
std::size_t handlerCount(Program program) {
  return program == Program::DesignTool ? kHandlers.size() : kHandlers.size() - 1;
}

}  // namespace

std::span<const std::string_view> clickHandlerNames(Program program) {
  return std::span<const std::string_view>(kNames).first(handlerCount(program));
}

ClickHandler clickHandler(Program program, std::string_view name) {
  // The bound matters: the Button6Click row exists for both programs, but the compact calculator's
  // search stops before it.
  for (std::size_t i = 0; i < handlerCount(program); ++i)
    if (kHandlers[i].name == name) return kHandlers[i].handler;
  return nullptr;
}

}  // namespace antenna
