#pragma once
// The tuning advice in the window's language, one line a step, from the
// advice's numbers with the digits of the engine's English steps.
//   the calculator's typical road with C1 and C2 10 % low, in English:
//     "Outside the window at 13.56 MHz: 23.3 − j128.8 Ω, ..."
//     "1. Phase with C2: the network resonates at 14.29 MHz, above 13.56 MHz:
//      more C2, 161.06 pF to 182.94 pF, phase 0 at |Z| 62.14 Ω."
//     "2. |Z| with C1: ..."
#include <string>

#include "forms/tuner/language.h"
#include "rf/tuning_advice.h"

namespace antenna::forms::tuner {

std::string adviceText(const rf::TuningAdvice& advice, Language language);

}  // namespace antenna::forms::tuner
