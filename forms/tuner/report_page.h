#pragma once
// The one-page report of the tuner window: the window on paper, in its
// language. Each group of the window is a section headed by the group's
// title, each input and read-out a row named as a screen reader names it
// with what the window shows; then the four plots. A colleague reads the
// same words as on the screen.
//   reportPage(inputs, recompute(inputs), "bench 3", kChinese)
//     -> "<!DOCTYPE html>\n<html lang=\"zh-CN\">...<h2>线圈</h2>...<th>线圈电感 L (nH)</th><td>635.61</td>..."
#include <string>
#include <string_view>

#include "forms/tuner/language.h"
#include "logic/tuner/tuner_inputs.h"
#include "logic/tuner/tuner_results.h"

namespace antenna::forms::tuner {

std::string reportPage(const antenna::tuner::TunerInputs& inputs,
                       const antenna::tuner::TunerResults& results, std::string_view title,
                       Language language);

}  // namespace antenna::forms::tuner
