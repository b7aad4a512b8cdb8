#pragma once
// A one-page report a colleague opens in any browser: the inputs, the parts to
// fit, the verdicts (window, protocols, yield), the advice, the notes and the
// four plots inline as SVG. One self-contained UTF-8 file, no script, no link
// out; every text that came from a user or a file (the design's name, a
// measurement's path, a message) is escaped.
//   htmlReport(inputs, recompute(inputs), "bench 3 <script>")
//     -> "<!DOCTYPE html>...<title>bench 3 &lt;script&gt;</title>..."
#include <string>
#include <string_view>

#include "logic/tuner/tuner_inputs.h"
#include "logic/tuner/tuner_plots.h"
#include "logic/tuner/tuner_results.h"

namespace antenna::tuner {

std::string htmlReport(const TunerInputs& inputs, const TunerResults& results,
                       std::string_view title);

// A plot as a standalone SVG file (plot::toSvg); empty when the plot is.
std::string plotSvg(const TunerResults& results, TunerPlot which);

}  // namespace antenna::tuner
