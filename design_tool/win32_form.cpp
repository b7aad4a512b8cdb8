/*
 * Builds the design tool's window on Windows controls from layout tables. One control set, reached
 * through controls(), serves the form and its notebooks; callbacks are attached by looking names
 * up in it, so binding follows building. Its focus order grows as the window is built: the form's
 * rows, then the outer notebook's pages, then the inner notebooks. Clicks end in the picture table
 * or in the link opener.
 */
#include "design_tool/win32_form.h"

#include "design_tool/reference_guide.h"
#include "design_tool/win32_notebook_builder.h"
#include "pages/program_title.h"

Win32DesignToolWindow::Win32DesignToolWindow(antenna::design::LinkOpener opener)
    : FormWindow(antenna::kProgramTitle, kStyle, POINT{antenna::design::kLeft, antenna::design::kTop},
                 SIZE{antenna::design::kClientWidth, antenna::design::kClientHeight}),
      opener_(opener) {
  const antenna::design::LinkDescription link = antenna::design::programLink();
  // Kept in a member because the local description is gone by the time a label is clicked.
  linkTarget_ = link.target;
  const antenna::design::FormLayout layout(link);
  controls().appendFocusOrder(antenna::win32::buildLayout(clientArea(), layout.formRows(), controls()));
  buildOuterPages(layout.outerNotebook());
  bindLinkLabels();
  bindPictureToggles();
  FormCreate();
  finishCreation();
}

// destroy() is called here, while notebooks_ and pages_ still exist; by the time a base class
// destructor runs, these members are gone.
Win32DesignToolWindow::~Win32DesignToolWindow() { destroy(); }

// Slot 0 holds the outer notebook, so outer page 2 has its inner one in slot 3. The result is null
// for an index out of range and for a page without an inner notebook, whose slot stays empty.
antenna::win32::Notebook* Win32DesignToolWindow::innerNotebook(int outerPage) const {
  if (outerPage < 0 || outerPage >= antenna::design::kOuterPageCount) return nullptr;
  return notebooks_[static_cast<std::size_t>(1 + outerPage)].get();
}

void Win32DesignToolWindow::buildOuterPages(const antenna::design::NotebookTable& outer) {
  // Comes first, because its page panels are the parents of the inner notebooks and of the
  // calculator pages.
  notebooks_[0] = antenna::design::buildNotebook(clientArea(), outer, controls());
  for (int page = 0; page < antenna::design::kOuterPageCount; ++page) {
    if (const auto* inner = antenna::design::innerNotebook(page)) {
      notebooks_[static_cast<std::size_t>(1 + page)] =
          antenna::design::buildNotebook(outerNotebook().page(page), *inner, controls());
    }
  }
  pages_ = std::make_unique<antenna::Win32CalculatorPages>(
      antenna::Program::DesignTool, outerNotebook().page(antenna::design::kCalculatorPage),
      POINT{antenna::design::kCalculatorLeft, antenna::design::kCalculatorTop}, controls());
}

void Win32DesignToolWindow::bindLinkLabels() {
  for (const char* name : antenna::design::kLinkLabels) {
    // The callback holds a bare this, so it may run only while the window object exists.
    controls().panelOf(name).onActivate(controls().find(name), [this] { Label21Click(); });
  }
}

void Win32DesignToolWindow::bindPictureToggles() {
  void (Win32DesignToolWindow::*const handlers[])() = {
      &Win32DesignToolWindow::BitBtn2Click, &Win32DesignToolWindow::BitBtn3Click,
      &Win32DesignToolWindow::BitBtn4Click, &Win32DesignToolWindow::BitBtn5Click,
      &Win32DesignToolWindow::BitBtn6Click, &Win32DesignToolWindow::BitBtn7Click};
  // Guards the count alone: the order must match the table too, as BitBtn2Click shows row 0,
  // BitBtn3Click row 1 and so on.
  static_assert(std::size(handlers) == std::size(antenna::design::kPictureToggles));
  for (std::size_t i = 0; i < std::size(handlers); ++i) {
    const char* button = antenna::design::kPictureToggles[i].button;
    // click is captured by value, since the handlers array ends with this function.
    controls().panelOf(button).onActivate(controls().find(button),
                                          [this, click = handlers[i]] { (this->*click)(); });
  }
}

void Win32DesignToolWindow::showPictureOf(int toggle) {
  const antenna::design::PictureToggle& row =
      antenna::design::kPictureToggles[static_cast<std::size_t>(toggle)];
  controls().panelOf(row.hides).setPictureVisible(row.hides, false);
  controls().panelOf(row.shows).setPictureVisible(row.shows, true);
}

void Win32DesignToolWindow::BitBtn2Click() { showPictureOf(0); }
void Win32DesignToolWindow::BitBtn3Click() { showPictureOf(1); }
void Win32DesignToolWindow::BitBtn4Click() { showPictureOf(2); }
void Win32DesignToolWindow::BitBtn5Click() { showPictureOf(3); }
void Win32DesignToolWindow::BitBtn6Click() { showPictureOf(4); }
void Win32DesignToolWindow::BitBtn7Click() { showPictureOf(5); }

void Win32DesignToolWindow::Label21Click() { opener_.open(linkTarget_); }

void Win32DesignToolWindow::FormCreate() { pages_->FormCreate(); }
