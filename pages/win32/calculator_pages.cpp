/*
 * Builds the calculator's notebook from Win32 controls and connects it to the button logic, which
 * reads, writes and reports through this object. The layout tables create the controls, the shared
 * control set finds them by name, and a map then keeps the window handle of each calculator field.
 * The order in the constructor matters: pages first, then the field map, then the buttons.
 * FormCreate fills in the start texts as a separate step.
 */
#include "pages/win32/calculator_pages.h"

#include <stdexcept>

#include "pages/calculator_page_tables.h"
#include "pages/logic/calculator_field_names.h"
#include "pages/logic/start_texts.h"
#include "ui/win32/report_boxes.h"

namespace antenna {

// The control set is kept and used again by later calls, such as shape(), so it must outlive this
// object.
Win32CalculatorPages::Win32CalculatorPages(Program program, win32::Panel& parent, POINT position,
                                           win32::ControlSet& controls)
    : program_(program), controls_(controls), buttons_(program, *this, *this) {
  // A RECT holds edges, not sizes, so the width and height are added to the position.
  notebook_ = std::make_unique<win32::Notebook>(
      parent,
      RECT{position.x, position.y, position.x + kCalculatorNotebookWidth,
           position.y + kCalculatorNotebookHeight},
      "TabbedNotebook1", calculatorPageCaptions(), controls_);
  for (int i = 0; i < kCalculatorPageCount; ++i) {
    const std::vector<ui::ControlRow> rows = calculatorPageRows(program_, i);
    // Appending page by page makes the keyboard focus follow the page order.
    controls_.appendFocusOrder(win32::buildLayout(notebook_->page(i), rows, controls_));
    win32::nameByCaptions(controls_, calculatorPageCaptionRows(program_, i));
  }
  for (std::string_view name : calculatorFieldNames(program_)) {
    fields_.emplace(std::string(name), controls_.find(name));
  }
  bindButtons();
}

void Win32CalculatorPages::bindButtons() {
  for (const ButtonHandler& handler : calculatorButtonHandlers(program_)) {
    HWND window = controls_.find(handler.button);
    // The callback keeps this and its own copy of the member pointer, so this object must still
    // exist whenever a button is activated.
    controls_.panelOf(handler.button)
        .onActivate(window, [this, click = handler.click] { (buttons_.*click)(); });
  }
}

void Win32CalculatorPages::FormCreate() { antenna::FormCreate(program_, *this); }

HWND Win32CalculatorPages::field(std::string_view name) const {
  const auto found = fields_.find(name);
  if (found == fields_.end()) {
    // Thrown for a name outside this program's field table, so a wrong name never yields a null
    // window to send messages to.
    throw std::out_of_range("no calculator field named " + std::string(name));
  }
  return found->second;
}

std::string Win32CalculatorPages::text(std::string_view name) const {
  return win32::controlText(field(name));
}

void Win32CalculatorPages::setText(std::string_view name, std::string text) {
  HWND window = field(name);
  win32::setControlText(window, text);
  // A written result reads from its start, as a freshly set field does.
  SendMessageW(window, EM_SETSEL, 0, 0);
  // EM_SETSEL moves the caret to the start but does not scroll, so a long text needs this second
  // message to show its beginning.
  SendMessageW(window, EM_SCROLLCARET, 0, 0);
}

CoilShape Win32CalculatorPages::shape() const {
  const bool circular =
      SendMessageW(controls_.find("RadioButton2"), BM_GETCHECK, 0, 0) == BST_CHECKED;
  return circular ? CoilShape::Circular : CoilShape::Rectangular;
}

void Win32CalculatorPages::showFixedPrompt(std::string_view text) {
  // GA_ROOT climbs from the tabs to the top-level window, so the prompt is given the whole window
  // and not a child control.
  win32::showFixedPrompt(GetAncestor(notebook_->tabs(), GA_ROOT), text);
}

}  // namespace antenna
