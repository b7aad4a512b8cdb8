/*
 * Turns current-against-frequency curves and an optional bandwidth into a finished Figure. The
 * input is checked first, then converted to mA/V, which gives the peak, the notes and the axis
 * range. Layout runs from the top down: heading, legend row, then one panel in the height that
 * remains. The band, level line, carrier and curves refer to that panel by index, so they come
 * after it, and the collected labels are appended last.
 */
#include "plot/current_chart.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "plot/chart_parts.h"
#include "plot/format.h"
#include "plot/ticks.h"

namespace antenna::plot {

namespace {
const Color kBand{28, 90, 166, 36};
const Color kLevel{60, 60, 60};
}  // namespace

Figure currentChart(const CurrentData& data, const ChartOptions& options) {
  for (const CurrentCurve& c : data.curves)
    if (c.f_Hz.size() != c.I_A_per_V.size())
      throw std::invalid_argument("current curve \"" + c.label + "\" has " +
                                  std::to_string(c.f_Hz.size()) + " frequencies but " +
                                  std::to_string(c.I_A_per_V.size()) + " currents");
  // Only the edges must be positive and ascending; a centre of zero or below passes and is
  // replaced by the geometric mean when Q is worked out.
  if (data.bandwidth) {
    const Bandwidth& b = *data.bandwidth;
    if (!std::isfinite(b.f_low_Hz) || !std::isfinite(b.f_high_Hz) || !(b.f_low_Hz > 0) ||
        !(b.f_high_Hz > b.f_low_Hz) || !std::isfinite(b.f_centre_Hz))
      throw std::invalid_argument("bandwidth edges must be finite with 0 < f_low_Hz < f_high_Hz");
  }
  const Wording& w = options.words;
  const std::string title = options.title.empty() ? w.current_title : options.title;
  Figure figure = startFigure(options, title);
  const Theme theme = themeFor(options);
  const double carrier = options.carrier_Hz;

  // The curves in mA/V as drawn; the first one's peak sets the -3 dB level.
  std::vector<Sweep> asSweeps;
  std::vector<std::vector<double>> mA, frequencies;
  // This maximum spans all the curves and sets the axis top, while the peak below looks at the
  // first curve alone. Infinite samples are left out, since one would stretch the axis without
  // limit.
  double largest = 0;
  for (const CurrentCurve& c : data.curves) {
    asSweeps.push_back({c.label, c.kind, c.f_Hz, {}});
    frequencies.push_back(c.f_Hz);
    mA.emplace_back();
    for (double i : c.I_A_per_V) {
      mA.back().push_back(i * 1e3);
      if (std::isfinite(i)) largest = std::max(largest, i * 1e3);
    }
  }
  std::optional<std::pair<double, double>> peak;  // (f_Hz, mA/V) of the first curve
  if (!mA.empty()) {
    // The strict comparison keeps the earliest sample when several share the maximum.
    for (std::size_t i = 0; i < mA[0].size(); ++i)
      if (std::isfinite(mA[0][i]) && (!peak || mA[0][i] > peak->second))
        peak = std::pair{data.curves[0].f_Hz[i], mA[0][i]};
  }

  std::vector<std::string> notes{options.subtitle};
  if (peak)
    notes.push_back(w.peak + " " + formatValue(peak->second, 4) + " mA/V " + w.at + " " +
                    formatValue(peak->first / 1e6, 5) + " MHz");
  if (data.bandwidth) {
    const Bandwidth& b = *data.bandwidth;
    // Edges of 13.37 and 13.76 MHz with a centre of 13.56 MHz give B = 390 kHz and Q = 13.56 /
    // 0.39, printed as 34.8. B is above zero because the edges were checked to ascend.
    const double B = b.f_high_Hz - b.f_low_Hz;
    const double centre = b.f_centre_Hz > 0 ? b.f_centre_Hz : std::sqrt(b.f_low_Hz * b.f_high_Hz);
    notes.push_back(w.bandwidth + " " + formatValue(B / 1e3, 4) + " kHz (" +
                    formatTick(b.f_low_Hz / 1e6, 3) + "\u2013" + formatTick(b.f_high_Hz / 1e6, 3) +
                    " MHz), Q = f/B = " + formatValue(centre / B, 3));
  }
  std::vector<LegendEntry> legend = sweepLegend(asSweeps);
  if (data.bandwidth) {
    LegendEntry e;
    e.label = w.bandwidth;
    e.swatch = kBand;
    legend.push_back(e);
  }
  double top = addHeading(figure, theme, title, wrapNotes(theme, notes, options.width_px));
  top += addLegendRow(figure, theme, {14, top}, options.width_px - 28, legend);

  AxisPlan y;
  y.title = w.current;
  y.unit = "mA/V";
  y.lo = 0;
  // With no positive current the axis runs from 0 to 1, so its range does not collapse.
  y.hi = largest > 0 ? largest : 1;
  const std::size_t k =
      addCartesianPanel(figure, theme, {0, top, options.width_px, options.height_px - top - 6},
                        frequencyAxis(w, frequencies), y);

  // Labels are held back here and appended after the curves, so that no curve is painted over
  // them.
  std::vector<Item> labels;
  if (data.bandwidth) {
    const Bandwidth& b = *data.bandwidth;
    addBand(figure, k, true, b.f_low_Hz / 1e6, b.f_high_Hz / 1e6, kBand);
  }
  if (peak && data.bandwidth) {
    // The -3 dB level, dashed across the whole panel, labelled at its right end.
    const double level = peak->second / std::sqrt(2.0);
    // A peak of 20 mA/V puts this line at 14.14 mA/V.
    addRule(figure, k, false, level, Stroke{kLevel, 1, Dash::Dashed});
    const Panel& panel = figure.panels[k];
    Text t;
    t.at = {panel.area.right() - 4, panel.y.toPixel(level) - 3};
    t.text = "\u22123 dB";
    t.size_px = theme.small_px;
    t.color = kLevel;
    t.h = HAnchor::End;
    addLabel(labels, t);
  }
  addCarrierLine(figure, theme, k, carrier, &labels);
  const std::vector<Stroke> strokes = sweepStrokes(asSweeps);
  for (std::size_t i = 0; i < data.curves.size(); ++i) {
    Trace trace;
    trace.label = data.curves[i].label;
    // Samples that are not finite are kept, so that data and f_Hz stay the same length; the cursor
    // interpolates frequency only when they match.
    for (std::size_t j = 0; j < mA[i].size(); ++j)
      trace.data.push_back({data.curves[i].f_Hz[j] / 1e6, mA[i][j]});
    trace.f_Hz = data.curves[i].f_Hz;
    addCurve(figure, k, std::move(trace), strokes[i], data.curves[i].kind == SweepKind::Measured);
  }
  if (data.curves.empty()) addPanelMessage(figure, theme, k, w.no_data);
  figure.items.insert(figure.items.end(), labels.begin(), labels.end());
  return figure;
}

}  // namespace antenna::plot
