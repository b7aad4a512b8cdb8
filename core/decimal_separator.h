#pragma once
// The one process-wide character that parsing and both formatters use as the
// decimal point. "." until the program reads the user's regional setting.
// Replaced only on the user-interface thread, between events.

namespace antenna {

char decimalSeparator();
void setDecimalSeparator(char separator);

// The separator a regional setting gives: the setting when it is exactly one
// character long, "." otherwise (unreadable, empty or longer).
//   separatorFromSetting(",")  -> ','
//   separatorFromSetting("")   -> '.'
//   separatorFromSetting("..") -> '.'
char separatorFromSetting(const char* setting);

}  // namespace antenna
