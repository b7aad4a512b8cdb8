/*
 * Assembles the design tool's window from the shared layout tables: first the controls of the form
 * itself, then the outer notebook, the inner notebooks on its pages and the calculator's page set.
 * A controller shared with other front ends then works on the controls by name through
 * ControlsByName, which forwards each request to the panel holding the control.
 */
#include "win32/design_tool_window.h"

#include <string>
#include <utility>

#include "forms/program_title.h"
#include "win32/controls/layout_table.h"
#include "win32/notebook_builder.h"

namespace antenna::win32 {

namespace {

// The window's controls by object name, as the design tool's controller uses
// them: link labels and buttons report their clicks to their panel, picture
// boxes are painted by theirs.
class ControlsByName final : public forms::design::NamedControls {
 public:
  explicit ControlsByName(ControlSet& controls) : controls_(controls) {}

  void onClick(std::string_view name, std::function<void()> handler) override {
    controls_.panelOf(name).onActivate(controls_.find(name), std::move(handler));
  }

  void setVisible(std::string_view name, bool visible) override {
    controls_.panelOf(name).setPictureVisible(std::string(name), visible);
  }

 private:
  ControlSet& controls_;
};

}  // namespace

DesignToolWindow::DesignToolWindow(LinkOpener opener)
    : FormWindow(forms::kProgramTitle, kStyle, POINT{forms::design::kLeft, forms::design::kTop},
                 SIZE{forms::design::kClientWidth, forms::design::kClientHeight}),
      opener_(opener) {
  const forms::design::LinkDescription link = programLink();
  // Kept in a member because the click handler below reads it long after the local link is gone.
  linkTarget_ = link.target;
  const forms::design::FormLayout layout(link);
  controls().appendFocusOrder(buildLayout(clientArea(), layout.formRows(), controls()));
  buildOuterPages(layout.outerNotebook());
  // The controller is given a reference to this adapter, so the adapter has to be made first.
  named_ = std::make_unique<ControlsByName>(controls());
  controller_ = std::make_unique<forms::design::DesignToolController>(
      *named_, [this] { opener_.open(window(), linkTarget_); });
  // Writes through pages_, so it must come after buildOuterPages.
  FormCreate();
  finishCreation();
}

// Called in the destructor's body, while the notebooks and pages are still alive; members are
// destroyed after it.
DesignToolWindow::~DesignToolWindow() { destroy(); }

TabbedNotebook* DesignToolWindow::innerNotebook(int outerPage) const {
  if (outerPage < 0 || outerPage >= forms::design::kOuterPageCount) return nullptr;
  // Slot 0 is the outer notebook, so outer page 0 is found in slot 1; a page without an inner
  // notebook has an empty slot and gives nullptr.
  return notebooks_[static_cast<std::size_t>(1 + outerPage)].get();
}

void DesignToolWindow::buildOuterPages(const forms::NotebookTable& outer) {
  // Comes first because the inner notebooks and the calculator are built on the panels it creates.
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

void DesignToolWindow::FormCreate() { pages_->FormCreate(); }

}  // namespace antenna::win32
