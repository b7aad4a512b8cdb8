#pragma once
// The words the plots are drawn with, in the window's language; the English
// ones are the plots' own.
//   chartWording(Language::kChinese).frequency -> "频率"
//   chartWording(Language::kEnglish).frequency -> "Frequency"
//   viewOptions(400, 300, TextId::kSmithPlotTitle, Language::kChinese)
//     -> a 400 x 300 chart titled "史密斯圆图", in the window font's 11 px
#include "forms/tuner/language.h"
#include "forms/tuner/text_ids.h"
#include "plot/chart_data.h"

namespace antenna::forms::tuner {

plot::Wording chartWording(Language language);

// What a window's plot view draws its chart with at its size.
plot::ChartOptions viewOptions(int width_px, int height_px, TextId title, Language language);

}  // namespace antenna::forms::tuner
