#include "win32/design_tool_window.h"

#include "forms/program_title.h"
#include "forms/reference_guide.h"
#include "win32/notebook_builder.h"

namespace antenna::win32 {

DesignToolWindow::DesignToolWindow(LinkOpener opener)
    : FormWindow(forms::kProgramTitle, kStyle, POINT{forms::design::kLeft, forms::design::kTop},
                 SIZE{forms::design::kClientWidth, forms::design::kClientHeight}),
      opener_(opener) {
  const forms::design::LinkDescription link = programLink();
  linkTarget_ = link.target;
  const forms::design::FormLayout layout(link);
  controls().appendFocusOrder(buildLayout(clientArea(), layout.formRows(), controls()));
  buildOuterPages(layout.outerNotebook());
  bindLinkLabels();
  bindPictureToggles();
  FormCreate();
  finishCreation();
}

DesignToolWindow::~DesignToolWindow() { destroy(); }

TabbedNotebook* DesignToolWindow::innerNotebook(int outerPage) const {
  if (outerPage < 0 || outerPage >= forms::design::kOuterPageCount) return nullptr;
  return notebooks_[static_cast<std::size_t>(1 + outerPage)].get();
}

void DesignToolWindow::buildOuterPages(const forms::NotebookTable& outer) {
  notebooks_[0] = buildNotebook(clientArea(), outer, controls());
  for (int page = 0; page < forms::design::kOuterPageCount; ++page) {
    if (const auto* inner = forms::design::innerNotebook(page)) {
      notebooks_[static_cast<std::size_t>(1 + page)] =
          buildNotebook(outerNotebook().page(page), *inner, controls());
    }
  }
  pages_ = std::make_unique<CalculatorPageSet>(
      Program::DesignTool, outerNotebook().page(forms::design::kCalculatorPage),
      POINT{forms::design::kCalculatorLeft, forms::design::kCalculatorTop}, controls());
}

void DesignToolWindow::bindLinkLabels() {
  for (const char* name : forms::design::kLinkLabels) {
    controls().panelOf(name).onActivate(controls().find(name), [this] { Label21Click(); });
  }
}

void DesignToolWindow::bindPictureToggles() {
  void (DesignToolWindow::*const handlers[])() = {
      &DesignToolWindow::BitBtn2Click, &DesignToolWindow::BitBtn3Click,
      &DesignToolWindow::BitBtn4Click, &DesignToolWindow::BitBtn5Click,
      &DesignToolWindow::BitBtn6Click, &DesignToolWindow::BitBtn7Click};
  static_assert(std::size(handlers) == std::size(forms::design::kPictureToggles));
  for (std::size_t i = 0; i < std::size(handlers); ++i) {
    const char* button = forms::design::kPictureToggles[i].button;
    controls().panelOf(button).onActivate(controls().find(button),
                                          [this, click = handlers[i]] { (this->*click)(); });
  }
}

void DesignToolWindow::showPictureOf(int toggle) {
  const forms::design::PictureToggle& row =
      forms::design::kPictureToggles[static_cast<std::size_t>(toggle)];
  controls().panelOf(row.hides).setPictureVisible(row.hides, false);
  controls().panelOf(row.shows).setPictureVisible(row.shows, true);
}

void DesignToolWindow::BitBtn2Click() { showPictureOf(0); }
void DesignToolWindow::BitBtn3Click() { showPictureOf(1); }
void DesignToolWindow::BitBtn4Click() { showPictureOf(2); }
void DesignToolWindow::BitBtn5Click() { showPictureOf(3); }
void DesignToolWindow::BitBtn6Click() { showPictureOf(4); }
void DesignToolWindow::BitBtn7Click() { showPictureOf(5); }

void DesignToolWindow::Label21Click() { opener_.open(linkTarget_); }

void DesignToolWindow::FormCreate() { pages_->FormCreate(); }

}  // namespace antenna::win32
