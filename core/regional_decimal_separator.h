#pragma once
// The decimal separator of the user's regional settings, as the program reads
// it at start-up and whenever the settings change.
//
// POSIX: the radix character of the user's numeric locale (LC_ALL, LC_NUMERIC,
// LANG), read without touching the process locale. Windows: LOCALE_SDECIMAL of
// the thread locale, read into a two-character buffer.
//
// The setting passes through separatorFromSetting, so anything but exactly one
// character gives '.':
//   LC_NUMERIC=de_DE.UTF-8   -> ','
//   LC_NUMERIC=C / unset     -> '.'
//   a locale that is not installed -> '.'
//   a multi-byte radix (ps_AF's U+066B) -> '.'

namespace antenna {

char readRegionalDecimalSeparator();

}  // namespace antenna
