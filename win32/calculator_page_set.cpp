#include "win32/calculator_page_set.h"

#include "forms/calculator_page_tables.h"
#include "logic/click_handlers.h"
#include "win32/controls/accessible_name.h"
#include "win32/controls/layout_table.h"
#include "win32/controls/report_boxes.h"
#include "win32/controls/wide_text.h"

namespace antenna::win32 {

CalculatorPageSet::CalculatorPageSet(Program program, Panel& parent, POINT position,
                                     ControlSet& controls)
    : CalculatorPageSetBase(program), controls_(controls) {
  notebook_ = std::make_unique<TabbedNotebook>(
      parent,
      RECT{position.x, position.y, position.x + forms::kCalculatorNotebookWidth,
           position.y + forms::kCalculatorNotebookHeight},
      "TabbedNotebook1", forms::calculatorPageCaptions(), controls_);
  for (int i = 0; i < forms::kCalculatorPageCount; ++i) {
    const std::vector<forms::ControlRow> rows = forms::calculatorPageRows(program, i);
    controls_.appendFocusOrder(buildLayout(notebook_->page(i), rows, controls_));
    nameByCaptions(controls_, forms::calculatorPageCaptionRows(program, i));
  }
  registerFields([this](std::string_view name) { return controls_.find(name); });
  bindButtons();
}

void CalculatorPageSet::bindButtons() {
  for (const ButtonHandler& handler : buttonHandlers(program())) {
    HWND window = controls_.find(handler.button);
    controls_.panelOf(handler.button)
        .onActivate(window, [this, click = handler.click] { (buttons().*click)(); });
  }
}

std::string CalculatorPageSet::text(std::string_view name) const {
  return controlText(field(name));
}

void CalculatorPageSet::setText(std::string_view name, std::string text) {
  HWND window = field(name);
  setControlText(window, text);
  // A written result reads from its start, as a freshly set field does.
  SendMessageW(window, EM_SETSEL, 0, 0);
  SendMessageW(window, EM_SCROLLCARET, 0, 0);
}

CoilShape CalculatorPageSet::shape() const {
  const bool circular =
      SendMessageW(controls_.find("RadioButton2"), BM_GETCHECK, 0, 0) == BST_CHECKED;
  return circular ? CoilShape::Circular : CoilShape::Rectangular;
}

void CalculatorPageSet::showFixedPrompt(std::string_view text) {
  win32::showFixedPrompt(GetAncestor(notebook_->tabs(), GA_ROOT), text);
}

}  // namespace antenna::win32
