// Which language a locale name gives: the forms POSIX environments, Windows'
// locale names and tags, and LANGUAGE lists take, and the names that look
// Chinese but are not.
#include "forms/tuner/language.h"

#include <gtest/gtest.h>

namespace antenna::forms::tuner {
namespace {

TEST(LanguageFromLocaleName, Table) {
  const struct {
    const char* name;
    Language expected;
  } cases[] = {
      {"zh_CN.UTF-8", Language::kChinese},
      {"zh_CN.GB18030", Language::kChinese},
      {"zh_CN.UTF-8@pinyin", Language::kChinese},
      {"zh-Hans-CN", Language::kChinese},
      {"zh_TW", Language::kChinese},
      {"zh-HK", Language::kChinese},
      {"zh", Language::kChinese},
      {"ZH_cn", Language::kChinese},
      {"zho", Language::kChinese},
      {"Chinese (Simplified)_China.936", Language::kChinese},
      {"Chinese_People's Republic of China.936", Language::kChinese},
      {"zh_CN:en_US:en", Language::kChinese},
      {"en_US", Language::kEnglish},
      {"en_US.UTF-8", Language::kEnglish},
      {"en-GB", Language::kEnglish},
      {"C", Language::kEnglish},
      {"C.UTF-8", Language::kEnglish},
      {"POSIX", Language::kEnglish},
      {"", Language::kEnglish},
      {"de_DE", Language::kEnglish},
      {"ja_JP.UTF-8", Language::kEnglish},
      {"en_US:zh_CN", Language::kEnglish},
      // Regression-style rows: names a prefix test would take for Chinese.
      {"zha_CN", Language::kEnglish},  // Zhuang
      {"zu_ZA", Language::kEnglish},   // Zulu
      {"z", Language::kEnglish},
      {"::zh_CN", Language::kChinese},  // empty entries of a list are skipped
      {":", Language::kEnglish},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(languageFromLocaleName(c.name), c.expected) << '"' << c.name << '"';
  }
}

}  // namespace
}  // namespace antenna::forms::tuner
