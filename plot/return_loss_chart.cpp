/*
 * Converts impedance sweeps to return loss and draws them on a single panel whose dB axis grows
 * downward. The conversion pass also tracks the extremes that set the axis and writes a note for
 * each sweep with a value at the carrier. The heading and legend are placed next, and the panel
 * takes the height they leave. returnLoss_dB serves both the curves and the notes, so the two
 * agree.
 */
#include "plot/return_loss_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "plot/chart_parts.h"
#include "plot/format.h"
#include "plot/smith_geometry.h"
#include "plot/ticks.h"

namespace antenna::plot {

namespace {
constexpr double kShallowest_dB = 10;
constexpr double kDeepest_dB = 60;
}  // namespace

// Works from the magnitude of Gamma: 0.1 gives 20 dB, 1 gives 0 dB, and 2 gives about -6 dB. Zero
// is answered before the logarithm is taken, and NaN is passed on to the caller.
double returnLoss_dB(std::complex<double> Z_ohm, double Zref_ohm) {
  const double g = std::abs(gammaFromImpedance(Z_ohm, Zref_ohm));
  if (std::isnan(g)) return g;
  if (g == 0) return std::numeric_limits<double>::infinity();
  return -20 * std::log10(g);
}

Figure returnLossChart(const ReturnLossData& data, const ChartOptions& options) {
  if (!std::isfinite(data.Zref_ohm) || !(data.Zref_ohm > 0))
    throw std::invalid_argument("Zref_ohm must be a positive finite resistance");
  checkSweeps(data.sweeps);
  const Wording& w = options.words;
  const std::string title = options.title.empty() ? w.return_loss_title : options.title;
  Figure figure = startFigure(options, title);
  const Theme theme = themeFor(options);
  const double carrier = options.carrier_Hz;

  std::vector<std::vector<double>> rl, frequencies;
  // Both start at 0, so the axis includes 0 dB. highest drops below it only where Gamma exceeds 1
  // in magnitude and the loss turns negative.
  double deepest = 0, highest = 0;
  std::vector<std::string> notes{
      options.subtitle, w.return_loss_definition + " " + formatValue(data.Zref_ohm, 4) +
                            " \u03a9; " + w.return_loss_direction};
  for (const Sweep& s : data.sweeps) {
    rl.emplace_back();
    frequencies.push_back(s.f_Hz);
    for (const auto& z : s.Z_ohm) {
      // An infinite loss is stored as 600 dB, a finite value that the curve can run towards. The
      // extremes below test v itself, so this substitute does not stretch the axis.
      const double v = returnLoss_dB(z, data.Zref_ohm);
      // An exact match is drawn at the bottom of the axis, not left out.
      rl.back().push_back(std::isinf(v) && v > 0 ? kDeepest_dB * 10 : v);
      if (std::isfinite(v)) deepest = std::max(deepest, v), highest = std::min(highest, v);
    }
    if (carrier > 0) {
      if (const auto z = impedanceAt(s, carrier)) {
        const double v = returnLoss_dB(*z, data.Zref_ohm);
        notes.push_back(s.label + " " + (std::isfinite(v) ? formatTick(v, 1) + " dB" : "\u221e") +
                        " " + w.at + " " + formatValue(carrier / 1e6, 4) + " MHz");
      }
    }
  }

  double top = addHeading(figure, theme, title, wrapNotes(theme, notes, options.width_px));
  top += addLegendRow(figure, theme, {14, top}, options.width_px - 28, sweepLegend(data.sweeps));
  AxisPlan y;
  y.title = w.return_loss;
  y.unit = "dB";
  y.lo = highest;
  // A deepest value of 4 gives an axis to 10, 26.2 stays as it is, and 80 is cut to 60. Without
  // sweeps deepest is 0, so the empty panel also gets 10.
  y.hi = std::clamp(deepest, kShallowest_dB, kDeepest_dB);
  y.inverted = true;
  const std::size_t k =
      addCartesianPanel(figure, theme, {0, top, options.width_px, options.height_px - top - 6},
                        frequencyAxis(w, frequencies), y);

  // Held back and appended after the curves, so that the carrier's label is not drawn over.
  std::vector<Item> labels;
  addCarrierLine(figure, theme, k, carrier, &labels);
  const std::vector<Stroke> strokes = sweepStrokes(data.sweeps);
  for (std::size_t i = 0; i < data.sweeps.size(); ++i)
    addSweepCurve(figure, k, data.sweeps[i], strokes[i], rl[i], carrier);
  if (data.sweeps.empty()) addPanelMessage(figure, theme, k, w.no_data);
  figure.items.insert(figure.items.end(), labels.begin(), labels.end());
  return figure;
}

}  // namespace antenna::plot
