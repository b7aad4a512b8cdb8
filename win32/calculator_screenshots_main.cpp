// Writes a picture of the compact calculator's Windows window with each page
// of its notebook shown: <directory>\calculator-page<N>.png, N = 1..4, the
// same names as the Linux pictures so the two sets lie side by side.
#include <windows.h>

#include <string>

#include "win32/calculator_window.h"
#include "win32/controls/program_startup.h"
#include "win32/controls/screenshot_folder.h"

int wmain(int argc, wchar_t** argv) {
  antenna::win32::startProgram();
  antenna::win32::ScreenshotFolder shots(argc > 1 ? argv[1] : L".");
  antenna::win32::CalculatorWindow form;
  ShowWindow(form.window(), SW_SHOW);
  auto& notebook = form.pages().notebook();
  for (int i = 0; i < notebook.pageCount(); ++i) {
    notebook.setCurrentIndex(i);
    shots.save(form.window(), L"calculator-page" + std::to_wstring(i + 1));
  }
  return shots.failures() == 0 ? 0 : 1;
}
