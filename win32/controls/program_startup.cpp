/*
 * Runs the program's start-up steps in one fixed sequence, with the decimal separator read from
 * the regional settings.
 */
#include "win32/controls/program_startup.h"

#include <windows.h>

#include <commctrl.h>

#include "core/arithmetic_environment.h"
#include "core/decimal_separator.h"
#include "core/regional_decimal_separator.h"
#include "win32/controls/bundled_fonts.h"

namespace antenna::win32 {

void startProgram() {
  establishArithmetic();
  setDecimalSeparator(readRegionalDecimalSeparator());
  // ICC_TAB_CLASSES registers the tab class that TabbedNotebook later creates its window from.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  registerBundledFonts();
}

}  // namespace antenna::win32
