#pragma once
// The compact calculator's main window on Windows: a header picture with the
// program's title over it, and the calculator notebook beneath, nothing else;
// the same rows as the Qt window (calculator/form_layout.h).
//
//   Win32Form1 form;  ShowWindow(form.window(), SW_SHOW);
//   outer frame at (260, 118), sized by AdjustWindowRectEx so the client area
//   shows the 633 x 417 content; TabbedNotebook1 at (0, 72) showing "天线设计要求"
//
// The window is sizeable (no maximize box); its content never moves or grows:
// when the window is smaller than the content, scroll bars reach it. No
// handler catches a failure: every failed calculation reaches the default
// error report, shown by the error guard at the handler's boundary.
#include <windows.h>

#include <memory>

#include "pages/win32/calculator_pages.h"
#include "ui/win32/form_window.h"

class Win32Form1 : public antenna::win32::FormWindow {
 public:
  static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                  WS_MINIMIZEBOX | WS_CLIPCHILDREN;

  // Creates the window at its place, not yet shown, with every control;
  // FormCreate has written the start texts.
  Win32Form1();
  ~Win32Form1() override;

  antenna::Win32CalculatorPages& pages() const { return *pages_; }

 private:
  std::optional<LRESULT> handleMore(UINT message, WPARAM wParam, LPARAM lParam) override;
  void FormCreate();
  void updateScrollBars();
  void scrollTo(int x, int y);
  void scroll(int bar, WORD request);

  std::unique_ptr<antenna::Win32CalculatorPages> pages_;
  POINT scrolled_{0, 0};
};
