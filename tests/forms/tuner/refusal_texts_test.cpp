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

}  // namespace
}  // namespace antenna::forms::tuner
