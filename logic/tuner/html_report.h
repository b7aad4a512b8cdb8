#pragma once
// The pieces of a one-page report a colleague opens in any browser: one
// self-contained UTF-8 file, no script, no link out, the plots inline as SVG.
// Every text that came from a user or a file (the design's name, a
// measurement's path, a message) is escaped here; the window's description
// (forms/tuner/report_page.h) says what the page holds, in its language.
//   htmlDocument("bench 3 <script>", "en", "<p>...</p>")
//     -> "<!DOCTYPE html><html lang=\"en\">...<title>bench 3 &lt;script&gt;</title>..."
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logic/tuner/tuner_plots.h"
#include "logic/tuner/tuner_results.h"
#include "plot/figure.h"

namespace antenna::tuner {

// `body` is HTML already; the title is text.
std::string htmlDocument(std::string_view title, std::string_view language, std::string_view body);
// "<h2>heading</h2>" with the heading escaped.
std::string htmlHeading(std::string_view heading);
// A two-column table of names and values, both escaped; a value's line
// breaks become <br>.
std::string htmlTable(const std::vector<std::pair<std::string, std::string>>& rows);
// The figure as inline SVG (without its XML declaration); empty when it is.
std::string htmlFigure(const plot::Figure& figure);

// A plot as a standalone SVG file (plot::toSvg); empty when the plot is.
std::string plotSvg(const TunerResults& results, TunerPlot which);

}  // namespace antenna::tuner
