// The tuning advice worded in each language from the engine's numbers, for
// networks that take each of the procedure's roads (rf/tuning_advice.h): the
// English is the engine's own steps with the window's signs, and the Chinese
// carries every number of them and no English word.
#include "forms/tuner/advice_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "rf/exact_match.h"
#include "tests/forms/tuner/sentence_numbers.h"

namespace antenna::forms::tuner {
namespace {

using testing::hasEnglishWord;
using testing::numbersMissing;
using testing::withWindowSigns;

rf::Network matched(rf::Network n, const rf::MatchTarget& target) {
  const rf::MatchResult m = rf::exactMatch(n, target);
  EXPECT_TRUE(m.parts) << m.reason;
  if (m.parts) n.parts = *m.parts;
  return n;
}

rf::Network detuned(rf::Network n, double C1_factor, double C2_factor) {
  n.parts.C1_F *= C1_factor;
  n.parts.C2_F *= C2_factor;
  return n;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

struct AdviceCase {
  const char* what;
  rf::Network network;
  double Za_ohm;
  std::vector<std::string_view> chinese;  // the words this road takes, in the advice
};

TEST(AdviceText, EachRoadInBothLanguagesWithTheEnginesNumbers) {
  const rf::Network road = matched({.coil = {635.61e-9, 0.31, 0}}, {});
  const rf::Network differential = matched(
      {.topology = rf::Topology::kDifferential, .coil = {1.5e-6, 1.0, 5e-12}}, {.Z_ohm = 700});
  const rf::Network filtered =
      matched({.coil = {1e-6, 0.5, 3e-12}, .emc = rf::kEmcFilterSingleEnded}, {});
  rf::Network tiny_C1 = road;
  tiny_C1.parts.C1_F = 1e-12;
  const AdviceCase cases[] = {
      // The worked example of rf/tuning_advice.h.
      {"both 10 % low", detuned(road, 0.9, 0.9), 50,
       {"位于调谐窗口外", "高于 13.56 MHz：C2 增大", "高于 50 Ω：C1 增大"}},
      {"both 10 % high", detuned(road, 1.1, 1.1), 50, {"低于 13.56 MHz：C2 减小"}},
      {"C1 10 % high", detuned(road, 1.1, 1.0), 50, {"C1 减小"}},
      {"differential, C2 4 % low", detuned(differential, 1.0, 0.96), 700, {"每条线的 C2 增大", "每条线的 C1 保持"}},
      {"behind the EMC filter, C2 3 % high", detuned(filtered, 1.0, 1.03), 50, {"经验法则"}},
      {"the exact match", road, 50, {"位于调谐窗口内", "C2 保持", "已是 50 Ω：C1 保持"}},
      {"1 pF for C1: no C2 alone", tiny_C1, 50, {"单靠 C2 无法", "|Z| 为"}},
      // 100 nH with 8.5 Ohm: a parallel resistance of about 17 Ohm.
      {"Rext too large", {.coil = {100e-9, 0.1, 0}, .parts = {8.5, 100e-12, 1000e-12}}, 50,
       {"没有 C1 和 C2 能达到 50 Ω：无法匹配，线圈的并联电阻"}},
  };
  for (const AdviceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const rf::TuningAdvice advice = rf::adviseTuning(c.network, {.Z_ohm = c.Za_ohm});
    const std::vector<std::string> english = lines(adviceText(advice, Language::kEnglish));
    const std::vector<std::string> chinese = lines(adviceText(advice, Language::kChinese));
    ASSERT_EQ(english.size(), advice.steps.size());
    ASSERT_EQ(chinese.size(), advice.steps.size());
    for (std::size_t i = 0; i < advice.steps.size(); ++i) {
      // Why no match exists is the window's own wording of it, with the
      // engine's numbers (as the Reasons read-out gives it).
      if (advice.tuned || i < 2) {
        EXPECT_EQ(english[i], withWindowSigns(advice.steps[i]));
      }
      EXPECT_EQ(numbersMissing(withWindowSigns(advice.steps[i]), chinese[i]),
                std::vector<std::string>{})
          << chinese[i];
      EXPECT_FALSE(hasEnglishWord(chinese[i])) << chinese[i];
    }
    std::string all;
    for (const std::string& line : chinese) all += line + "\n";
    for (std::string_view words : c.chinese) EXPECT_NE(all.find(words), std::string::npos) << all;
  }
}

}  // namespace
}  // namespace antenna::forms::tuner
