#pragma once
// The compact calculator's main window on Windows: a header picture with the
// program's title over it, and the calculator notebook beneath, nothing else;
// the same rows as the Qt window (forms/calculator_form.h).
//
//   CalculatorWindow form;  ShowWindow(form.window(), SW_SHOW);
//   outer frame at (260, 118), sized by AdjustWindowRectEx to a 634 x 422
//   client area (642 x 449 with a classic frame), the 633 x 417 content at its
//   top-left; TabbedNotebook1 at (0, 72) showing "天线设计要求"
//
// The window is sizeable (no maximize box); its content never moves or grows:
// when the window is smaller than the content, scroll bars reach it. No
// handler catches a failure: every failed calculation reaches the default
// error report, shown by the error guard at the handler's boundary.
#include <windows.h>

#include <memory>

#include "win32/calculator_page_set.h"
#include "win32/controls/form_window.h"

namespace antenna::win32 {

class CalculatorWindow : public FormWindow {
 public:
  static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                  WS_MINIMIZEBOX | WS_CLIPCHILDREN;

  // Creates the window at its place, not yet shown, with every control;
  // FormCreate has written the start texts.
  CalculatorWindow();
  ~CalculatorWindow() override;

  CalculatorPageSet& pages() const { return *pages_; }

 private:
  std::optional<LRESULT> handleMore(UINT message, WPARAM wParam, LPARAM lParam) override;
  void FormCreate();
  void updateScrollBars();
  void scrollTo(int x, int y);
  void scroll(int bar, WORD request);

  std::unique_ptr<CalculatorPageSet> pages_;
  POINT scrolled_{0, 0};
};

}  // namespace antenna::win32
