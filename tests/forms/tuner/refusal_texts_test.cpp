// Field refusals as the window words them: each names its field as a screen
// reader does and says why in the window's language, and a refused field's
// mark and the Reasons read-out hold the same sentence.
#include "forms/tuner/refusal_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "logic/tuner/window_fields.h"

namespace antenna::forms::tuner {
namespace {

namespace model = antenna::tuner;

struct Case {
  std::string_view control;
  std::string_view typed;
  std::string_view english;
  std::string_view chinese;
};

TEST(RefusalTexts, EachNamesItsFieldAndSaysWhyInBothLanguages) {
  const Case cases[] = {
      {"CoilInductanceEdit", "abc",
       "Coil inductance L (nH): \"abc\" is not a number (type e.g. 635.61 or 635.61 nH)",
       "线圈电感 L (nH)：“abc”不是数字（请输入例如 635.61 或 635.61 nH）"},
      {"CoilResistanceEdit", " ", "Coil resistance R (\u03A9): is empty (type e.g. 0.31)",
       "线圈电阻 R (\u03A9)：未填写（请输入例如 0.31）"},
      {"TargetImpedanceEdit", "-5",
       "Matching target impedance Za (\u03A9): must be greater than zero (got -5 \u03A9)",
       "匹配目标阻抗 Za (\u03A9)：必须大于零（输入的是 -5 \u03A9）"},
      {"CoilCapacitanceEdit", "-1 pF",
       "Coil self-capacitance Cant (pF): must not be negative (got -1 pF)",
       "线圈自身电容 Cant (pF)：不能为负（输入的是 -1 pF）"},
      {"CoilTurnsEdit", "2 mm", "Turns N: \"mm\" is not a unit of this field (give no unit)",
       "圈数 N：本栏不带单位，“mm”请删去"},
      {"CoilInductanceEdit", "635.61 pF",
       "Coil inductance L (nH): \"pF\" is not a unit of this field (give a unit like nH)",
       "线圈电感 L (nH)：“pF”不是本栏的单位（请用 nH 等单位）"},
      {"ToleranceEdit", "100", "Part tolerance (%): must be from 0 to below 100 % (got 100%)",
       "元件公差 (%)：必须不小于 0 且小于 100 %（输入的是 100%）"},
      {"FilterCapacitanceEdit", "1e999", "EMC filter capacitance C0 (pF): \"1e999\" is too large",
       "EMC 滤波电容 C0 (pF)：“1e999”太大"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " \"" + std::string(c.typed) + "\"");
    model::WindowEntries entries = model::defaultEntries();
    entries.texts[c.control] = std::string(c.typed);
    const model::WindowReading reading = model::readWindow(entries);
    for (Language language : {Language::kEnglish, Language::kChinese}) {
      const WordedMarks worded = wordMarks(reading.marks, language);
      const std::string_view expected = language == Language::kEnglish ? c.english : c.chinese;
      ASSERT_EQ(worded.refused.size(), 1u);
      EXPECT_EQ(worded.refused.front(), expected);
      for (const auto& [control, message] : worded.marks)
        EXPECT_EQ(message, control == c.control ? expected : "") << control;
    }
  }
}

// The count fields are no edits of the window, yet a design's value can be
// refused: the bounds and the value both reach the sentence.
TEST(RefusalTexts, ACountsBoundsAndValue) {
  const auto refusal = model::parseField(model::TunerField::kSweepPoints, "1").refusal;
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusalText("SweepPointsEdit", *refusal, Language::kChinese),
            "SweepPointsEdit：必须是 2 到 100001 之间的整数（输入的是 1）");
}

// A huge paste is quoted by its start and its length: the sentence stays
// short enough for a box to show (and for a Windows edit to wrap at once),
// whole characters only; a short text is quoted whole.
TEST(RefusalTexts, AHugeTextIsQuotedByItsStartAndLength) {
  struct Quote {
    std::string typed;
    bool cut;
  };
  const Quote quotes[] = {
      {std::string(1000000, '9') + "x", true},
      {std::string(20000, 'a'), true},
      {[] {
         std::string s;
         for (int i = 0; i < 5000; ++i) s += "\u4E2D";  // three bytes each
         return s;
       }(),
       true},
      {std::string(32, 'b'), false},
  };
  for (const Quote& q : quotes) {
    const auto refusal = model::parseField(model::TunerField::kTurns, q.typed).refusal;
    ASSERT_TRUE(refusal.has_value());
    for (Language language : {Language::kEnglish, Language::kChinese}) {
      const std::string sentence = refusalText("CoilTurnsEdit", *refusal, language);
      if (!q.cut) {
        EXPECT_NE(sentence.find(q.typed), std::string::npos) << sentence;
        continue;
      }
      EXPECT_LT(sentence.size(), 300u) << sentence.substr(0, 300);
      EXPECT_NE(sentence.find("\u2026"), std::string::npos) << sentence;
      std::size_t points = 0;
      for (char c : q.typed) points += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      EXPECT_NE(sentence.find(std::to_string(points)), std::string::npos) << sentence;
      // No character cut in two: every lead byte has its continuation bytes.
      for (std::size_t at = 0; at < sentence.size();) {
        const unsigned char lead = static_cast<unsigned char>(sentence[at]);
        const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        ASSERT_NE(lead & 0xC0, 0x80) << "a continuation byte where a character starts";
        for (std::size_t k = 1; k < n; ++k)
          ASSERT_EQ(static_cast<unsigned char>(sentence.at(at + k)) & 0xC0, 0x80);
        at += n;
      }
    }
  }
}

}  // namespace
}  // namespace antenna::forms::tuner
