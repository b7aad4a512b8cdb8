// antenna_calculator.exe: the compact calculator on Windows. No files; the
// program ends when its window is closed. --first-frame: see
// ui/win32/first_frame.h.
#include <windows.h>

#include <commctrl.h>

#include "calculator/win32_form.h"
#include "core/arithmetic_environment.h"
#include "core/decimal_separator.h"
#include "core/regional_decimal_separator.h"
#include "ui/win32/bundled_fonts.h"
#include "ui/win32/first_frame.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int show) {
  // The calculations' settings come first, before any window exists.
  antenna::establishArithmetic();
  antenna::setDecimalSeparator(antenna::readRegionalDecimalSeparator());

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  antenna::win32::registerBundledFonts();

  Win32Form1 Form1;
  ShowWindow(Form1.window(), show);
  UpdateWindow(Form1.window());
  if (antenna::win32::firstFrameRequested(commandLine)) {
    return antenna::win32::finishFirstFrame(Form1.window());
  }
  return Form1.run();
}
