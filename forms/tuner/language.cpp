#include "forms/tuner/language.h"

#include <array>
#include <cstddef>

namespace antenna::forms::tuner {
namespace {

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

Language languageFromLocaleName(std::string_view locale_name) {
  // A LANGUAGE list ("zh_CN:en_US") is in order of preference; like gettext,
  // empty entries are skipped.
  while (!locale_name.empty() && locale_name.front() == ':') locale_name.remove_prefix(1);
  locale_name = locale_name.substr(0, locale_name.find(':'));
  // The language is everything before the region, script, encoding or
  // modifier: "zh" of "zh_CN.UTF-8@pinyin", "zh" of "zh-Hans-CN", and
  // "Chinese (Simplified)" of Windows' "Chinese (Simplified)_China.936".
  const std::string_view language = locale_name.substr(0, locale_name.find_first_of("_-.@"));
  // ISO 639-1, the two ISO 639-2 codes, and Windows' English language names,
  // which all begin with the word "Chinese".
  constexpr std::array<std::string_view, 3> kChineseCodes{"zh", "zho", "chi"};
  for (std::string_view code : kChineseCodes) {
    if (equalIgnoringCase(language, code)) return Language::kChinese;
  }
  constexpr std::string_view kWindowsName = "chinese";
  if (language.size() >= kWindowsName.size() &&
      equalIgnoringCase(language.substr(0, kWindowsName.size()), kWindowsName)) {
    return Language::kChinese;
  }
  return Language::kEnglish;
}

}  // namespace antenna::forms::tuner
