#pragma once
// The calculator's buttons and their click handlers, one table for every
// front end: the windows bind each button's click to its handler, antenna_calc
// and the tests press buttons by handler name.
//   DesignTool:        Button1Click Button2Click BitBtn1Click Button5Click
//                      Button3Click Button6Click
//   CompactCalculator: the same without Button6Click
//   clickHandler(CompactCalculator, "Button6Click") -> nullptr
//   clickHandler(DesignTool, "Button4Click")        -> nullptr (no handler)
#include <span>
#include <string_view>
#include <vector>

#include "logic/calculator_buttons.h"
#include "logic/program.h"

namespace antenna {

using ClickHandler = void (CalculatorButtons::*)();

// A button that runs a handler. Button4 "保存到文件中" has none, so it has no
// row; nor has Button6 in the compact calculator.
struct ButtonHandler {
  const char* button;     // the button's object name, "Button2"
  std::string_view name;  // the handler's name, "Button2Click"
  ClickHandler click;
  Programs programs;
};

// Page order, the design tool's resonance check after the rest.
// clang-format off
inline constexpr ButtonHandler kButtonHandlers[] = {
    // button   handler         click                             programs
    {"Button1", "Button1Click", &CalculatorButtons::Button1Click, Programs::Both},
    {"Button2", "Button2Click", &CalculatorButtons::Button2Click, Programs::Both},
    {"BitBtn1", "BitBtn1Click", &CalculatorButtons::BitBtn1Click, Programs::Both},
    {"Button5", "Button5Click", &CalculatorButtons::Button5Click, Programs::Both},
    {"Button3", "Button3Click", &CalculatorButtons::Button3Click, Programs::Both},
    {"Button6", "Button6Click", &CalculatorButtons::Button6Click, Programs::DesignToolOnly},
};
// clang-format on

// The rows of kButtonHandlers that `program` has, in table order.
std::vector<ButtonHandler> buttonHandlers(Program program);

std::span<const std::string_view> clickHandlerNames(Program program);

// nullptr when the program has no handler of that name.
ClickHandler clickHandler(Program program, std::string_view name);

}  // namespace antenna
