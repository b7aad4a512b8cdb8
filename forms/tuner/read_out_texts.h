#pragma once
// The words of every result read-out in the window's language, with the
// numbers in the captions' units (pF, Ω, MHz). The model gives numbers and
// verdicts; only here do they become sentences, so a language switch words
// the same results again.
//
//   readOutTexts(recompute(defaults), {}, kEnglish)
//     -> {"ExactPartsReadOut", "Rext 1.2373 Ω, C1 38.623 pF, C2 178.95 pF"},
//        {"TuningWindowReadOut", "inside |Z| 50 Ω ± 10 %, ± 10°"}, ...
//   the same in kChinese
//     -> {"ExactPartsReadOut", "Rext 1.2373 Ω, C1 38.623 pF, C2 178.95 pF"},
//        {"TuningWindowReadOut", "在窗口内：|Z| 50 Ω ± 10 %，± 10°"}, ...
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/tuner/language.h"
#include "logic/tuner/tuner_results.h"

namespace antenna::forms::tuner {

// Every result read-out's text by control name, several items on separate
// lines (a one-line read-out shows them with "; " between). `refused` are the
// window's field refusals, already worded, which head the Reasons read-out.
std::vector<std::pair<std::string_view, std::string>> readOutTexts(
    const antenna::tuner::TunerResults& results, const std::vector<std::string>& refused,
    Language language);

// The fit read-out: the fitted coil, or why the measurement is no coil;
// empty without a measurement.
std::string fitText(const antenna::tuner::TunerResults& results, Language language);

// A read-out's text for a one-line control.
std::string oneLine(std::string_view text);

}  // namespace antenna::forms::tuner
