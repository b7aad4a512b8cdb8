#pragma once
// The order the Tab key walks the tuner window, the same in both back ends:
// every control that takes the focus (forms/tuner/controls.h: inputs,
// read-outs, plots) in the arrangement's order, which reads as the window
// does: column by column from the left, within a column top to bottom, within
// a row left to right. Labels and group frames take no focus.
//   row{CoilTurnsLabel, CoilTurnsEdit}, column{SmithPlot}  ->  CoilTurnsEdit SmithPlot
// A named item without a control row is a programming error: std::logic_error.
#include <span>
#include <string_view>
#include <vector>

#include "forms/tuner/arrangement.h"
#include "forms/tuner/controls.h"

namespace antenna::forms::tuner {

std::vector<std::string_view> tabOrder(const Arrangement& arrangement,
                                       std::span<const ControlRow> controls = kControls);

}  // namespace antenna::forms::tuner
