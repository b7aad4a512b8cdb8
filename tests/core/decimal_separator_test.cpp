// The regional setting becomes the separator only when it is one character.
#include "core/decimal_separator.h"

#include <gtest/gtest.h>

namespace antenna {
namespace {

TEST(SeparatorFromSetting, TakesOnlyASingleCharacter) {
  const struct {
    const char* setting;
    char separator;
  } cases[] = {
      {",", ','},     {".", '.'},        {"'", '\''}, {"", '.'},  // empty setting
      {"..", '.'},                        // two characters do not fit the setting's buffer
      {", ", '.'},    {"\xd9\xab", '.'},  // a two-byte arabic decimal separator
      {nullptr, '.'},                     // unreadable
  };
  for (const auto& c : cases) {
    EXPECT_EQ(separatorFromSetting(c.setting), c.separator) << (c.setting ? c.setting : "null");
  }
}

TEST(DecimalSeparator, IsAPointUntilReplaced) {
  EXPECT_EQ(decimalSeparator(), '.');
  setDecimalSeparator(',');
  EXPECT_EQ(decimalSeparator(), ',');
  setDecimalSeparator('.');
}

}  // namespace
}  // namespace antenna
