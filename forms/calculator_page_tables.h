#pragma once
// The layout tables of the four calculator pages, in creation order, as each
// program lays them out. Both programs share pages 1 to 3; the summary page
// differs (the compact calculator's summary layout and no resonance check).
//
//   calculatorPageCaptions()[1]                        -> "天线等效参数测量和计算"
//   calculatorPageRows(Program::CompactCalculator, 3)  -> rows without Button6,
//                                                         Label29, Label31..Label34
#include <array>
#include <span>
#include <vector>

#include "forms/layout_rows.h"
#include "logic/calculator_buttons.h"
#include "logic/program.h"

namespace antenna::forms {

inline constexpr int kCalculatorPageCount = 4;

// TabbedNotebook1, the notebook that holds the four pages.
inline constexpr int kCalculatorNotebookWidth = 633;
inline constexpr int kCalculatorNotebookHeight = 345;

// Captions of the four tabs, in page order.
std::span<const char* const> calculatorPageCaptions();

// The rows of page `index` (0..3) for `program`, in creation order.
std::vector<ControlRow> calculatorPageRows(Program program, int index);

// The buttons that run a handler, and which: a click on `button` calls
// `click`. Button4 has none, nor has Button6 in the compact calculator.
struct ButtonHandler {
  const char* button;
  void (CalculatorButtons::*click)();
};
std::span<const ButtonHandler> calculatorButtonHandlers(Program program);

// Which captions name the fields and value labels of page `index` for a
// screen reader (see CaptionRow).
//   calculatorPageCaptionRows(Program::DesignTool, 1)[0] -> {"Edit1", "Label7"}
std::vector<CaptionRow> calculatorPageCaptionRows(Program program, int index);

}  // namespace antenna::forms
