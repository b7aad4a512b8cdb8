// A request's "decimalSeparator" is taken only when a desktop could have it:
// one ASCII character the parser gives no meaning of its own. Anything else
// would change what a text reads, so it is answered with an error line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_process.h"

namespace antenna::testing {
namespace {

using nlohmann::json;

struct RefusedSeparator {
  const char* what;  // what went wrong when it was taken
  std::string separator;
  const char* errorMentions;
};

const std::vector<RefusedSeparator> kRefused = {
    {"a digit: \"105\" read as 105 and was written \"105000\"", "0", "cannot be \"0\""},
    {"the exponent letter: \"1e3\" no longer read as 1000", "e", "cannot be \"e\""},
    {"the capital exponent letter", "E", "cannot be \"E\""},
    {"a sign: \"-5\" read as 0.5", "-", "cannot be \"-\""},
    {"the other sign", "+", "cannot be \"+\""},
    {"a space, which the parser skips around a number", " ", "cannot be \" \""},
    {"a tab, invisible in every answer", "\t", "cannot be U+0009"},
    {"a NUL byte", std::string("\0", 1), "cannot be U+0000"},
    {"DEL, a control character", "\x7f", "cannot be U+007F"},
    {"the Arabic decimal separator, two bytes in UTF-8", "\xd9\xab",
     "must be an ASCII character"},
    {"the Arabic comma", "\xd8\x8c", "must be an ASCII character"},
    {"two characters, one beyond ASCII", ",\xd9\xab", "exactly one character"},
};

TEST(CliDecimalSeparator, RefusedWithAnErrorLineAndTheNextLineIsAnswered) {
  std::string input;
  for (const RefusedSeparator& refused : kRefused) {
    input += json{{"text", "105"}, {"decimalSeparator", refused.separator}}.dump() + "\n";
    input += json{{"program", "compact"}, {"decimalSeparator", refused.separator}}.dump() + "\n";
    input += "{\"text\": \"7\"}\n";
  }
  auto answers = answersTo(input);
  ASSERT_EQ(answers.size(), 3 * kRefused.size());
  for (std::size_t i = 0; i < kRefused.size(); ++i) {
    for (std::size_t kind = 0; kind < 2; ++kind) {
      const json& error = answers[3 * i + kind];
      SCOPED_TRACE(std::string(kRefused[i].what) + ": " + error.dump());
      ASSERT_TRUE(error.contains("error"));
      EXPECT_EQ(error.size(), 1u) << "an error answer carries nothing else";
      const std::string& message = error["error"].get_ref<const std::string&>();
      EXPECT_NE(message.find("\"decimalSeparator\""), std::string::npos);
      EXPECT_NE(message.find(kRefused[i].errorMentions), std::string::npos);
    }
    EXPECT_EQ(answers[3 * i + 2]["extended"]["general"], "7");
  }
}

// Separators that real or hand-made regional settings use are read and
// written as they are; letters other than "e" mean nothing else to the parser.
struct AcceptedSeparator {
  const char* separator;
  const char* text;
  const char* general;  // of the 32-bit quantity
};

const std::vector<AcceptedSeparator> kAccepted = {
    {"/", "1/5", "1/5"},
    {"'", "0'13", "0'129999995231628"},
    {"_", "-2_25e1", "-22_5"},
    {"x", "60x5", "60x5"},
};

TEST(CliDecimalSeparator, AcceptedSeparatorsReadAndWriteTexts) {
  std::string input;
  for (const AcceptedSeparator& row : kAccepted)
    input += json{{"text", row.text}, {"decimalSeparator", row.separator}}.dump() + "\n";
  auto answers = answersTo(input);
  ASSERT_EQ(answers.size(), kAccepted.size());
  for (std::size_t i = 0; i < kAccepted.size(); ++i) {
    SCOPED_TRACE(std::string("separator \"") + kAccepted[i].separator + "\": " +
                 answers[i].dump());
    EXPECT_EQ(answers[i]["quantity"]["general"], kAccepted[i].general);
  }
}

}  // namespace
}  // namespace antenna::testing
