// The separator read from the Windows regional settings: LOCALE_SDECIMAL of
// the thread locale, into a two-character buffer, through separatorFromSetting.
//
// The cases that change the user's setting run only under wine, whose prefix
// is thrown away with the build; on a real desktop they would briefly change
// the developer's own regional settings, so there they skip.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "core/decimal_separator.h"
#include "core/regional_decimal_separator.h"

namespace {

bool underWine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::string sdecimal(LCID locale) {
  char buf[16] = {};
  if (GetLocaleInfoA(locale, LOCALE_SDECIMAL, buf, sizeof buf) == 0) return "";
  return buf;
}

// Puts the thread locale and the user's decimal setting back as they were,
// whatever a case changed.
class RegionalDecimalSeparatorWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    threadLocale_ = GetThreadLocale();
    userSetting_ = sdecimal(LOCALE_USER_DEFAULT);
  }
  void TearDown() override {
    SetThreadLocale(threadLocale_);
    if (changedUserSetting_) SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, userSetting_.c_str());
  }
  // Sets the user's own decimal setting (only under wine, see the note above).
  bool setUserSetting(const char* setting) {
    changedUserSetting_ = true;
    SetThreadLocale(LOCALE_USER_DEFAULT);
    return SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, setting) != 0;
  }

 private:
  LCID threadLocale_ = 0;
  std::string userSetting_;
  bool changedUserSetting_ = false;
};

TEST_F(RegionalDecimalSeparatorWindowsTest, ReadsTheThreadLocalesSettingThroughTheOneCharacterRule) {
  const std::string setting = sdecimal(GetThreadLocale());
  EXPECT_EQ(antenna::readRegionalDecimalSeparator(), antenna::separatorFromSetting(setting.c_str()))
      << "setting \"" << setting << "\"";
}

TEST_F(RegionalDecimalSeparatorWindowsTest, WinesDefaultEnglishLocaleGivesPoint) {
  if (!underWine()) GTEST_SKIP() << "the desktop's own locale decides here";
  EXPECT_EQ(antenna::readRegionalDecimalSeparator(), '.');
}

// The thread locale, not the user's, is the one read at start-up.
TEST_F(RegionalDecimalSeparatorWindowsTest, FollowsTheThreadLocale) {
  const struct {
    const char* name;
    LANGID language;
    char expected;
  } cases[] = {
      {"German (Germany) writes a comma", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), ','},
      {"French (France) writes a comma", MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), ','},
      {"English (United States) writes a point", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), '.'},
      {"Chinese (PRC) writes a point",
       MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), '.'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SetThreadLocale(MAKELCID(c.language, SORT_DEFAULT)));
    EXPECT_EQ(antenna::readRegionalDecimalSeparator(), c.expected);
  }
}

// A user who set their own separator: one character is taken as it is; a
// longer one does not fit the two-character buffer, the call fails, and "."
// is used.
TEST_F(RegionalDecimalSeparatorWindowsTest, UsersOwnSettingOfOneCharacterOnly) {
  const struct {
    const char* name;
    const char* setting;
    char expected;
  } cases[] = {
      {"a comma", ",", ','},
      {"an unusual single character", "'", '\''},
      {"two characters do not fit", ",,", '.'},
      {"three characters do not fit", "<.>", '.'},
      {"a point again", ".", '.'},
  };
  if (!underWine()) GTEST_SKIP() << "not under wine: the user's own settings stay as they are";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(setUserSetting(c.setting));
    EXPECT_EQ(antenna::readRegionalDecimalSeparator(), c.expected);
  }
}

}  // namespace
