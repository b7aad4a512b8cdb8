// The text table: every id has words in both languages, all of it valid
// UTF-8 (a table saved in another encoding shows as garbage in both back
// ends), and the window's title as the program is known by.
#include "forms/tuner/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace antenna::forms::tuner {
namespace {

// Well-formed UTF-8: no stray continuation bytes, no overlong or surrogate
// forms, nothing above U+10FFFF.
bool isUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int more = 0;
    unsigned code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3, code = lead & 0x07u;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(more) >= s.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0u) != 0x80u) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    if ((more == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
        (more == 3 && (code < 0x10000 || code > 0x10FFFF))) {
      return false;
    }
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

TEST(TunerTexts, EveryIdHasWellFormedWordsInBothLanguages) {
  for (int i = static_cast<int>(TextId::kNone) + 1; i < static_cast<int>(TextId::kCount); ++i) {
    const auto id = static_cast<TextId>(i);
    for (Language language : {Language::kChinese, Language::kEnglish}) {
      const std::string_view words = text(id, language);
      EXPECT_FALSE(words.empty()) << "id " << i;
      EXPECT_TRUE(isUtf8(words)) << "id " << i;
    }
  }
}

// The places {1}, {2}, ... a text holds, as a sorted string of digits.
std::string placesIn(std::string_view words) {
  std::string places;
  for (std::size_t i = 0; i + 2 < words.size(); ++i)
    if (words[i] == '{' && words[i + 2] == '}' && words[i + 1] >= '1' && words[i + 1] <= '9')
      places += words[i + 1];
  std::sort(places.begin(), places.end());
  return places;
}

// A Chinese sentence that dropped a place would drop a number from the
// window; one with a place the English lacks would show an empty gap.
TEST(TunerTexts, BothLanguagesFillTheSamePlaces) {
  for (int i = static_cast<int>(TextId::kNone) + 1; i < static_cast<int>(TextId::kCount); ++i) {
    const auto id = static_cast<TextId>(i);
    EXPECT_EQ(placesIn(text(id, Language::kChinese)), placesIn(text(id, Language::kEnglish)))
        << "id " << i << ": " << text(id, Language::kEnglish);
  }
}

TEST(TunerTexts, TextWithFillsEachPlaceWhereTheLanguagePutsIt) {
  EXPECT_EQ(textWith(TextId::kReadOutYield, Language::kEnglish, {"14.8", "1000"}),
            "14.8 (of 1000 trials)");
  EXPECT_EQ(textWith(TextId::kReadOutYield, Language::kChinese, {"14.8", "1000"}),
            "14.8（共 1000 次试验）");
  // A place with nothing to fill it stays empty rather than showing "{2}".
  EXPECT_EQ(textWith(TextId::kReadOutYield, Language::kEnglish, {"14.8"}), "14.8 (of  trials)");
  // Filled text is not read again for places.
  EXPECT_EQ(textWith(TextId::kReasonNote, Language::kEnglish, {"{2}"}), "note: {2}");
}

TEST(TunerTexts, WindowTitleInEachLanguage) {
  EXPECT_EQ(text(TextId::kWindowTitle, Language::kChinese), "13.56MHz 天线调谐工作台");
  EXPECT_EQ(text(TextId::kWindowTitle, Language::kEnglish), "13.56 MHz Antenna Tuning Workbench");
}

TEST(TunerTexts, NoTextAndIdsOutsideTheTableAreEmpty) {
  EXPECT_EQ(text(TextId::kNone, Language::kChinese), "");
  EXPECT_EQ(text(TextId::kCount, Language::kEnglish), "");
  EXPECT_EQ(text(static_cast<TextId>(-1), Language::kChinese), "");
}

TEST(TunerTexts, TheUtf8CheckRejectsWhatItShould) {
  // The check above guards the table; it must itself tell bad bytes apart.
  const struct {
    const char* name;
    std::string_view bytes;
    bool valid;
  } cases[] = {
      {"ASCII", "L (nH)", true},
      {"Chinese and Ohm", "线圈电阻 R (Ω)", true},
      {"GBK bytes of 天线", "\xCC\xEC\xCF\xDF", false},
      {"cut off inside a character", "\xE5\xA4", false},
      {"overlong slash", "\xC0\xAF", false},
      {"surrogate half", "\xED\xA0\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isUtf8(c.bytes), c.valid) << c.name;
}

}  // namespace
}  // namespace antenna::forms::tuner
