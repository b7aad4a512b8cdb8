// Writes a picture of the compact calculator's Windows window with each page
// of its notebook shown: <directory>\calculator-page<N>.png, N = 1..4, the
// same names as the Linux pictures so the two sets lie side by side.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "calculator/win32_form.h"
#include "core/arithmetic_environment.h"
#include "core/decimal_separator.h"
#include "core/regional_decimal_separator.h"
#include "ui/win32/bundled_fonts.h"
#include "ui/win32/window_png.h"

int wmain(int argc, wchar_t** argv) {
  antenna::establishArithmetic();
  antenna::setDecimalSeparator(antenna::readRegionalDecimalSeparator());
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  antenna::win32::registerBundledFonts();

  const std::wstring directory = argc > 1 ? argv[1] : L".";
  CreateDirectoryW(directory.c_str(), nullptr);
  Win32Form1 Form1;
  ShowWindow(Form1.window(), SW_SHOW);
  int failures = 0;
  auto& notebook = Form1.pages().notebook();
  for (int i = 0; i < notebook.pageCount(); ++i) {
    notebook.setCurrentIndex(i);
    // Let every control paint before the picture is taken.
    for (int round = 0; round < 20; ++round) {
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      Sleep(25);
    }
    const std::wstring file = directory + L"\\calculator-page" + std::to_wstring(i + 1) + L".png";
    if (antenna::win32::saveWindowPng(Form1.window(), file)) {
      std::fwprintf(stdout, L"%ls\n", file.c_str());
    } else {
      std::fwprintf(stderr, L"cannot write %ls\n", file.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
