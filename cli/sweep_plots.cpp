/*
 * Turns a finished sweep into SVG texts, one for each chart the request names. The whole list of
 * names is checked before anything is drawn; then one pass over the sweep's points fills an
 * impedance curve and a current curve, which the charts share. Each name picks its chart builder,
 * and the figure that comes back is stored as text under that name.
 */
#include "cli/sweep_plots.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "plot/current_chart.h"
#include "plot/impedance_chart.h"
#include "plot/return_loss_chart.h"
#include "plot/smith_chart.h"
#include "plot/svg_writer.h"

namespace antenna::cli {
namespace {

// A name added here needs its own branch in sweepPlots, whose last else draws the current chart
// for whatever is left, and a place in the rule text below.
constexpr std::array<std::string_view, 4> kPlotNames = {"smith", "impedance", "return_loss",
                                                         "current"};

std::vector<std::string> requestedNames(RequestKeys& keys) {
  std::vector<std::string> names;
  if (!keys.has("plots")) return names;
  const nlohmann::json& list = keys.array("plots");
  const std::string rule =
      "must list plots among \"smith\", \"impedance\", \"return_loss\", \"current\", each once";
  for (const auto& entry : list) {
    if (!entry.is_string()) keys.fail("plots", rule);
    const std::string name = entry.get<std::string>();
    // names holds the entries accepted so far, so ["smith", "smith"] fails at its second entry.
    if (std::find(kPlotNames.begin(), kPlotNames.end(), name) == kPlotNames.end() ||
        std::find(names.begin(), names.end(), name) != names.end())
      keys.fail("plots", rule + " (got \"" + name + "\")");
    names.push_back(name);
  }
  return names;
}

}  // namespace

nlohmann::ordered_json sweepPlots(RequestKeys& keys, const rf::SweepResult& result,
                                  double reference_ohm, const std::string& subtitle) {
  const std::vector<std::string> names = requestedNames(keys);
  // An absent list and an empty one both end here as JSON null, which the caller tests before
  // adding "svg".
  if (names.empty()) return nullptr;

  plot::Sweep sweep{"Zin", plot::SweepKind::Predicted, {}, {}};
  plot::CurrentCurve current{"coil current", plot::SweepKind::Predicted, {}, {}};
  for (const rf::SweepPoint& p : result.points) {
    sweep.f_Hz.push_back(p.f_Hz);
    sweep.Z_ohm.push_back(p.Z_ohm);
    current.f_Hz.push_back(p.f_Hz);
    current.I_A_per_V.push_back(p.current_magnitude_A_per_V());
  }
  const plot::TuningWindow window{reference_ohm, 0.10, 10};
  plot::ChartOptions options;
  options.subtitle = subtitle;

  nlohmann::ordered_json svg;
  // ordered_json keeps insertion order, so the charts appear in the order the request lists them.
  for (const std::string& name : names) {
    plot::Figure figure;
    if (name == "smith") {
      plot::SmithData data;
      data.Zref_ohm = reference_ohm;
      data.sweeps = {sweep};
      data.window = window;
      figure = plot::smithChart(data, options);
    } else if (name == "impedance") {
      plot::ImpedanceData data;
      data.sweeps = {sweep};
      data.window = window;
      figure = plot::impedanceChart(data, options);
    } else if (name == "return_loss") {
      plot::ReturnLossData data;
      data.Zref_ohm = reference_ohm;
      data.sweeps = {sweep};
      figure = plot::returnLossChart(data, options);
    } else {
      plot::CurrentData data;
      data.curves = {current};
      // The band is marked only when both edges were found; with one missing, the curve is drawn
      // without it.
      if (result.bandwidth_low_Hz && result.bandwidth_high_Hz)
        data.bandwidth = plot::Bandwidth{*result.bandwidth_low_Hz, *result.bandwidth_high_Hz,
                                         result.current_peak_Hz.value_or(0)};
      figure = plot::currentChart(data, options);
    }
    svg[name] = plot::toSvg(figure);
  }
  return svg;
}

}  // namespace antenna::cli
