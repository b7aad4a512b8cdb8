#pragma once
// Follows the user's regional settings while the program runs: the main
// window procedure hands every message here first.
//
// On WM_SETTINGCHANGE (which is WM_WININICHANGE) or the registered message
// "TaskbarCreated" (sent when the shell restarts, after which the settings may
// differ), the thread locale is set to the user's default again and the
// decimal separator read afresh, exactly as at start-up. The message is not
// consumed: the caller goes on to its default handling either way.
//   handleRegionalSettingsMessage(WM_SETTINGCHANGE) -> true, separator re-read
//   handleRegionalSettingsMessage(WM_PAINT)         -> false, nothing done
#include <windows.h>

namespace antenna::win32 {

// True when the message made the separator be read again.
bool handleRegionalSettingsMessage(UINT msg);

}  // namespace antenna::win32
