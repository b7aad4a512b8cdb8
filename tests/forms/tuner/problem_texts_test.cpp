// Why the inputs cannot be computed, and the coil model's warnings, worded in
// both languages from the model's rule and numbers. Each case goes through
// the window's reading and the engine as a user's entries would; the Chinese
// sentence must be Chinese and carry every number of the engine's English one,
// and the window must mark the field the problem is about.
#include "forms/tuner/problem_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/tuner/read_out_texts.h"
#include "logic/tuner/recompute.h"
#include "logic/tuner/window_fields.h"
#include "tests/forms/tuner/sentence_parts.h"

namespace antenna::forms::tuner {
namespace {

namespace model = antenna::tuner;

using testing_words::englishWordsIn;
using testing_words::numbersIn;

struct ProblemCase {
  const char* what;
  std::function<void(model::WindowEntries&, model::TunerInputs&)> enter;
  model::ProblemKind kind;
  std::vector<std::string_view> marked;  // the edits the window marks
  const char* chinese;                   // the Chinese sentence, whole
};

TEST(ProblemTexts, EachProblemIsWordedAndMarksItsField) {
  const ProblemCase cases[] = {
      {"no gap between two turns",
       [](model::WindowEntries& e, model::TunerInputs&) {
         e.source = 0;
         e.texts["TraceSpacingEdit"] = "0";
       },
       model::ProblemKind::kCoilLayout, {"TraceSpacingEdit"},
       "线圈几何尺寸：线距 s (mm) 在多于一圈时必须大于零"},
      {"half a turn",
       [](model::WindowEntries& e, model::TunerInputs&) {
         e.source = 0;
         e.texts["CoilTurnsEdit"] = "0.5";
       },
       model::ProblemKind::kCoilLayout, {"CoilTurnsEdit"}, "线圈几何尺寸：圈数 N 必须不小于 1"},
      {"a side of 20 m",
       [](model::WindowEntries& e, model::TunerInputs&) {
         e.source = 0;
         e.texts["OutlineSideBEdit"] = "20000";
       },
       model::ProblemKind::kCoilLayout, {"OutlineSideBEdit"},
       "线圈几何尺寸：外形边长 b (mm) 必须不大于 10 m"},
      {"a circle of 0.1 nm: the diameter is marked, not side a",
       [](model::WindowEntries& e, model::TunerInputs&) {
         e.source = 0;
         e.shape = 1;
         e.texts["OutlineDiameterEdit"] = "1e-7";
       },
       model::ProblemKind::kCoilLayout, {"OutlineDiameterEdit"},
       "线圈几何尺寸：外形直径 d (mm) 必须不小于 1 nm"},
      {"coil from a measurement, none loaded",
       [](model::WindowEntries& e, model::TunerInputs&) { e.source = 2; },
       model::ProblemKind::kNoMeasurement, {}, "线圈取自测量：尚未载入测量文件"},
      {"a design's sweep from 17 down to 10 MHz",
       [](model::WindowEntries&, model::TunerInputs& base) {
         base.sweep.from_Hz = 17e6;
         base.sweep.to_Hz = 10e6;
       },
       model::ProblemKind::kSweepOrder, {}, "扫频：终点必须高于起点（输入的是 17 至 10 MHz）"},
  };
  for (const ProblemCase& c : cases) {
    SCOPED_TRACE(c.what);
    model::WindowEntries entries = model::defaultEntries();
    model::TunerInputs base;
    c.enter(entries, base);
    const model::WindowReading reading = model::readWindow(entries, base);
    for (const model::EditMark& mark : reading.marks)
      EXPECT_FALSE(mark.refusal) << mark.control << " is refused by its own rule";
    const model::TunerResults r = model::recompute(reading.inputs);
    ASSERT_EQ(r.errors.size(), 1u);
    const model::InputProblem& problem = r.errors.front();
    EXPECT_EQ(problem.kind, c.kind);
    std::vector<std::string_view> marked = model::editsNamedBy(problem, entries);
    EXPECT_EQ(marked, c.marked);

    const std::string chinese = problemText(problem, Language::kChinese);
    EXPECT_EQ(chinese, c.chinese);
    EXPECT_EQ(englishWordsIn(chinese), std::vector<std::string>{}) << chinese;
    const std::vector<std::string> inChinese = numbersIn(chinese);
    for (const std::string& number : numbersIn(model::problemMessage(problem)))
      EXPECT_NE(std::find(inChinese.begin(), inChinese.end(), number), inChinese.end())
          << number << " of \"" << model::problemMessage(problem) << "\" is missing";
    const std::string english = problemText(problem, Language::kEnglish);
    EXPECT_EQ(englishWordsIn(english).empty(), false) << english;

    // The Reasons read-out says that nothing is computed, and why.
    const auto texts = readOutTexts(r, {}, Language::kChinese);
    EXPECT_EQ(texts.back().second, "无法计算：" + chinese);
  }
}

// A problem only the engine's net catches keeps the engine's own sentence.
TEST(ProblemTexts, AnEngineSentenceIsShownAsItIs) {
  const model::InputProblem p = model::engineProblem("coil.L_H must be positive and finite");
  EXPECT_EQ(problemText(p, Language::kChinese), "coil.L_H must be positive and finite");
}

// The geometry's model warns of its own footing; the typical road's outline
// breaks two of the closed forms' limits. The English words are the engine's
// own sentence; the Chinese ones carry the same numbers.
TEST(ProblemTexts, CoilWarningsInBothLanguages) {
  struct WarningCase {
    const char* what;
    rf::InductanceModel model;
    rf::CoilLayout geometry;
    std::vector<rf::CoilWarning> expected;
  };
  const rf::CoilLayout typicalRoad{rf::CoilOutline::Rectangular, 60.5e-3, 54.5e-3, 2, 1e-3, 1e-3,
                                   0.13e-3};
  const WarningCase cases[] = {
      {"the N^1.8 rule states no error", rf::InductanceModel::CalculatorRule, typicalRoad,
       {rf::CoilWarning::NoStatedErrorBand}},
      {"two thin turns on a wide rectangle", rf::InductanceModel::ModifiedWheeler, typicalRoad,
       {rf::CoilWarning::FillRatioOutOfRange, rf::CoilWarning::RectangleAsSquare}},
      {"spacing of five widths; 40 turns that do not fit", rf::InductanceModel::CurrentSheet,
       {rf::CoilOutline::Circular, 60e-3, 0, 40, 0.2e-3, 1e-3, 35e-6},
       {rf::CoilWarning::TurnsDoNotFit, rf::CoilWarning::FillRatioOutOfRange,
        rf::CoilWarning::SpacingAboveThreeWidths}},
      {"a segment sum of 2.5 turns", rf::InductanceModel::SegmentSum,
       {rf::CoilOutline::Rectangular, 60.5e-3, 54.5e-3, 2.5, 1e-3, 1e-3, 0.13e-3},
       {rf::CoilWarning::WholeTurnsOnly}},
  };
  for (const WarningCase& c : cases) {
    SCOPED_TRACE(c.what);
    model::TunerInputs in;
    in.coil_source = model::CoilSource::kGeometry;
    in.inductance_model = c.model;
    in.geometry = c.geometry;
    const model::TunerResults r = model::recompute(in);
    std::vector<rf::CoilWarning> codes;
    for (const rf::CoilWarningNote& note : r.coil_warnings) {
      codes.push_back(note.code);
      EXPECT_EQ(coilWarningText(note, Language::kEnglish), note.text);
      const std::string chinese = coilWarningText(note, Language::kChinese);
      EXPECT_EQ(englishWordsIn(chinese), std::vector<std::string>{}) << chinese;
      const std::vector<std::string> inChinese = numbersIn(chinese);
      for (const std::string& number : numbersIn(note.text))
        EXPECT_NE(std::find(inChinese.begin(), inChinese.end(), number), inChinese.end())
            << number << " of \"" << note.text << "\" is missing from \"" << chinese << "\"";
    }
    for (rf::CoilWarning expected : c.expected)
      EXPECT_NE(std::find(codes.begin(), codes.end(), expected), codes.end())
          << rf::coilWarningKey(expected);
    // Each warning is a note of its own in the Reasons read-out.
    const std::string reasons = readOutTexts(r, {}, Language::kChinese).back().second;
    for (const rf::CoilWarningNote& note : r.coil_warnings)
      EXPECT_NE(reasons.find("注意：" + coilWarningText(note, Language::kChinese)),
                std::string::npos)
          << reasons;
  }
}

}  // namespace
}  // namespace antenna::forms::tuner
