#pragma once
// The design tool's main window on Windows: a header picture with the
// program's title and the link over it, and the outer notebook
// TabbedNotebook4 with the reference guide, the calculator and an About page;
// the same tables as the Qt window (forms/design_tool_form.h).
//
//   DesignToolWindow Form1;  ShowWindow(Form1.window(), SW_SHOW);
//   outer frame at (157, 149); client area 657 x 487; single border, fixed
//   size, no maximize box; TabbedNotebook4 at (8, 72) showing "匹配电路设计"
//   the calculator TabbedNotebook1 at (0, 20) on "50R普通电路板设计计算"
//
// Every calculation handler but the perimeter shows the fixed prompt
// "先计算别的参数" on a failure; the perimeter's failures reach the default
// error report. A click on any of the five link labels hands the link to the
// shell and reports nothing. Closing the window ends the program.
#include <windows.h>

#include <array>
#include <memory>
#include <string>

#include "forms/design_tool_form.h"
#include "win32/calculator_page_set.h"
#include "win32/controls/form_window.h"
#include "win32/controls/tabbed_notebook.h"
#include "win32/link_opener.h"

namespace antenna::win32 {

class DesignToolWindow : public FormWindow {
 public:
  // Single border, fixed size: no sizing frame, no maximize box.
  static constexpr DWORD kStyle =
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

  // Creates the window at its place, not yet shown, with every control;
  // FormCreate has written the start texts. Link clicks go to `opener`.
  explicit DesignToolWindow(LinkOpener opener = LinkOpener());
  ~DesignToolWindow() override;

  CalculatorPageSet& pages() const { return *pages_; }
  TabbedNotebook& outerNotebook() const { return *notebooks_[0]; }
  // The reference guide's notebook on an outer page; nullptr where there is none.
  TabbedNotebook* innerNotebook(int outerPage) const;

  // Opens the link (any of the five link labels).
  void Label21Click();
  // The topology pages' picture toggles.
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn7Click();

 private:
  void buildOuterPages(const forms::NotebookTable& outer);
  void bindLinkLabels();
  void bindPictureToggles();
  void showPictureOf(int toggle);
  void FormCreate();

  LinkOpener opener_;
  std::string linkTarget_;
  // The outer notebook, then the guide's notebook of each outer page.
  std::array<std::unique_ptr<TabbedNotebook>, 1 + forms::design::kOuterPageCount>
      notebooks_;
  std::unique_ptr<CalculatorPageSet> pages_;
};

}  // namespace antenna::win32
