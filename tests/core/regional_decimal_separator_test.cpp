// The separator read from the user's numeric locale, and the process locale
// left alone while reading it.
#include "core/regional_decimal_separator.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kCommaLocale = "de_DE.UTF-8";
constexpr const char* kNoCommaLocale =
    "locale de_DE.UTF-8 is not generated; scripts/install-deps.sh generates it";

bool localeInstalled(const char* name) {
  locale_t probe = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
  if (probe == static_cast<locale_t>(0)) return false;
  freelocale(probe);
  return true;
}

// Each case sets the locale variables its own way; the fixture puts the
// caller's back so the cases do not leak into each other or into other suites.
class RegionalDecimalSeparatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) saved_.push_back(read(name));
    for (const char* name : kVariables) unsetenv(name);
  }
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      if (saved_[i]) setenv(kVariables[i], saved_[i]->c_str(), 1);
      else unsetenv(kVariables[i]);
    }
  }

 private:
  static std::optional<std::string> read(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

struct SettingCase {
  const char* what;
  const char* lcAll;
  const char* lcNumeric;
  const char* lang;
  char expected;
};

TEST_F(RegionalDecimalSeparatorTest, PointWhenTheLocaleSaysPointOrCannotBeRead) {
  const SettingCase cases[] = {
      {"nothing set reads the C locale", nullptr, nullptr, nullptr, '.'},
      {"the C locale", "C", nullptr, nullptr, '.'},
      {"a locale that is not installed is unreadable", "xx_NOWHERE.UTF-8", nullptr, nullptr, '.'},
      {"a malformed locale name is unreadable", "../../etc/passwd", nullptr, nullptr, '.'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.lcAll) setenv("LC_ALL", c.lcAll, 1); else unsetenv("LC_ALL");
    EXPECT_EQ(antenna::readRegionalDecimalSeparator(), c.expected);
  }
}

TEST_F(RegionalDecimalSeparatorTest, CommaFromTheNumericCategoryWhicheverVariableNamesIt) {
  if (!localeInstalled(kCommaLocale)) GTEST_SKIP() << kNoCommaLocale;
  const SettingCase cases[] = {
      {"LC_ALL", kCommaLocale, nullptr, nullptr, ','},
      {"LC_NUMERIC alone", nullptr, kCommaLocale, "C", ','},
      {"LANG alone", nullptr, nullptr, kCommaLocale, ','},
      {"LC_ALL overrides LC_NUMERIC", "C", kCommaLocale, nullptr, '.'},
      {"LC_NUMERIC overrides LANG", nullptr, "C", kCommaLocale, '.'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto put = [](const char* name, const char* v) { v ? setenv(name, v, 1) : unsetenv(name); };
    put("LC_ALL", c.lcAll);
    put("LC_NUMERIC", c.lcNumeric);
    put("LANG", c.lang);
    EXPECT_EQ(antenna::readRegionalDecimalSeparator(), c.expected);
  }
}

// Reading the setting must not switch the process to it: the C library's own
// number conversions (and anything else that reads the process locale) would
// then start writing commas behind the program's back.
TEST_F(RegionalDecimalSeparatorTest, ProcessLocaleIsLeftAsItWas) {
  if (!localeInstalled(kCommaLocale)) GTEST_SKIP() << kNoCommaLocale;
  setenv("LC_ALL", kCommaLocale, 1);
  const std::string before = setlocale(LC_NUMERIC, nullptr);
  ASSERT_EQ(antenna::readRegionalDecimalSeparator(), ',');
  EXPECT_EQ(std::string(setlocale(LC_NUMERIC, nullptr)), before);
  EXPECT_STREQ(localeconv()->decimal_point, ".");
}

}  // namespace
