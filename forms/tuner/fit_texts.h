#pragma once
// The coil fit's doubts and refusals in the window's language, from the
// figures the fit hands over beside its English sentences.
//   a warning {kCarrierOutsideBand, figures {"20", "60"}}, kChinese
//     -> "所用频段 20 MHz 到 60 MHz 不含 13.56 MHz：该处的 L 和 R 是外推得到的"
#include <string>

#include "forms/tuner/language.h"
#include "rf/coil_fit.h"

namespace antenna::forms::tuner {

std::string fitWarningText(const rf::CoilFitWarning& warning, Language language);

// Why the fit gave no numbers; empty when it did. The whole fit, as a
// refusal for too few points names the counts that were left out.
std::string fitRefusalText(const rf::CoilFit& fit, Language language);

}  // namespace antenna::forms::tuner
