#pragma once
// The click handlers a program has, by name, for front ends that press
// buttons by handler name.
//   DesignTool:        Button1Click Button2Click BitBtn1Click Button5Click
//                      Button3Click Button6Click
//   CompactCalculator: the same without Button6Click
//   clickHandler(CompactCalculator, "Button6Click") -> nullptr
//   clickHandler(DesignTool, "Button4Click")        -> nullptr (no handler)
#include <span>
#include <string_view>

#include "logic/calculator_buttons.h"

namespace antenna {

using ClickHandler = void (CalculatorButtons::*)();

std::span<const std::string_view> clickHandlerNames(Program program);

// nullptr when the program has no handler of that name.
ClickHandler clickHandler(Program program, std::string_view name);

}  // namespace antenna
