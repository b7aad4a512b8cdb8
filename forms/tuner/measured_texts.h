#pragma once
// What a measurement of the tuned antenna says beside its verdict, and why
// its advice is missing, in the window's language.
//   {kPointsLeftOut, 3}, kChinese -> "略去了 3 个测量点：在这些点上元件掩盖了线圈"
#include <string>

#include "forms/tuner/language.h"
#include "logic/tuner/measured_note.h"

namespace antenna::forms::tuner {

std::string measuredNoteText(const antenna::tuner::MeasuredNote& note, Language language);
std::string missingAdviceText(const antenna::tuner::MissingAdvice& missing, Language language);

}  // namespace antenna::forms::tuner
