#pragma once
// Why the inputs cannot be computed, and what the coil's model says of its own
// footing, in the window's language. The model gives the rule and the numbers
// (logic/tuner/input_problem.h, rf/coil_warning.h); a field is named as its
// screen reader names it.
//   {kCoilLayout, Spacing, kZeroWithSeveralTurns}, kChinese
//     -> "线圈几何尺寸：线距 s (mm) 多于一圈时必须大于零"
//   {FillRatioOutOfRange, figures {"0.052"}}, kEnglish
//     -> "fill ratio 0.052 is outside 0.1 to 0.9, where the stated error band holds"
#include <string>

#include "forms/tuner/language.h"
#include "logic/tuner/input_problem.h"
#include "rf/coil_warning.h"

namespace antenna::forms::tuner {

std::string problemText(const antenna::tuner::InputProblem& problem, Language language);

std::string coilWarningText(const rf::CoilWarningNote& note, Language language);

}  // namespace antenna::forms::tuner
