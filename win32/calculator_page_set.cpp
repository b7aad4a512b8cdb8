/*
 * Builds the notebook's pages from the shared tables for one program and ties the button logic to
 * them. A click calls a member of buttons_, which works on this object through its
 * CalculatorFields and ReportSink sides. Field names are resolved to window handles once, after
 * the pages exist, and text and setText go through that map.
 */
#include "win32/calculator_page_set.h"

#include <stdexcept>

#include "forms/calculator_page_tables.h"
#include "logic/calculator_field_names.h"
#include "logic/start_texts.h"
#include "win32/controls/report_boxes.h"

namespace antenna::win32 {

// buttons_ is handed *this before fields_ is constructed, so its constructor may keep the
// references but must not use them.
CalculatorPageSet::CalculatorPageSet(Program program, Panel& parent, POINT position,
                                     ControlSet& controls)
    : program_(program), controls_(controls), buttons_(program, *this, *this) {
  notebook_ = std::make_unique<TabbedNotebook>(
      parent,
      RECT{position.x, position.y, position.x + forms::kCalculatorNotebookWidth,
           position.y + forms::kCalculatorNotebookHeight},
      "TabbedNotebook1", forms::calculatorPageCaptions(), controls_);
  for (int i = 0; i < forms::kCalculatorPageCount; ++i) {
    const std::vector<forms::ControlRow> rows = forms::calculatorPageRows(program_, i);
    controls_.appendFocusOrder(buildLayout(notebook_->page(i), rows, controls_));
    nameByCaptions(controls_, forms::calculatorPageCaptionRows(program_, i));
  }
  // Must follow the page loop: find looks among controls that buildLayout has registered.
  for (std::string_view name : calculatorFieldNames(program_)) {
    fields_.emplace(std::string(name), controls_.find(name));
  }
  bindButtons();
}

void CalculatorPageSet::bindButtons() {
  for (const forms::ButtonHandler& handler : forms::calculatorButtonHandlers(program_)) {
    HWND window = controls_.find(handler.button);
    // The handler captures this, so the page set must stay at its address while the buttons can be
    // activated.
    controls_.panelOf(handler.button)
        .onActivate(window, [this, click = handler.click] { (buttons_.*click)(); });
  }
}

void CalculatorPageSet::FormCreate() { antenna::FormCreate(program_, *this); }

HWND CalculatorPageSet::field(std::string_view name) const {
  const auto found = fields_.find(name);
  if (found == fields_.end()) {
    throw std::out_of_range("no calculator field named " + std::string(name));
  }
  return found->second;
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

// Only RadioButton2 is asked; with neither button selected the shape is Rectangular.
CoilShape CalculatorPageSet::shape() const {
  const bool circular =
      SendMessageW(controls_.find("RadioButton2"), BM_GETCHECK, 0, 0) == BST_CHECKED;
  return circular ? CoilShape::Circular : CoilShape::Rectangular;
}

void CalculatorPageSet::showFixedPrompt(std::string_view text) {
  // The prompt is given the top-level window, not the tab control inside it.
  win32::showFixedPrompt(GetAncestor(notebook_->tabs(), GA_ROOT), text);
}

}  // namespace antenna::win32
