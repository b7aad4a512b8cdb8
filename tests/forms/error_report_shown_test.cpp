// What a window's error report shows: the message with its period, and a
// long quoted text cut to its start, an ellipsis and its length, counted in
// characters, so the box fits the screen whatever was pasted.
#include <gtest/gtest.h>

#include <string>

#include "forms/error_report_shown.h"
#include "forms/long_text_cut.h"

namespace {

using antenna::forms::cutLongText;
using antenna::forms::errorReportShown;

const std::string kNotValid = "' is not a valid floating point value";

std::string repeated(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

struct ShownCase {
  const char* what;
  std::string message;
  std::string shown;
};

TEST(ErrorReportShown, CutsOnlyALongQuotedText) {
  const ShownCase cases[] = {
      {"a plain message gets its period", "Floating point overflow", "Floating point overflow."},
      {"a short quote stays whole", "'12mm" + kNotValid, "'12mm" + kNotValid + "."},
      {"32 characters are still shown whole", "'" + repeated("7", 32) + kNotValid,
       "'" + repeated("7", 32) + kNotValid + "."},
      {"33 characters are cut to 24", "'" + repeated("7", 33) + kNotValid,
       "'" + repeated("7", 24) + "\u2026' (33 characters)" + kNotValid.substr(1) + "."},
      {"a million digits: length grouped in thousands", "'" + repeated("1", 1000000) + kNotValid,
       "'" + repeated("1", 24) + "\u2026' (1,000,000 characters)" + kNotValid.substr(1) + "."},
      {"Chinese counts characters, not bytes, and is never split",
       "'" + repeated("\u4E2D", 40) + kNotValid,
       "'" + repeated("\u4E2D", 24) + "\u2026' (40 characters)" + kNotValid.substr(1) + "."},
      {"quotes inside the text: the last quote closes it",
       "'" + repeated("'a", 20) + kNotValid,
       "'" + repeated("'a", 12) + "\u2026' (40 characters)" + kNotValid.substr(1) + "."},
      {"an empty quote", "''" + kNotValid.substr(1), "''" + kNotValid.substr(1) + "."},
      {"a lone quote", "'", "'"},
      {"a quote not at the start is not a typed text", "Can't " + repeated("x", 50),
       "Can't " + repeated("x", 50) + "."},
      {"empty stays empty", "", ""},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(errorReportShown(c.message), c.shown);
  }
}

TEST(LongTextCut, KeepsWholeCharactersAndCountsThem) {
  // Two-, three- and four-byte characters across the cut.
  const std::string text = repeated("\u00E9\u4E2D\U0001F600", 20);
  const auto cut = cutLongText(text);
  EXPECT_TRUE(cut.cut);
  EXPECT_EQ(cut.codePoints, 60u);
  EXPECT_EQ(std::string(cut.start), repeated("\u00E9\u4E2D\U0001F600", 8));

  // Broken UTF-8 is counted by its lead bytes and never read past its end.
  const std::string broken = repeated("\xE4\xB8", 40);
  const auto brokenCut = cutLongText(broken);
  EXPECT_TRUE(brokenCut.cut);
  EXPECT_LE(brokenCut.start.size(), broken.size());
}

}  // namespace
