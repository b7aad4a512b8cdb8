/*
 * Draws impedance sweeps as two stacked panels, magnitude above and phase below, over the same
 * frequency range. A single pass over the sweeps converts each impedance and gathers the largest
 * magnitude, whether a phase passes 90 degrees, and the notes for the carrier. Those results fix
 * the axis limits, and the notes and legend fix how much height is left for the panels. Bands and
 * carrier lines are added before the curves, and the carrier's label is held back until the end.
 * The converted values stay parallel to the sweeps by index throughout.
 */
#include "plot/impedance_chart.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "plot/chart_parts.h"
#include "plot/format.h"
#include "plot/ticks.h"

namespace antenna::plot {

namespace {
const Color kWindowBand{47, 158, 68, 38};
}  // namespace

Figure impedanceChart(const ImpedanceData& data, const ChartOptions& options) {
  checkSweeps(data.sweeps);
  const Wording& w = options.words;
  const std::string title = options.title.empty() ? w.impedance_title : options.title;
  Figure figure = startFigure(options, title);
  const Theme theme = themeFor(options);
  const double carrier = options.carrier_Hz;

  std::vector<std::vector<double>> magnitude, phase, frequencies;
  double largest = 0;
  bool beyondQuarter = false;
  std::vector<std::string> notes{options.subtitle};
  for (const Sweep& s : data.sweeps) {
    magnitude.emplace_back();
    phase.emplace_back();
    frequencies.push_back(s.f_Hz);
    for (const auto& z : s.Z_ohm) {
      const double m = std::abs(z);
      // std::arg gives -180 to 180 degrees once converted. A phase beyond 90 in either direction
      // means a negative real part, so sweeps with positive resistance keep the narrower axis.
      const double p = std::arg(z) * 180 / std::numbers::pi;
      magnitude.back().push_back(m);
      phase.back().push_back(p);
      // Non-finite magnitudes stay in the vector, so that index j still matches f_Hz[j], but they
      // must not set the axis limit.
      if (std::isfinite(m)) largest = std::max(largest, m);
      if (std::isfinite(p) && std::abs(p) > 90) beyondQuarter = true;
    }
    if (carrier > 0) {
      // A sweep that yields no impedance at the carrier simply gets no note.
      if (const auto z = impedanceAt(s, carrier)) {
        notes.push_back(s.label + " " + formatValue(std::abs(*z), 4) + " \u03a9 \u2220 " +
                        formatTick(std::arg(*z) * 180 / std::numbers::pi, 1) + "\u00b0 " + w.at +
                        " " + formatValue(carrier / 1e6, 4) + " MHz");
      }
    }
  }
  if (!std::isfinite(data.max_ohm) || data.max_ohm < 0)
    throw std::invalid_argument("max_ohm must be a finite resistance, or 0 for automatic");
  double top_ohm = largest;
  if (data.max_ohm > 0) {
    top_ohm = data.max_ohm;
  } else if (data.window) {
    const TuningWindow& tw = *data.window;
    // The axis reaches at least the upper edge of the window and at most ten times its impedance.
    // For 50 ohm and a fraction of 0.2 the limits are 60 and 500: a largest value of 40 gives 60,
    // and 3000 gives 500. std::clamp needs its lower limit not above the upper one, so
    // magnitude_frac must not exceed 9.
    top_ohm = std::clamp(largest, tw.Z_ohm * (1 + tw.magnitude_frac), 10 * tw.Z_ohm);
  }
  // The 0.1 % margin avoids a note about a value that overshoots the axis by a hair. In automatic
  // mode without a window both numbers are equal, so the note never appears.
  if (largest > top_ohm * 1.001) {
    // Where the largest value lies, for the note.
    double at_Hz = 0, most = 0;
    for (std::size_t i = 0; i < data.sweeps.size(); ++i)
      for (std::size_t j = 0; j < magnitude[i].size(); ++j)
        if (std::isfinite(magnitude[i][j]) && magnitude[i][j] > most)
          most = magnitude[i][j], at_Hz = data.sweeps[i].f_Hz[j];
    notes.push_back(w.impedance_magnitude + " " + w.off_scale + " " + formatValue(most, 4) +
                    " \u03a9 " + w.at + " " + formatValue(at_Hz / 1e6, 4) + " MHz");
  }

  std::vector<LegendEntry> legend = sweepLegend(data.sweeps);
  if (data.window) {
    const TuningWindow& tw = *data.window;
    LegendEntry e;
    e.label = w.tuning_window + " (" + formatValue(tw.Z_ohm, 4) + " \u03a9 \u00b1 " +
              formatValue(tw.magnitude_frac * 100, 3) + " %, \u00b1 " +
              formatValue(tw.phase_deg, 3) + "\u00b0)";
    e.swatch = kWindowBand;
    legend.push_back(e);
  }
  double top = addHeading(figure, theme, title, wrapNotes(theme, notes, options.width_px));
  top += addLegendRow(figure, theme, {14, top}, options.width_px - 28, legend);
  const AxisPlan x = frequencyAxis(w, frequencies);
  AxisPlan upperX = x;
  upperX.labels = false;
  AxisPlan m;
  m.title = w.impedance_magnitude;
  m.unit = "\u03a9";
  m.lo = 0;
  // With nothing finite above zero to scale by, 100 gives the empty panel a usable axis.
  m.hi = top_ohm > 0 ? top_ohm : 100;
  AxisPlan p;
  p.title = w.phase;
  p.unit = "\u00b0";
  // Both choices are symmetric about zero and divide evenly into six steps, so zero and both
  // limits fall on a step.
  p.lo = beyondQuarter ? -180 : -90;
  p.hi = -p.lo;
  p.step = beyondQuarter ? 60 : 30;

  // Equal plots need upper minus its axis room to equal lower minus its own. With 400 px available
  // and rooms of 10 and 40, the second term below is (400 + 10 - 40) / 2 = 185. The lower panel
  // then gets 215, and each plot is 175 high.
  const double available = options.height_px - top - 6;
  // The lower panel carries the frequency axis: on a low canvas the two
  // plots are as high as each other, rather than the lower one squeezed.
  const double upperHeight =
      std::min(std::round(available * 0.52),
               std::round((available + xAxisRoom(theme, upperX) - xAxisRoom(theme, x)) / 2));
  const Rect upper{0, top, options.width_px, upperHeight};
  const Rect lower{0, top + upperHeight, options.width_px, available - upperHeight};
  // Both panels use the wider of the two y axis rooms, so that a given frequency lies at the same
  // x in each.
  const double left = std::max(yAxisRoom(theme, m, upper.height - 10 - xAxisRoom(theme, upperX)),
                               yAxisRoom(theme, p, lower.height - 10 - xAxisRoom(theme, x)));
  const std::size_t top_panel = addCartesianPanel(figure, theme, upper, upperX, m, nullptr, left);
  const std::size_t bottom_panel = addCartesianPanel(figure, theme, lower, x, p, nullptr, left);

  if (data.window) {
    const TuningWindow& tw = *data.window;
    addBand(figure, top_panel, false, tw.Z_ohm * (1 - tw.magnitude_frac),
            tw.Z_ohm * (1 + tw.magnitude_frac), kWindowBand);
    addBand(figure, bottom_panel, false, -tw.phase_deg, tw.phase_deg, kWindowBand);
  }
  // Only the upper panel collects a carrier label; the lower one passes nullptr. The label is
  // appended after the curves so that they do not run over it.
  std::vector<Item> labels;
  addCarrierLine(figure, theme, top_panel, carrier, &labels);
  addCarrierLine(figure, theme, bottom_panel, carrier, nullptr);

  const std::vector<Stroke> strokes = sweepStrokes(data.sweeps);
  for (std::size_t i = 0; i < data.sweeps.size(); ++i) {
    addSweepCurve(figure, top_panel, data.sweeps[i], strokes[i], magnitude[i], carrier);
    addSweepCurve(figure, bottom_panel, data.sweeps[i], strokes[i], phase[i], carrier);
  }
  // In the lower panel, which has no carrier label for it to run into on a low canvas.
  if (data.sweeps.empty()) addPanelMessage(figure, theme, bottom_panel, w.no_data);
  figure.items.insert(figure.items.end(), labels.begin(), labels.end());
  return figure;
}

}  // namespace antenna::plot
