#pragma once
// The words the plots are drawn with, in the window's language; the English
// ones are the plots' own.
//   chartWording(Language::kChinese).frequency -> "频率"
//   chartWording(Language::kEnglish).frequency -> "Frequency"
#include "forms/tuner/language.h"
#include "plot/chart_data.h"

namespace antenna::forms::tuner {

plot::Wording chartWording(Language language);

}  // namespace antenna::forms::tuner
