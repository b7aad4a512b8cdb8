// A regional settings change while the window is open: the user's decimal
// setting (sDecimal under HKCU\Control Panel\International) is changed and
// the change announced to every window, as the control panel does; the
// window's watch reads the separator again.
//
// The setting is written with SetLocaleInfo, which writes that registry value:
// wine keeps the user's locale values cached per process after their first
// read and refreshes the cache only through SetLocaleInfo, so a bare registry
// write would go unseen here (Windows refreshes it on its own).
//
// Runs only under wine, whose prefix is thrown away with the build: on a real
// desktop it would change the developer's own regional settings.
#include "win32/controls/regional_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "core/decimal_separator.h"
#include "test_system.h"
#include "test_window.h"

namespace {

using antenna::win32::handleRegionalSettingsMessage;
using antenna::win32::testing::TestWindow;
using antenna::win32::testing::underWine;

constexpr wchar_t kInternational[] = L"Control Panel\\International";

std::wstring userDecimalSetting() {
  wchar_t value[16] = {};
  DWORD bytes = sizeof value - sizeof(wchar_t);
  RegGetValueW(HKEY_CURRENT_USER, kInternational, L"sDecimal", RRF_RT_REG_SZ, nullptr, value, &bytes);
  return value;
}

void setUserDecimalSetting(const std::wstring& setting) {
  ASSERT_NE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, setting.c_str()), 0);
  ASSERT_TRUE(userDecimalSetting() == setting) << "the registry value the control panel writes";
}

void announce(UINT message) {
  // As the control panel does: to every top-level window, the string naming
  // the changed section.
  DWORD_PTR result = 0;
  SendMessageTimeoutW(HWND_BROADCAST, message, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
                      5000, &result);
}

class RegionalSettingsChange : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!underWine()) GTEST_SKIP() << "would change this desktop's own regional settings";
    saved_ = userDecimalSetting();
    savedThreadLocale_ = GetThreadLocale();
  }
  void TearDown() override {
    if (!underWine()) return;
    setUserDecimalSetting(saved_);
    announce(WM_SETTINGCHANGE);
    SetThreadLocale(savedThreadLocale_);
    antenna::setDecimalSeparator('.');
  }

  TestWindow window{L"Antenna regional settings test"};

 private:
  std::wstring saved_;
  LCID savedThreadLocale_ = 0;
};

TEST_F(RegionalSettingsChange, TheWindowReadsTheNewSeparatorWhenTheChangeIsAnnounced) {
  antenna::setDecimalSeparator('.');
  setUserDecimalSetting(L",");
  EXPECT_EQ(antenna::decimalSeparator(), '.') << "nothing is read before the announcement";

  const int readsBefore = window.separatorReads();
  announce(WM_SETTINGCHANGE);
  EXPECT_GT(window.separatorReads(), readsBefore);
  EXPECT_EQ(antenna::decimalSeparator(), ',');

  setUserDecimalSetting(L".");
  announce(WM_SETTINGCHANGE);
  EXPECT_EQ(antenna::decimalSeparator(), '.');
}

TEST_F(RegionalSettingsChange, AShellRestartAlsoMakesItReadAgain) {
  antenna::setDecimalSeparator('.');
  setUserDecimalSetting(L",");
  announce(RegisterWindowMessageW(L"TaskbarCreated"));
  EXPECT_EQ(antenna::decimalSeparator(), ',');
}

TEST(RegionalSettingsWatch, OtherMessagesReadNothing) {
  for (UINT msg : {UINT{WM_PAINT}, UINT{WM_TIMER}, UINT{WM_COMMAND}, UINT{WM_DEVMODECHANGE}})
    EXPECT_FALSE(handleRegionalSettingsMessage(msg)) << msg;
  EXPECT_TRUE(handleRegionalSettingsMessage(WM_WININICHANGE));
  EXPECT_TRUE(handleRegionalSettingsMessage(WM_SETTINGCHANGE));
}

}  // namespace
