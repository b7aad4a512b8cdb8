#pragma once
// The design tool's main window as both back ends build it: where it stands,
// its fixed client area, the header controls, and the outer notebook
// TabbedNotebook4 with what each of its pages holds besides the notebooks of
// the reference guide (forms/reference_guide.h) and the calculator.
//
//   FormLayout layout(describeLink(configuredSite(), programDir));
//   layout.formRows()       -> Image8 (header picture), Label1 (title banner),
//                              Label21 (the header's link, captioned by the link)
//   layout.outerNotebook()  -> TabbedNotebook4 at (8, 72), 641 x 409, five pages
//   innerNotebook(kGuide50Page) -> &kGuide50Notebook
//   the calculator's TabbedNotebook1 at kCalculatorPosition on kCalculatorPage
//
// The link captions and the About text depend on the build's link, so the
// rows are made for one link description and point into the layout: keep it
// alive while the rows are built.
#include <array>
#include <span>
#include <string>

#include "forms/layout_rows.h"
#include "forms/link_description.h"
#include "forms/notebook_table.h"

namespace antenna::forms::design {

// Screen position of the window's outer top-left corner.
inline constexpr int kLeft = 157;
inline constexpr int kTop = 149;
// The client area; the window cannot be resized.
inline constexpr int kClientWidth = 657;
inline constexpr int kClientHeight = 487;

// Outer pages, in tab order.
enum OuterPage { kTopologyPage, kGuide700Page, kGuide50Page, kCalculatorPage, kAboutPage };
inline constexpr int kOuterPageCount = 5;

// Where the calculator notebook stands on its outer page.
inline constexpr int kCalculatorLeft = 0;
inline constexpr int kCalculatorTop = 20;

// The five labels whose click opens the link.
inline constexpr const char* kLinkLabels[] = {"Label21", "Label37", "Label30", "Label36", "Label38"};

// The reference guide's notebook an outer page holds; nullptr for the
// calculator and About pages.
const NotebookTable* innerNotebook(int outerPage);

class FormLayout {
 public:
  explicit FormLayout(const LinkDescription& link);
  FormLayout(const FormLayout&) = delete;
  FormLayout& operator=(const FormLayout&) = delete;

  // The window's own controls, painted beneath the outer notebook.
  std::span<const ControlRow> formRows() const { return form_; }
  const NotebookTable& outerNotebook() const { return outer_; }

 private:
  std::string bannerCaption_;
  std::string pageCaption_;
  std::string about_;
  std::array<ControlRow, 3> form_;
  std::array<ControlRow, 1> topology_;
  std::array<ControlRow, 1> guide700_;
  std::array<ControlRow, 1> calculator_;
  std::array<ControlRow, 2> aboutPage_;
  std::array<NotebookPage, kOuterPageCount> pages_;
  NotebookTable outer_;
};

}  // namespace antenna::forms::design
