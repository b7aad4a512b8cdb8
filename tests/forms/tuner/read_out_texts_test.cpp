// The read-outs worded in both languages: the typical road's results (the
// published exact match of rf/exact_match.h), a board without a match, and
// the wordings only unusual results take. The numbers are the published ones;
// what is checked here is the words around them, and that the Chinese
// window shows none of the English ones.
#include "forms/tuner/read_out_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "forms/tuner/placement.h"
#include "forms/tuner/window_arrangement.h"
#include "logic/tuner/recompute.h"
#include "logic/tuner/window_fields.h"
#include "rf/network.h"
#include "tests/forms/tuner/sentence_numbers.h"

namespace antenna::forms::tuner {
namespace {

namespace model = antenna::tuner;

std::string readOut(const model::TunerResults& r, std::string_view control, Language language) {
  for (const auto& [name, text] : readOutTexts(r, {}, language))
    if (name == control) return text;
  ADD_FAILURE() << "no read-out " << control;
  return {};
}

const model::TunerResults& typicalRoad() {
  static const model::TunerResults r =
      model::recompute(model::readWindow(model::defaultEntries()).inputs);
  return r;
}

enum class Match { kWhole, kStart, kContains, kEnd };

struct Case {
  std::string_view control;
  Language language;
  Match match;
  std::string_view words;
};

TEST(ReadOutTexts, TheTypicalRoadInBothLanguages) {
  const Case cases[] = {
      // rf/exact_match.h: Rext 1.2373 Ω, C1 38.623 pF, C2 178.954 pF.
      {"ExactPartsReadOut", Language::kEnglish, Match::kWhole,
       "Rext 1.2373 \u03A9, C1 38.623 pF, C2 178.95 pF"},
      {"ExactPartsReadOut", Language::kChinese, Match::kWhole,
       "Rext 1.2373 \u03A9, C1 38.623 pF, C2 178.95 pF"},
      // E24 pairs: C1 33 ‖ 5.6 pF.
      {"StandardPartsReadOut", Language::kChinese, Match::kContains, "C1 33 \u2016 5.6 pF"},
      {"TuningWindowReadOut", Language::kEnglish, Match::kWhole,
       "inside |Z| 50 \u03A9 \u00B1 10 %, \u00B1 10\u00B0"},
      {"TuningWindowReadOut", Language::kChinese, Match::kWhole,
       "在窗口内：|Z| 50 \u03A9 \u00B1 10 %，\u00B1 10\u00B0"},
      // ISO/IEC 14443-A at 106 kbit/s allows Q 33.5: a Q of 35 is over it.
      {"ProtocolReadOut", Language::kEnglish, Match::kStart,
       "ISO/IEC 14443-A 106 kbit/s: over, Q "},
      {"ProtocolReadOut", Language::kChinese, Match::kStart,
       "ISO/IEC 14443-A 106 kbit/s：超限，Q "},
      {"ResonanceReadOut", Language::kEnglish, Match::kContains, " (current peak 13.5"},
      {"ResonanceReadOut", Language::kChinese, Match::kContains, "（电流峰值 13.5"},
      {"YieldReadOut", Language::kEnglish, Match::kEnd, " (of 1000 trials)"},
      {"YieldReadOut", Language::kChinese, Match::kEnd, "（共 1000 次试验）"},
      {"ReasonsReadOut", Language::kEnglish, Match::kWhole, ""},
      {"ReasonsReadOut", Language::kChinese, Match::kWhole, ""},
  };
  for (const Case& c : cases) {
    const std::string text = readOut(typicalRoad(), c.control, c.language);
    const bool chinese = c.language == Language::kChinese;
    SCOPED_TRACE(std::string(c.control) + (chinese ? " zh: " : " en: ") + text);
    switch (c.match) {
      case Match::kWhole:
        EXPECT_EQ(text, c.words);
        break;
      case Match::kStart:
        EXPECT_EQ(text.rfind(c.words, 0), 0u);
        break;
      case Match::kContains:
        EXPECT_NE(text.find(c.words), std::string::npos);
        break;
      case Match::kEnd:
        EXPECT_TRUE(text.size() >= c.words.size() &&
                    text.compare(text.size() - c.words.size(), c.words.size(), c.words) == 0);
        break;
    }
  }
}

// The English words the read-outs used to be made of, none of which may show
// in the Chinese window.
constexpr std::string_view kEnglishWords[] = {
    "inside",   "outside", "within",   "over,", "trials",         "current peak", "exact match",
    "residual", "SRF",     "no match", "note:", "cannot compute", "the phase",    "coil current",
};

void expectNoEnglishWords(const model::TunerResults& r) {
  for (const auto& [control, text] : readOutTexts(r, {}, Language::kChinese))
    for (std::string_view english : kEnglishWords) {
      EXPECT_EQ(text.find(english), std::string::npos) << control << ": " << text;
    }
}

TEST(ReadOutTexts, TheChineseWindowShowsNoEnglishWords) {
  expectNoEnglishWords(typicalRoad());
}

using testing::numbersIn;

// Coils the engine cannot match, each for its own reason. The Reasons
// read-out words the reason in each language from the engine's numbers: the
// Chinese sentence is Chinese throughout (it quoted the engine's English
// before) and carries every number of the engine's own sentence.
struct NoMatchCase {
  const char* what;
  double L_H, R_ohm, Cant_F;
  rf::MatchFailure failure;
  const char* englishStart;
  const char* chineseStart;
};

TEST(ReadOutTexts, NoMatchIsWordedInEachLanguageWithTheEnginesNumbers) {
  const NoMatchCase cases[] = {
      // docs/tuning-engine.md: a 10 nH coil of 0.01 Ω.
      {"conductance too high", 10e-9, 0.01, 0, rf::MatchFailure::kBranchConductanceTooHigh,
       "no match, the coil's parallel resistance is too low: ", "无法匹配，线圈的并联电阻低于要匹配的电阻："},
      {"self-resonant below the carrier: 300 pF across 635.61 nH", 635.61e-9, 0.31, 300e-12,
       rf::MatchFailure::kCoilSelfResonantBelowF0,
       "no match, the coil resonates at or below the carrier: ", "无法匹配，线圈的自谐振不高于载波："},
      {"self-resonance at 16.3 MHz, too close", 635.61e-9, 0.31, 150e-12,
       rf::MatchFailure::kCoilSelfResonanceTooClose,
       "no match, the coil's self-resonance is too close: ", "无法匹配，线圈的自谐振离载波太近："},
      {"own Q about 11, below 35", 635.61e-9, 5, 0, rf::MatchFailure::kCoilBelowTargetQ,
       "no match, the coil's own Q is below the target: ", "无法匹配，线圈自身的 Q 已低于目标 Q："},
  };
  for (const NoMatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    model::TunerInputs in = model::readWindow(model::defaultEntries()).inputs;
    in.typed = {c.L_H, c.R_ohm, c.Cant_F};
    const model::TunerResults r = model::recompute(in);
    ASSERT_EQ(r.no_match_failure, c.failure) << r.no_match;
    const std::string english = readOut(r, "ReasonsReadOut", Language::kEnglish);
    const std::string chinese = readOut(r, "ReasonsReadOut", Language::kChinese);
    EXPECT_EQ(english.rfind(c.englishStart, 0), 0u) << english;
    EXPECT_EQ(chinese.rfind(c.chineseStart, 0), 0u) << chinese;
    const std::vector<std::string> inChinese = numbersIn(chinese);
    for (const std::string& number : numbersIn(r.no_match))
      EXPECT_NE(std::find(inChinese.begin(), inChinese.end(), number), inChinese.end())
          << number << " of \"" << r.no_match << "\" is missing from \"" << chinese << "\"";
    for (std::string_view word : {"would", "the ", "coil", "match", "than"})
      EXPECT_EQ(chinese.find(word), std::string::npos) << chinese;
    expectNoEnglishWords(r);
  }
}

// The two capacitor failures, with the numbers set by hand (the series one
// needs a complex target, which only the EMC filter's topologies give).
TEST(ReadOutTexts, NegativeCapacitorsAreWordedWithTheirValues) {
  model::TunerResults r;
  r.no_match = "engine words";
  r.no_match_failure = rf::MatchFailure::kShuntCapacitorNegative;
  r.no_match_facts = {.f0_Hz = 13.56e6, .R_target_ohm = 50, .C_F = -12.5e-12};
  EXPECT_EQ(readOut(r, "ReasonsReadOut", Language::kEnglish),
            "no match, C2 would be negative: C2 would be \u221212.5 pF, the coil's reactance "
            "being too large for 50 \u03A9 at this Q (less inductance, a lower Q or a higher "
            "target would do)");
  EXPECT_EQ(readOut(r, "ReasonsReadOut", Language::kChinese),
            "无法匹配，C2 将为负值：C2 将为 \u221212.5 pF，在此 Q 下线圈的电抗对 50 \u03A9 来说太大"
            "（更小的电感、更低的 Q 或更高的目标阻抗可以）");
  r.no_match_failure = rf::MatchFailure::kSeriesCapacitorNegative;
  EXPECT_EQ(readOut(r, "ReasonsReadOut", Language::kChinese),
            "无法匹配，C1 将为负值：C1 将为 \u221212.5 pF，EMC 滤波器在匹配网络前留下的感抗多于串联电容能抵消的");
  expectNoEnglishWords(r);
}

// Results only an unusual board gives, set by hand: an exact match's infinite
// return loss, no phase crossing in the band, a Q with no current peak or
// with an edge outside the band.
TEST(ReadOutTexts, WordsForWhatAnUnusualBoardGives) {
  model::TunerResults r;
  r.sweep.points.resize(1);
  r.search_band.from_Hz = 10e6;
  r.search_band.to_Hz = 17e6;
  r.return_loss_dB = std::numeric_limits<double>::infinity();

  EXPECT_EQ(readOut(r, "ReturnLossReadOut", Language::kEnglish), "\u221E (exact match)");
  EXPECT_EQ(readOut(r, "ReturnLossReadOut", Language::kChinese), "\u221E（完全匹配）");
  EXPECT_EQ(readOut(r, "ResonanceReadOut", Language::kEnglish),
            "the phase does not cross 0 between 10 to 17 MHz (a lossless part's pole does not "
            "count)");
  EXPECT_EQ(readOut(r, "ResonanceReadOut", Language::kChinese),
            "相位在 10 至 17 MHz 之间不过零（无损元件的极点不计）");
  EXPECT_EQ(readOut(r, "ResultQualityReadOut", Language::kChinese),
            "线圈电流在 10 至 17 MHz 之间没有峰值");
  expectNoEnglishWords(r);

  r.current_peak_Hz = 13.56e6;
  EXPECT_EQ(readOut(r, "ResultQualityReadOut", Language::kEnglish),
            "a -3 dB edge of the coil current lies outside 10 to 17 MHz");
  EXPECT_EQ(readOut(r, "ResultQualityReadOut", Language::kChinese),
            "线圈电流的一个 −3 dB 边沿在 10 至 17 MHz 之外");

  // A reason with no kind the window knows still says there is no match.
  r.no_match = "because";
  EXPECT_EQ(readOut(r, "ReasonsReadOut", Language::kEnglish), "no match: because");
  EXPECT_EQ(readOut(r, "ReasonsReadOut", Language::kChinese), "无法匹配：because");
  r.no_match.clear();

  r.errors = {model::engineProblem("Q: must be at most 1000")};
  EXPECT_EQ(readOut(r, "ReasonsReadOut", Language::kChinese), "无法计算：Q: must be at most 1000");
  EXPECT_EQ(readOut(r, "ResonanceReadOut", Language::kChinese), "") << "shown beside an error";
}

TEST(ReadOutTexts, RefusalsHeadTheReasons) {
  const std::string reasons =
      readOutTexts(typicalRoad(), {"a", "b"}, Language::kChinese).back().second;
  EXPECT_EQ(reasons, "a\nb");
}

// A coil fitted to a measurement, its numbers set by hand: the words in each
// language and the unit of each number.
TEST(ReadOutTexts, FitInBothLanguages) {
  model::TunerResults r;
  EXPECT_EQ(fitText(r, Language::kChinese), "") << "no measurement, no fit";
  rf::CoilFit fit;
  fit.L_H.value = 635.61e-9;
  fit.R_ohm.value = 0.31;
  fit.C_F.value = 2e-12;
  fit.selfResonance_Hz.value = 140e6;
  fit.residual_pct = 0.5;
  r.fit = fit;
  EXPECT_EQ(fitText(r, Language::kEnglish),
            "L 635.61 nH, R 0.31 \u03A9, C 2 pF, SRF 140 MHz, residual 0.5 %");
  EXPECT_EQ(fitText(r, Language::kChinese),
            "L 635.61 nH，R 0.31 \u03A9，C 2 pF，自谐振 140 MHz，残差 0.5 %");
}

// A measurement loaded into the window, made up from a network: the tuned
// typical road measured at the chip, or the typical road's coil (with 3 pF
// across it) alone.
struct MeasuredCase {
  const char* what;
  model::MeasurementKind kind;
  double from_Hz, to_Hz, step_Hz;
  std::size_t active_points;  // the first ones, Re Z made negative
  const char* advice;         // Chinese words of the advice read-out
  const char* reasons;        // and of the Reasons read-out
};

model::TunerInputs measured(const MeasuredCase& c) {
  model::TunerInputs in = model::readWindow(model::defaultEntries()).inputs;
  model::MeasurementInput m{.path = "board.s1p", .kind = c.kind, .data = {}};
  for (double f = c.from_Hz; f <= c.to_Hz * (1 + 1e-12); f += c.step_Hz) {
    const std::complex<double> Z =
        c.kind == model::MeasurementKind::kCoil
            ? rf::coilImpedance({635.61e-9, 0.31, 3e-12}, f)
            : rf::inputImpedance(typicalRoad().network, f, rf::Port::kChip);
    m.data.points.push_back({f, Z});
  }
  for (std::size_t i = 0; i < c.active_points; ++i) m.data.points[i].Z_ohm.real(-1);
  if (c.kind == model::MeasurementKind::kCoil) in.coil_source = model::CoilSource::kMeasurement;
  in.measurement = m;
  return in;
}

// The engine's and the fit's words as the English window shows them: the
// advice's steps, or why it is missing; the notes, which are the same.
std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& line : lines) s += (s.empty() ? "" : "\n") + line;
  return s;
}

// The measurement's own words (its verdict's notes, the fit's doubts, why
// the advice is missing) in each language: the English as the engine words
// it, the Chinese with every number of that and no English word but the
// file's name.
TEST(ReadOutTexts, WhatAMeasurementAddsIsWordedInEachLanguage) {
  const MeasuredCase cases[] = {
      {"the tuned board, points 100 kHz apart", model::MeasurementKind::kTunedAntenna, 10e6,
       17e6, 100e3, 0, "1. 用 C2 调相位：", "注意：载波附近的测量点相距 100 kHz"},
      {"the tuned board, swept up to 10 MHz", model::MeasurementKind::kTunedAntenna, 1e6, 10e6,
       100e3, 0, "board.s1p：扫频未达到判定窗口所在的 13.56 MHz", ""},
      {"the tuned board at four points", model::MeasurementKind::kTunedAntenna, 13.5e6, 13.65e6,
       50e3, 0, "元件后面的线圈无法拟合：频段内只有 4 个可用的点，拟合至少需要 6 个", ""},
      {"the coil with three active points", model::MeasurementKind::kCoil, 1e6, 30e6, 290e3, 3,
       "", "注意：频段内 101 个点中有 3 个 Re Z < 0"},
  };
  for (const MeasuredCase& c : cases) {
    SCOPED_TRACE(c.what);
    const model::TunerResults r = model::recompute(measured(c));
    ASSERT_TRUE(r.errors.empty()) << model::problemMessage(r.errors.front());
    std::vector<std::string> notes;
    for (const std::string& n : r.notes) notes.push_back("note: " + n);
    if (r.fit)
      for (const rf::CoilFitWarning& w : r.fit->warnings) notes.push_back("note: " + w.text);
    const std::string engine_notes = testing::withWindowSigns(joined(notes));
    const std::string engine_advice =
        testing::withWindowSigns(r.advice ? joined(r.advice->steps) : r.missing_advice);
    const struct {
      const char* control;
      const char* chinese_words;
    } shown[] = {{"AdviceReadOut", c.advice}, {"ReasonsReadOut", c.reasons}};
    for (const auto& [control, words] : shown) {
      SCOPED_TRACE(control);
      const std::string english = readOut(r, control, Language::kEnglish);
      const std::string chinese = readOut(r, control, Language::kChinese);
      const bool advice = std::string_view(control) == "AdviceReadOut";
      // The measured notes follow the others, in the engine's words.
      if (advice || r.measured_notes.empty()) {
        EXPECT_EQ(english, advice ? engine_advice : engine_notes);
      }
      EXPECT_EQ(testing::numbersMissing(english, chinese), std::vector<std::string>{}) << chinese;
      std::string without_name = chinese;
      if (const std::size_t at = without_name.find("board.s1p"); at != std::string::npos)
        without_name.erase(at, 9);
      EXPECT_FALSE(testing::hasEnglishWord(without_name)) << chinese;
      EXPECT_NE(chinese.find(words), std::string::npos) << chinese;
    }
    expectNoEnglishWords(r);
  }
}

// A measurement of a coil the fit refuses: the fit read-out says why in the
// window's language, with the fit's counts.
TEST(ReadOutTexts, ARefusedFitIsWordedInEachLanguage) {
  const model::TunerResults r = model::recompute(measured(
      {"five points", model::MeasurementKind::kCoil, 1e6, 30e6, 7.25e6, 0, "", ""}));
  ASSERT_TRUE(r.fit && r.fit->refusal);
  EXPECT_EQ(fitText(r, Language::kEnglish),
            "not fitted: only 5 usable points in the band, and the fit needs at least 6");
  EXPECT_EQ(fitText(r, Language::kChinese), "无法拟合：频段内只有 5 个可用的点，拟合至少需要 6 个");
}

// The measured notes by hand, as no made-up board gives both: each worded
// with its number, after the notes before it.
TEST(ReadOutTexts, MeasuredNotesFollowTheOtherNotes) {
  model::TunerResults r;
  r.notes = {"engine words"};
  r.measured_notes = {{.kind = model::MeasuredNoteKind::kCoarseSpacing, .spacing_Hz = 250e3},
                      {.kind = model::MeasuredNoteKind::kPointsLeftOut, .points_left_out = 3}};
  EXPECT_EQ(readOut(r, "ReasonsReadOut", Language::kEnglish),
            "note: engine words\n"
            "note: the measured points around the carrier are 250 kHz apart: the impedance there "
            "is interpolated and rough near a resonance\n"
            "note: 3 measured points left out: the parts hide the coil there");
  EXPECT_EQ(readOut(r, "ReasonsReadOut", Language::kChinese),
            "注意：engine words\n"
            "注意：载波附近的测量点相距 250 kHz：该处的阻抗是插值得到的，在谐振附近不准\n"
            "注意：略去了 3 个测量点：在这些点上元件掩盖了线圈");
}

// The width a text takes at the window's 11 px font, as the screenshots of
// both back ends show it: at most 6 px for a Latin letter, digit or sign,
// 12 px for a Chinese character or full-width sign; and 8 px of frame.
int textWidth_px(std::string_view utf8) {
  int width = 8;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if ((byte & 0xC0u) == 0x80u) continue;  // inside a character
    const bool wide = byte >= 0xE3;         // U+3000 on: CJK and the full-width forms
    width += wide ? 12 : 6;
  }
  return width;
}

const Item* findItem(const Item& item, std::string_view name) {
  if (item.control == name) return &item;
  for (const Item& child : item.children)
    if (const Item* found = findItem(child, name)) return found;
  return nullptr;
}

// At the smallest window, each one-line read-out holds the typical road's
// text whole in either language; longer ones have lines to wrap over.
TEST(ReadOutTexts, OneLineReadOutsHoldTheirTextAtTheSmallestWindow) {
  const Arrangement arrangement = tunerArrangement();
  const auto placed =
      placeControls(arrangement, kClientAreaAt800x600.width_px, kClientAreaAt800x600.height_px);
  for (Language language : {Language::kEnglish, Language::kChinese}) {
    for (const auto& [control, text] : readOutTexts(typicalRoad(), {}, language)) {
      const Item* item = findItem(arrangement, control);
      ASSERT_NE(item, nullptr) << control;
      if (minimumSize(*item).height_px > kLineHeight_px) continue;  // wraps
      EXPECT_LE(textWidth_px(oneLine(text)), rectOf(placed, control)->width_px)
          << control << ": " << text;
    }
  }
}

// A tolerance in pF as large as a part takes it to zero: no yield, and the
// part named with its value in pF (it showed the value in farads before).
TEST(ReadOutTexts, NoYieldNamesThePartWhoseToleranceReachesZero) {
  model::TunerInputs in = model::readWindow(model::defaultEntries()).inputs;
  in.capacitor_tolerance_F = 50e-12;  // E24 pairs: C1 is 33 pF || 5.6 pF
  const model::TunerResults r = model::recompute(in);
  ASSERT_FALSE(r.spread);
  EXPECT_EQ(readOut(r, "YieldReadOut", Language::kEnglish),
            "C1 33 pF: its tolerance would take it to zero or below, so there is no yield");
  EXPECT_EQ(readOut(r, "YieldReadOut", Language::kChinese),
            "C1 33 pF：公差会使它降到零或以下，无法求良率");
}

TEST(ReadOutTexts, OneLineJoinsTheLines) {
  EXPECT_EQ(oneLine("a\nb\nc"), "a; b; c");
  EXPECT_EQ(oneLine(""), "");
}

}  // namespace
}  // namespace antenna::forms::tuner
