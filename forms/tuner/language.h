#pragma once
// The tuner window's two languages and which one a locale name asks for.
//
// Chinese for any name whose language is Chinese, whatever its region,
// script or encoding; English for every other name. That includes the empty
// name and "C"/"POSIX": an unset locale is the C locale, whose messages are
// English, and a reader who set German or Japanese is likelier to read
// English than Chinese. The other two programs speak only Chinese; this one
// is chosen by the locale, and the window switches language at any time.
// There is one Chinese table, simplified: zh_TW and zh_HK get it too, which a
// Chinese reader reads better than the English one.
//
//   "zh_CN.UTF-8", "zh-Hans-CN", "zh_TW", "zh", "Chinese (Simplified)_China.936" -> kChinese
//   "en_US", "C", "", "de_DE", "zha" (Zhuang, not Chinese)                     -> kEnglish
//   "zh_CN:en_US" (a LANGUAGE list): its first non-empty entry decides         -> kChinese
#include <string_view>

namespace antenna::forms::tuner {

enum class Language { kChinese, kEnglish };

// POSIX names (LC_ALL, LC_MESSAGES, LANG, a LANGUAGE list), BCP 47 tags as
// Windows' GetUserDefaultLocaleName gives them, and the names Windows'
// setlocale(LC_ALL, "") returns.
Language languageFromLocaleName(std::string_view locale_name);

}  // namespace antenna::forms::tuner
