/*
 * Draws a sample as bars with marked values on one panel, working from the data outward to the
 * canvas. The finite values are binned first, because the bin width sets both the number of
 * decimals in the notes and the starting x range. The notes must be finished before the heading is
 * laid out, since the heading's height decides where the panel begins. Once the panel exists, its
 * axis mappings turn values into pixels for the bars, the percentile lines and the nominal line. A
 * sample without finite values still gives a complete figure, with a default range and a message
 * in place of bars.
 */
#include "plot/histogram_chart.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "plot/chart_parts.h"
#include "plot/format.h"
#include "plot/histogram.h"
#include "plot/text_metrics.h"
#include "plot/ticks.h"

namespace antenna::plot {

namespace {
const Color kBar{93, 135, 196};
const Color kBarEdge{255, 255, 255};
const Color kAccept{47, 158, 68, 38};
const Color kPercentile{40, 40, 40};
const Color kNominal{176, 42, 55};

std::string levelName(double p) {
  return "P" + formatValue(p, 3);
}
}  // namespace

Figure histogramChart(const HistogramData& data, const ChartOptions& options) {
  // The test is negated so that a NaN level, for which both comparisons are false, is rejected
  // too.
  for (double p : data.percent_levels)
    if (!(p >= 0 && p <= 100))
      throw std::invalid_argument("percent levels must lie between 0 and 100");
  const Wording& w = options.words;
  const std::string title = options.title.empty() ? w.histogram_title : options.title;
  Figure figure = startFigure(options, title);
  const Theme theme = themeFor(options);

  const Bins bins = histogramBins(data.sample);
  // Counts the finite values only, the same ones that percentile() keeps, so the n in the note
  // matches the bars and the lines.
  const std::size_t n = data.sample.size() - bins.dropped;
  std::vector<std::pair<double, double>> levels;  // (percent, value)
  // percentile() takes its sample by value and sorts that copy, so data.sample keeps its order.
  // Without finite values each result here is NaN, which is why the uses below depend on n > 0.
  for (double p : data.percent_levels) levels.emplace_back(p, percentile(data.sample, p));

  // Values one digit finer than the bin width resolves.
  const int decimals =
      bins.width > 0 ? std::clamp(1 - static_cast<int>(std::floor(std::log10(bins.width))), 0, 9)
                     : 3;
  // Decimals follow the bin width: 0.5 has a floored log10 of -1 and gives 2 decimals, while 20
  // has 1 and gives 0. A degree sign joins the number directly; other units get a space before
  // them.
  auto withUnit = [&](double v) {
    const std::string unit = data.unit.empty()       ? ""
                             : data.unit == "\u00b0" ? data.unit
                                                     : " " + data.unit;
    return formatTick(v, decimals) + unit;
  };
  std::vector<std::string> notes{options.subtitle, "n = " + std::to_string(n)};
  // notes.back() is the "n = " entry at this point, so this has to run before another note is
  // added.
  if (bins.dropped) notes.back() += " (" + std::to_string(bins.dropped) + " " + w.not_finite + ")";
  if (n > 0) {
    std::string line;
    for (const auto& [p, v] : levels)
      line += (line.empty() ? "" : ", ") + levelName(p) + " " + withUnit(v);
    notes.emplace_back(line);
  }
  if (data.nominal) notes.push_back(w.nominal + " " + withUnit(*data.nominal));
  if (data.accept)
    notes.push_back(w.tuning_window + " (" + w.shaded + ") " + withUnit(data.accept->first) +
                    " \u2026 " + withUnit(data.accept->second));
  const double top = addHeading(figure, theme, title, wrapNotes(theme, notes, options.width_px));

  // The x range: the bins, the nominal value, and the acceptable range where
  // it is near enough not to squeeze the bars into a sliver.
  double lo = bins.width > 0 ? bins.first_edge : 0;
  // The edge after the last bin is the right end of the bars. Without bins the range 0 to 1 keeps
  // the axis from collapsing to zero length.
  double hi = bins.width > 0 ? bins.edge(bins.counts.size()) : 1;
  // Taken before the nominal value widens the range, so that a distant nominal does not also
  // enlarge the allowance for the acceptable range.
  const double span = hi - lo;
  if (data.nominal && std::isfinite(*data.nominal))
    lo = std::min(lo, *data.nominal), hi = std::max(hi, *data.nominal);
  // Each end is judged separately, against the range as widened so far. With bins from 0 to 10 and
  // a nominal inside them, span is 10: an end at 30 still extends the axis, one at 31 does not.
  if (data.accept) {
    for (double edge : {data.accept->first, data.accept->second})
      if (std::isfinite(edge) && edge >= lo - 2 * span && edge <= hi + 2 * span)
        lo = std::min(lo, edge), hi = std::max(hi, edge);
  }
  std::size_t tallest = 0;
  for (std::size_t c : bins.counts) tallest = std::max(tallest, c);

  AxisPlan x;
  x.title = data.quantity;
  x.unit = data.unit;
  x.lo = lo;
  x.hi = hi;
  AxisPlan y;
  y.title = w.count;
  y.lo = 0;
  // A tallest bar of 50 gives an axis to 56. The floor of 1 keeps the axis from having no height
  // when there are no bars.
  y.hi = std::max<double>(1, static_cast<double>(tallest) * 1.12);  // room for the labels
  y.min_step = 1;
  const std::size_t k = addCartesianPanel(
      figure, theme, {0, top, options.width_px, options.height_px - top - 6}, x, y);
  // These references point into figure.panels. Adding another panel after this could reallocate
  // the vector and leave both dangling.
  const Panel& panel = figure.panels[k];
  const Rect& area = panel.area;

  if (data.accept && std::isfinite(data.accept->first) && std::isfinite(data.accept->second))
    addBand(figure, k, true, data.accept->first, data.accept->second, kAccept);

  // Bars, white-edged so that neighbours stay apart; one trace of bin centres
  // for the cursor.
  Trace centres;
  centres.label = w.count;
  for (std::size_t b = 0; b < bins.counts.size(); ++b) {
    const double x0 = panel.x.toPixel(bins.edge(b)), x1 = panel.x.toPixel(bins.edge(b + 1));
    const double count = static_cast<double>(bins.counts[b]);
    // Empty bins get a point as well, so the trace has one entry per bin; only the drawing of a
    // bar is skipped for them.
    centres.data.push_back({(bins.edge(b) + bins.edge(b + 1)) / 2, count});
    if (bins.counts[b] == 0) continue;
    const double y0 = panel.y.toPixel(0), y1 = panel.y.toPixel(count);
    // The path runs from the baseline up, across and back down. Bars 4 px wide or less get a
    // zero-width edge, as a white outline would cover much of the bar.
    figure.items.emplace_back(Path{{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}},
                                   true,
                                   Stroke{kBarEdge, x1 - x0 > 4 ? 0.8 : 0.0},
                                   kBar});
  }
  figure.panels[k].traces.push_back(std::move(centres));

  // Percentile lines with their names at the top, in a second row where two
  // would touch.
  std::vector<std::pair<double, double>> placed;  // (left, right) of labels in the first row
  // Draws one vertical line with its name, or nothing if the value falls outside the plot area.
  // The label's interval is padded by 2 px on each side: at 100 px and 20 px wide it takes 88 to
  // 112. A second such label at 120 px starts at 108, so it clashes and moves down to the second
  // row.
  auto mark = [&](double value, const std::string& name, Color colour, Dash dash) {
    const double px = panel.x.toPixel(value);
    if (!std::isfinite(px) || px < area.x || px > area.right()) return;
    addRule(figure, k, true, value, Stroke{colour, 1.2, dash});
    const double width = estimateTextWidth_px(name, theme.small_px);
    const double left = px - width / 2 - 2, right = px + width / 2 + 2;
    const bool clash = std::any_of(placed.begin(), placed.end(),
                                   [&](auto r) { return left < r.second && r.first < right; });
    if (!clash) placed.emplace_back(left, right);
    Text t;
    // Near the sides the name is pushed inwards to stay within the area, while the line itself
    // remains at its value.
    t.at = {std::clamp(px, area.x + width / 2 + 2, area.right() - width / 2 - 2),
            area.y + 3 + (clash ? theme.small_px * 1.3 : 0)};
    t.text = name;
    t.size_px = theme.small_px;
    t.color = colour;
    t.h = HAnchor::Middle;
    t.v = VAnchor::Top;
    figure.items.emplace_back(t);
  };
  // The percentiles go first and claim the first row, so where the nominal's name would touch one
  // of theirs, it is the nominal's that moves down.
  if (n > 0)
    for (const auto& [p, v] : levels) mark(v, levelName(p), kPercentile, Dash::Dashed);
  if (data.nominal) mark(*data.nominal, w.nominal, kNominal, Dash::Solid);
  if (n == 0) addPanelMessage(figure, theme, k, w.no_data);
  return figure;
}

}  // namespace antenna::plot
