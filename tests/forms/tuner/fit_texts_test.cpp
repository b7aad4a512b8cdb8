// The coil fit's doubts and refusals worded in each language, for made-up
// measurements that give each of them (as tests/rf/coil_fit_verdict_test.cpp
// makes them): the English is the fit's own sentence with the window's signs,
// and the Chinese carries every number of it and no English word.
#include "forms/tuner/fit_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/forms/tuner/sentence_numbers.h"
#include "tests/rf/measured_coil.h"

namespace antenna::forms::tuner {
namespace {

using Points = std::vector<rf::ImpedancePoint>;
using rf::CoilFitRefusalReason;
using rf::CoilFitWarningKind;
using testing::hasEnglishWord;
using testing::numbersMissing;
using testing::withWindowSigns;

const rf::SkinCoil kPublished{0.7e-6, 1.7, 0, 9.12e-12};  // resonates at 63.0 MHz
// Resonates at 1 / (2π√(1.5 µH × 9 pF)), about 43.3 MHz: inside the 5 to 80 MHz sweep below, and
// more than twenty times above the top of the 0.1 to 2 MHz one.
const rf::SkinCoil kLarge{1.5e-6, 1.0, 0, 9e-12};

// Both ends are included, so 100 points lie 1 MHz apart at 1, 2, 3 and so on to 100 MHz; the
// counts expected of the band holding four points rest on that.
Points published(int points) {
  return rf::testing::linearSweep(kPublished, 1e6, 100e6, points);
}
// The index counts from 0 while the sentences count points from 1: index 2 is reported as point 3.
// The sweep is taken by value, so the caller's stays as it was.
Points withPoint(Points sweep, std::size_t index, rf::ImpedancePoint p) {
  sweep[index] = p;
  return sweep;
}
// Only the real part changes, to -1 ohm, so the points keep their frequency and reactance and
// differ from good ones in Re Z < 0 alone.
Points active(Points sweep, std::initializer_list<std::size_t> indices) {
  for (std::size_t i : indices) sweep[i].Z_ohm.real(-1);
  return sweep;
}
rf::CoilFitOptions band(double from_Hz, double to_Hz) {
  rf::CoilFitOptions o;
  o.from_Hz = from_Hz;
  o.to_Hz = to_Hz;
  return o;
}

struct FitCase {
  const char* what;
  // A function, so that each sweep is made in its own turn of the loop, under its case's trace.
  std::function<Points()> data;
  rf::CoilFitOptions options;
  // Each case sets exactly one of refusal and warning. Without a refusal the test reads *c.warning
  // unguarded, so a new row must not leave both empty.
  std::optional<CoilFitRefusalReason> refusal;
  std::optional<CoilFitWarningKind> warning;  // when not refused
  const char* chinese;                        // words of the refusal's or the warning's
  // False leaves out both the comparison of the English sentence and the demand for the fit's
  // numbers in the Chinese.
  bool worded_from_the_fit = true;            // the fit's sentence with its numbers
};

TEST(FitTexts, EachDoubtAndRefusalInBothLanguagesWithTheFitsNumbers) {
  using rf::testing::ferriteSweep;
  using rf::testing::linearSweep;
  using rf::testing::withNoise;
  // Being constexpr, these can be used in the lambdas below without a capture.
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // The fit needs 6 usable points, and the too-few cases fall short in different ways: 5 measured;
  // 8 less 3 active, which leaves 5; and 100 points with a band from 10 to 13 MHz, which holds
  // those at 10, 11, 12 and 13 and leaves 96 outside.
  const FitCase cases[] = {
      {"ferrite losing 2 % of L",
       [] { return ferriteSweep(0.5e-6, 0.5e-6, 100e6, 0.5, 3e-12, 5e6, 25e6, 201); }, {}, {},
       CoilFitWarningKind::kInductanceFalls, "与铁氧体一样"},
      {"noise of 8 %", [] { return withNoise(linearSweep(kLarge, 5e6, 80e6, 201), 0.08, 4); },
       {}, {}, CoilFitWarningKind::kResidualTooLarge, "线圈模型与测量相差"},
      {"band without the carrier", [] { return published(100); }, band(20e6, 60e6), {},
       CoilFitWarningKind::kCarrierOutsideBand, "不含 13.56 MHz"},
      {"far below the self-resonance",
       [] { return withNoise(linearSweep(kLarge, 0.1e6, 2e6, 101), 0.01, 5); }, {}, {},
       CoilFitWarningKind::kPoorlyDetermined, "自电容"},
      {"active points", [] { return active(published(101), {10, 20, 30}); }, {}, {},
       CoilFitWarningKind::kActivePointsDropped, "频段内 101 个点中有 3 个 Re Z < 0"},
      {"noise larger than R",
       [] {
         // At 13.56 MHz the reactance of 635.61 nH is about 54 ohm, and 2 % of that, about 1.1
         // ohm, is more than the coil's 0.31 ohm.
         return withNoise(linearSweep({635.61e-9, 0.31, 0, 3e-12}, 1e6, 30e6, 201), 0.02, 6);
       },
       {}, {}, CoilFitWarningKind::kDroppedPointsRaiseR, "上限估计"},
      {"capacitor", [] { return linearSweep({1e-3, 1, 0, 100e-12}, 1e6, 30e6, 101); }, {},
       CoilFitRefusalReason::kNotInductive, {}, "不是感性的"},
      {"resistor in noise",
       [] { return withNoise(linearSweep({1e-15, 50, 0, 1e-18}, 1e6, 30e6, 101), 0.01, 7); },
       {}, CoilFitRefusalReason::kNotInductive, {}, "这不是线圈"},
      {"ferrite past its relaxation",
       [] { return ferriteSweep(0.5e-6, 0.5e-6, 20e6, 0.5, 3e-12, 1e6, 60e6, 201); }, {},
       CoilFitRefusalReason::kModelDoesNotFit, {}, "拟合找到的最佳线圈与测量相差"},
      {"five points", [] { return published(5); }, {}, CoilFitRefusalReason::kTooFewPoints, {},
       "只有 5 个可用的点，拟合至少需要 6 个"},
      {"enough points until the active ones go", [] { return active(published(8), {1, 3, 5}); },
       {}, CoilFitRefusalReason::kTooFewPoints, {}, "（3 个因 Re Z < 0 被略去）"},
      {"band holding four points", [] { return published(100); },
       band(10e6, 13e6), CoilFitRefusalReason::kTooFewPoints, {}, "（96 个在频段外）"},
      {"frequency not a number", [] { return withPoint(published(20), 2, {kNaN, 1.0}); }, {},
       CoilFitRefusalReason::kInvalidPoint, {}, "第 3 个点：频率"},
      {"impedance infinite", [] { return withPoint(published(20), 4, {7e6, {kInf, 0}}); }, {},
       CoilFitRefusalReason::kInvalidPoint, {}, "第 5 个点（7 MHz）：阻抗不是有限数"},
      {"impedance zero", [] { return withPoint(published(20), 4, {7e6, 0.0}); }, {},
       CoilFitRefusalReason::kInvalidPoint, {}, "短路"},
      {"two points at one frequency",
       [] {
         Points sweep = published(20);
         // Only the frequency is copied, so two points with different impedances share one
         // frequency.
         sweep[7].f_Hz = sweep[8].f_Hz;
         return sweep;
       },
       {}, CoilFitRefusalReason::kDuplicateFrequency, {}, "MHz 处有两个点"},
      // The window fits with the whole sweep and no guess, so one sentence
      // without numbers serves both of the options' faults.
      {"band reversed", [] { return published(20); }, band(30e6, 10e6),
       CoilFitRefusalReason::kInvalidOptions, {}, "频段或猜测的线圈不可用", false},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const rf::CoilFit fit = rf::fitCoil(c.data(), c.options);
    std::vector<std::pair<std::string, std::string>> said;  // the fit's words, the Chinese
    if (c.refusal) {
      ASSERT_TRUE(fit.refusal);
      ASSERT_EQ(fit.refusal->reason, *c.refusal) << fit.refusal->text;
      if (c.worded_from_the_fit) {
        EXPECT_EQ(fitRefusalText(fit, Language::kEnglish), withWindowSigns(fit.refusal->text));
        said.emplace_back(fit.refusal->text, fitRefusalText(fit, Language::kChinese));
      } else {
        // With no words of the fit to compare, only the Chinese itself is checked below.
        said.emplace_back("", fitRefusalText(fit, Language::kChinese));
      }
    } else {
      ASSERT_FALSE(fit.refusal) << fit.refusal->text;
      // The expected warning need not be the only one; the loop below checks the wording of every
      // warning the fit gave.
      EXPECT_TRUE(fit.hasWarning(*c.warning));
      EXPECT_EQ(fitRefusalText(fit, Language::kChinese), "") << "numbers, no refusal";
      for (const rf::CoilFitWarning& w : fit.warnings) {
        EXPECT_EQ(fitWarningText(w, Language::kEnglish), withWindowSigns(w.text));
        said.emplace_back(w.text, fitWarningText(w, Language::kChinese));
      }
    }
    std::string all;
    for (const auto& [english, chinese] : said) {
      EXPECT_EQ(numbersMissing(withWindowSigns(english), chinese), std::vector<std::string>{})
          << chinese;
      EXPECT_FALSE(hasEnglishWord(chinese)) << chinese;
      all += chinese + "\n";
    }
    // The case's words may stand in any of the sentences, so they are searched for in all of them
    // together.
    EXPECT_NE(all.find(c.chinese), std::string::npos) << all;
  }
}

}  // namespace
}  // namespace antenna::forms::tuner
