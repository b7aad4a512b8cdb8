#include "core/regional_decimal_separator.h"

#include "core/decimal_separator.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>

#include <string>
#endif

namespace antenna {

#ifdef _WIN32

char readRegionalDecimalSeparator() {
  // Two characters: a setting longer than one character does not fit, the call
  // fails, and the separator stays '.'.
  char buf[2] = {};
  if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, buf, 2) == 0) return '.';
  return separatorFromSetting(buf);
}

#else

char readRegionalDecimalSeparator() {
  // A private locale object, so the process locale (which the C library's own
  // conversions and the toolkit read) is left exactly as it is.
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  // Copied before freelocale: the text belongs to the locale object.
  std::string setting = radix != nullptr ? radix : "";
  freelocale(user);
  return separatorFromSetting(setting.c_str());
}

#endif

}  // namespace antenna
