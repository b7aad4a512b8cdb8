/*
 * Reads which plots are wanted, prepares the curves and renders each chart to an SVG text.
 * measuredSweep thins a measurement and predictedSweep samples a model function, both into the
 * same Sweep type, which a caller gathers in PlotCurves for plotsAnswer. The names given to
 * plotsAnswer are expected to have passed requestedPlots.
 */
#include "cli/measured_plots.h"

#include <algorithm>
#include <utility>

#include "plot/impedance_chart.h"
#include "plot/smith_chart.h"
#include "plot/svg_writer.h"

namespace antenna::cli {

std::vector<std::string> requestedPlots(RequestKeys& keys) {
  std::vector<std::string> names;
  if (!keys.has("plots")) return names;
  const nlohmann::json& list = keys.array("plots");
  for (const auto& entry : list) {
    // is_string() has to come first, since get<std::string>() throws on any other JSON type.
    const bool known = entry.is_string() && (entry.get<std::string>() == "smith" ||
                                             entry.get<std::string>() == "impedance");
    if (!known)
      keys.fail("plots", "must list \"smith\" and/or \"impedance\" (got " + entry.dump() + ")");
    const std::string name = entry.get<std::string>();
    // Each name becomes a key of one JSON object in plotsAnswer, so a repeat would only draw the
    // same chart over itself.
    if (std::find(names.begin(), names.end(), name) != names.end())
      keys.fail("plots", "names \"" + name + "\" twice");
    names.push_back(name);
  }
  return names;
}

plot::Sweep measuredSweep(std::string label, const std::vector<rf::ImpedancePoint>& points) {
  plot::Sweep sweep{std::move(label), plot::SweepKind::Measured, {}, {}};
  // Every n-th point of a long sweep, the last one always: a curve of more
  // points than a chart has pixels only makes the SVG slow to open.
  const std::size_t step = points.size() / kMaxPlottedPoints + 1;
  // For 5000 points the step is 5000 / 2000 + 1 = 3, which takes 1667 points, the last of them at
  // index 4998. The point at index 4999 is then added below.
  for (std::size_t i = 0; i < points.size(); i += step) {
    sweep.f_Hz.push_back(points[i].f_Hz);
    sweep.Z_ohm.push_back(points[i].Z_ohm);
  }
  if (!points.empty() && sweep.f_Hz.back() != points.back().f_Hz) {
    sweep.f_Hz.push_back(points.back().f_Hz);
    sweep.Z_ohm.push_back(points.back().Z_ohm);
  }
  return sweep;
}

plot::Sweep predictedSweep(std::string label, double from_Hz, double to_Hz, int points,
                           const std::function<std::complex<double>(double)>& impedance) {
  if (!(to_Hz > from_Hz)) {
    // One measured frequency: show the model a quarter either side of it.
    to_Hz = 1.25 * from_Hz;
    // to_Hz is set before this line because both ends derive from the original from_Hz: 13.56 MHz
    // gives 10.17 to 16.95 MHz.
    from_Hz = 0.75 * from_Hz;
  }
  plot::Sweep sweep{std::move(label), plot::SweepKind::Predicted, {}, {}};
  for (int i = 0; i < points; ++i) {
    // Dividing by points - 1 puts a sample on both ends, so points must be at least 2. Five points
    // from 10 to 20 MHz lie 2.5 MHz apart.
    const double f = from_Hz + (to_Hz - from_Hz) * i / (points - 1);
    sweep.f_Hz.push_back(f);
    sweep.Z_ohm.push_back(impedance(f));
  }
  return sweep;
}

nlohmann::ordered_json plotsAnswer(const std::vector<std::string>& names,
                                   const PlotCurves& curves) {
  plot::ChartOptions options;
  options.subtitle = curves.subtitle;
  nlohmann::ordered_json svg;
  for (const std::string& name : names) {
    if (name == "smith") {
      plot::SmithData data;
      data.Zref_ohm = curves.Zref_ohm;
      data.sweeps = curves.sweeps;
      data.window = curves.window;
      data.show_match = curves.showMatch;
      svg[name] = plot::toSvg(plot::smithChart(data, options));
    } else {
      // Any name other than "smith" is drawn as the impedance chart, so a new plot name needs its
      // own branch here as well as in requestedPlots.
      plot::ImpedanceData data;
      data.sweeps = curves.sweeps;
      data.window = curves.window;
      svg[name] = plot::toSvg(plot::impedanceChart(data, options));
    }
  }
  return svg;
}

}  // namespace antenna::cli
