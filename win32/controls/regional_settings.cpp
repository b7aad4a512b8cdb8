/*
 * Turns two notifications into a fresh read of the decimal separator and ignores other messages.
 */
#include "win32/controls/regional_settings.h"

#include "core/decimal_separator.h"
#include "core/regional_decimal_separator.h"

namespace antenna::win32 {

bool handleRegionalSettingsMessage(UINT msg) {
  // Registered once, on the first call; a 0 result means failure and must not match WM_NULL.
  static const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  const bool settingsMayHaveChanged =
      msg == WM_SETTINGCHANGE || (taskbarCreated != 0 && msg == taskbarCreated);
  if (!settingsMayHaveChanged) return false;
  SetThreadLocale(LOCALE_USER_DEFAULT);
  antenna::setDecimalSeparator(antenna::readRegionalDecimalSeparator());
  return true;
}

}  // namespace antenna::win32
