/*
 * Builds the shared parts of the charts as items appended to a Figure: headings, panels, curves,
 * bands, rules, labels and legends. addHeading returns the y below its text, from which a caller
 * places the panel. addCartesianPanel then returns an index that addCurve, addBand, addRule and
 * addCarrierLine need to map data values to pixels. Items are stacked in the order they are added,
 * so a band meant to lie under a curve goes in first. Room is reserved from estimated text widths,
 * and the functions that measure and those that draw repeat the same offsets, which have to change
 * together.
 */
#include "plot/chart_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "plot/clip.h"
#include "plot/format.h"
#include "plot/text_metrics.h"
#include "plot/ticks.h"

namespace antenna::plot {

namespace {

// Length of a tick mark. It enters both the reserved room (xAxisRoom, yAxisRoom) and the drawing,
// so labels move out with it.
constexpr double kTick_px = 4;
// More samples than this as dots would merge into a thick line.
constexpr std::size_t kMostDots = 150;
// Upper bound for width and height in startFigure; the messages there spell out 20000 and have to
// follow a change here.
constexpr double kLargestCanvas_px = 20000;

bool finite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Lines one pixel wide look sharp only on half-pixel positions.
double crisp(double v) {
  // Both 100.0 and 100.9 become 100.5, so a coordinate moves by half a pixel at most.
  return std::floor(v) + 0.5;
}

Path line(Point a, Point b, const Stroke& stroke) {
  return Path{{a, b}, false, stroke, {}};
}

Text label(Point at, std::string text, double size, Color color, HAnchor h, VAnchor v) {
  Text t;
  t.at = at;
  t.text = std::move(text);
  t.size_px = size;
  t.color = color;
  t.h = h;
  t.v = v;
  return t;
}

// The ticks of an axis plan along `length_px` pixels, with their range.
struct Laid {
  double lo = 0;
  double hi = 1;
  Ticks ticks;
};

// Turns a plan into a range and its ticks in one of three ways: a fixed step, a range widened to
// whole steps, or the exact range with ticks inside it. The result has hi above lo even for an
// empty range, because the pixel mapping and the spacing test in addCartesianPanel divide by the
// difference.
Laid layTicks(const AxisPlan& plan, int maxCount) {
  Laid laid;
  double lo = plan.lo, hi = plan.hi;
  // One bad end discards both, since a range with a single known end gives no scale.
  if (!std::isfinite(lo) || !std::isfinite(hi)) lo = 0, hi = 1;
  if (lo > hi) std::swap(lo, hi);
  if (plan.step > 0) {
    // An empty range gets one step on either side: 30 with a step of 30 becomes 0 to 60.
    if (hi == lo) lo -= plan.step, hi += plan.step;
    laid.lo = lo;
    laid.hi = hi;
    // Multiples of the step that keep the ends (30 degrees: 45, 90) when the axis
    // is too short for every one.
    for (double multiple : {1.0, 1.5, 3.0, 6.0, 12.0, 1e300}) {
      // For -90 to 90 with a step of 30, the first pass gives 7 ticks. If only 5 are allowed, the
      // multiple 1.5 gives a step of 45 and the ticks -90, -45, 0, 45, 90. The last, huge multiple
      // leaves just the zero tick on an axis that spans zero.
      const double step = plan.step * multiple;
      laid.ticks.step = step;
      laid.ticks.decimals = 0;
      laid.ticks.values.clear();
      // The tolerance of a billionth of a step keeps an end tick that rounding has pushed slightly
      // outside the range. Multiplying k by the step, rather than adding steps up, keeps rounding
      // errors from accumulating.
      for (double k = std::ceil(lo / step - 1e-9); k * step <= hi + 1e-9 * step; ++k)
        laid.ticks.values.push_back(k * step);
      // At least two ticks are accepted whatever the caller asks, so a very short axis can still
      // show both ends.
      if (static_cast<int>(laid.ticks.values.size()) <= std::max(maxCount, 2)) break;
    }
    return laid;
  }
  // Here the axis range itself grows to the scale's ends; the other branch keeps lo and hi as
  // planned and only places ticks within them.
  if (plan.widen) {
    Scale s = niceScale(lo, hi, maxCount, plan.min_step);
    laid.lo = s.lo;
    laid.hi = s.hi;
    laid.ticks = std::move(s.ticks);
  } else {
    laid.ticks = niceTicks(lo, hi, maxCount, plan.min_step);
    if (hi == lo) {
      // niceTicks widened an empty range around its value; follow it.
      if (!laid.ticks.values.empty()) {
        lo = std::min(lo, laid.ticks.values.front());
        hi = std::max(hi, laid.ticks.values.back());
      }
      // Still empty when the ticks gave no wider range, so one unit on each side avoids a zero
      // span.
      if (hi == lo) lo -= 1, hi += 1;
    }
    laid.lo = lo;
    laid.hi = hi;
  }
  return laid;
}

// The labels match ticks.values index by index, which the drawing loops in addCartesianPanel rely
// on.
std::vector<std::string> tickLabels(const Ticks& ticks) {
  std::vector<std::string> labels;
  for (double v : ticks.values) labels.push_back(formatTick(v, ticks.decimals));
  return labels;
}

double widest(const std::vector<std::string>& labels, double size) {
  double w = 0;
  for (const auto& l : labels) w = std::max(w, estimateTextWidth_px(l, size));
  return w;
}

// The y ticks for a plot height: about one per 45 pixels; a fixed step
// (angles) down to one per 18.
Laid layY(const AxisPlan& plan, double height) {
  // A plot 360 pixels high allows 360 / 45 + 1 = 9 ticks, or 360 / 18 + 1 = 21 with a fixed step.
  // yAxisRoom and addCartesianPanel both come through here, so the same height gives the same
  // labels and the reserved room fits them.
  const double spacing = plan.step > 0 ? 18 : 45;
  return layTicks(plan, std::max(2, static_cast<int>(height / spacing) + 1));
}

}  // namespace

// A font of 12 gives 11, 13 and 15 for small text, axis titles and the title. Below a font of 8
// the small size stays at 7.
Theme themeFor(const ChartOptions& options) {
  Theme t;
  t.font_px = options.font_px;
  t.small_px = std::max(7.0, options.font_px - 1);
  t.axis_title_px = options.font_px + 1;
  t.title_px = options.font_px + 3;
  return t;
}

// Checks the options before any layout, then stores the title in the figure without drawing it;
// addHeading draws the visible one.
Figure startFigure(const ChartOptions& options, const std::string& title) {
  // The isfinite test comes with the range so that NaN and infinity are refused along with sizes
  // out of bounds.
  auto usable = [](double v, double lo, double hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
  };
  if (!usable(options.width_px, 200, kLargestCanvas_px))
    throw std::invalid_argument("width_px must be between 200 and 20000 pixels");
  if (!usable(options.height_px, 150, kLargestCanvas_px))
    throw std::invalid_argument("height_px must be between 150 and 20000 pixels");
  if (!usable(options.font_px, 6, 48))
    throw std::invalid_argument("font_px must be between 6 and 48 pixels");
  // Zero passes, as it switches the carrier mark off.
  if (!std::isfinite(options.carrier_Hz) || options.carrier_Hz < 0)
    throw std::invalid_argument("carrier_Hz must be a finite frequency, or 0 for none");
  Figure figure;
  figure.width_px = options.width_px;
  figure.height_px = options.height_px;
  figure.title = title;
  return figure;
}

// Stops at the first mismatch and names that sweep by its label. A sweep with no points at all
// passes, since both counts are zero.
void checkSweeps(const std::vector<Sweep>& sweeps) {
  for (const Sweep& s : sweeps) {
    if (s.f_Hz.size() != s.Z_ohm.size())
      throw std::invalid_argument("sweep \"" + s.label + "\" has " + std::to_string(s.f_Hz.size()) +
                                  " frequencies but " + std::to_string(s.Z_ohm.size()) +
                                  " impedances");
  }
}

// k counts sweeps within one kind, and the colours repeat after three: the fourth predicted curve
// looks like the first.
Color sweepColor(SweepKind kind, std::size_t k) {
  static constexpr std::array<Color, 3> predicted{Color{28, 90, 166}, Color{106, 61, 154},
                                                  Color{27, 120, 120}};
  static constexpr std::array<Color, 3> measured{Color{217, 72, 15}, Color{194, 24, 91},
                                                 Color{140, 100, 20}};
  return kind == SweepKind::Predicted ? predicted[k % predicted.size()]
                                      : measured[k % measured.size()];
}

// The width also sets the size of the sample dots in addCurve: 1.4 + 0.6 = 2.0 for a measured
// sweep.
Stroke sweepStroke(SweepKind kind, std::size_t k) {
  return kind == SweepKind::Predicted ? Stroke{sweepColor(kind, k), 2.0, Dash::Solid}
                                      : Stroke{sweepColor(kind, k), 1.4, Dash::Solid};
}

// Each kind has its own counter, so the list predicted, measured, predicted gets k = 0, 0, 1.
// Adding a measured sweep therefore leaves the colours of the predicted ones unchanged.
std::vector<Stroke> sweepStrokes(const std::vector<Sweep>& sweeps) {
  std::vector<Stroke> strokes;
  std::size_t predicted = 0, measured = 0;
  for (const Sweep& s : sweeps)
    strokes.push_back(
        sweepStroke(s.kind, s.kind == SweepKind::Predicted ? predicted++ : measured++));
  return strokes;
}

// Takes its strokes from sweepStrokes over the same list, so a curve matches its legend row as
// long as the caller draws with those strokes too.
std::vector<LegendEntry> sweepLegend(const std::vector<Sweep>& sweeps) {
  const std::vector<Stroke> strokes = sweepStrokes(sweeps);
  std::vector<LegendEntry> legend;
  for (std::size_t i = 0; i < sweeps.size(); ++i) {
    LegendEntry e;
    e.label = sweeps[i].label;
    e.line = strokes[i];
    if (sweeps[i].kind == SweepKind::Measured) {
      e.marker = MarkerShape::Circle;
      e.marker_fill = strokes[i].color;
    }
    legend.push_back(e);
  }
  return legend;
}

// Works downward from y = 8, moving on after each text by a multiple of its size. The returned y,
// with 4 pixels of air added, is where the next element can start.
double addHeading(Figure& figure, const Theme& theme, const std::string& title,
                  const std::vector<std::string>& lines) {
  double y = 8;
  if (!title.empty()) {
    Text t = label({14, y}, title, theme.title_px, theme.text, HAnchor::Start, VAnchor::Top);
    t.bold = true;
    figure.items.emplace_back(t);
    y += theme.title_px * 1.35;
  }
  // The notes take at most about a third of a small canvas; the plot needs
  // the rest, and all of a low one.
  const double lowest =
      figure.height_px < kLowCanvas_px ? 0 : std::max(figure.height_px * 0.3, 60.0);
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (y + theme.font_px * 1.4 > lowest) break;
    figure.items.emplace_back(
        label({14, y}, line, theme.font_px, theme.muted, HAnchor::Start, VAnchor::Top));
    y += theme.font_px * 1.4;
  }
  return y + 4;
}

namespace {

// The UTF-8 code points of a text, each as its own string.
std::vector<std::string> codePoints(const std::string& text) {
  // A code point runs from its first byte over the continuation bytes, those of the form 10xxxxxx.
  // Cutting only between code points keeps a character such as Ω, two bytes long, whole. n starts
  // at 1, so the loop moves on even over malformed text.
  std::vector<std::string> points;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    points.push_back(text.substr(i, n));
    i += n;
  }
  return points;
}

// One note broken into lines at spaces (or anywhere, for a word or a script
// without spaces that is wider than the line).
void wrapInto(std::vector<std::string>& lines, const std::string& note, double size, double width) {
  std::string line;
  std::size_t start = 0;
  // The last word sets end to the size of the note, so start becomes size + 1 and the loop ends
  // after it.
  while (start <= note.size()) {
    std::size_t end = note.find(' ', start);
    if (end == std::string::npos) end = note.size();
    std::string word = note.substr(start, end - start);
    const std::string joined = line.empty() ? word : line + " " + word;
    if (estimateTextWidth_px(joined, size) <= width) {
      line = joined;
    } else {
      // The word does not fit behind the current line, so that line is closed and the word begins
      // a new one. The loop below splits it only if it is wider than a whole line, and its
      // remainder stays open for the words that follow.
      if (!line.empty()) lines.push_back(line);
      line.clear();
      for (const std::string& c : codePoints(word)) {
        // A line takes at least one code point even when that alone is too wide, so no empty lines
        // are produced.
        if (!line.empty() && estimateTextWidth_px(line + c, size) > width) {
          lines.push_back(line);
          line.clear();
        }
        line += c;
      }
    }
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> wrapNotes(const Theme& theme, const std::vector<std::string>& notes,
                                   double width_px) {
  // The 28 pixels are two margins of 14, matching the x at which addHeading sets its lines: a
  // canvas of 720 leaves 692.
  const double width = std::max(40.0, width_px - 28);
  std::vector<std::string> lines;
  for (const std::string& note : notes) {
    if (note.empty()) continue;
    // A note joins the previous line only if it fits there whole; otherwise it starts a line of
    // its own. The last line of a wrapped note can take the next note as well.
    if (!lines.empty() && estimateTextWidth_px(lines.back() + "; " + note, theme.font_px) <= width)
      lines.back() += "; " + note;
    else
      wrapInto(lines, note, theme.font_px, width);
  }
  return lines;
}

// Each candidate is measured with the ellipsis included, so the shortened text fits as well. If
// not even one character fits, the ellipsis alone is returned, however narrow the width.
std::string fitText(const std::string& text, double size_px, double width_px) {
  if (estimateTextWidth_px(text, size_px) <= width_px) return text;
  std::string shortened;
  for (const std::string& c : codePoints(text)) {
    if (estimateTextWidth_px(shortened + c + "\u2026", size_px) > width_px) break;
    shortened += c;
  }
  return shortened + "\u2026";
}

std::string axisTitle(const std::string& title, const std::string& unit) {
  return unit.empty() ? title : title + " (" + unit + ")";
}

// The terms follow the drawing in addCartesianPanel: tick, gap, label, gap, title, margin. With
// fonts of 12 and 13 they add up to 45.8 pixels.
double xAxisRoom(const Theme& theme, const AxisPlan& x) {
  return x.labels ? kTick_px + 3 + theme.font_px * 1.1 + 6 + theme.axis_title_px * 1.2 + 4 : 10;
}

// The height decides how many ticks there are and so which label is widest. Pass the height of the
// plot area, not of the whole panel, or the result can differ from what addCartesianPanel
// computes.
double yAxisRoom(const Theme& theme, const AxisPlan& y, double height) {
  const Laid laid = layY(y, height);
  return kTick_px + 4 + widest(tickLabels(laid.ticks), theme.font_px) + 8 +
         theme.axis_title_px * 1.2;
}

// A series without any finite value is skipped. If the sweeps hold a single frequency, lo equals
// hi and layTicks opens the range around it.
AxisPlan frequencyAxis(const Wording& words, const std::vector<std::vector<double>>& f_Hz) {
  std::optional<std::pair<double, double>> range;
  for (const auto& f : f_Hz) {
    if (const auto r = finiteRange(f)) {
      range = range
                  ? std::pair{std::min(range->first, r->first), std::max(range->second, r->second)}
                  : *r;
    }
  }
  AxisPlan x;
  x.title = words.frequency;
  x.unit = "MHz";
  x.lo = range ? range->first / 1e6 : 10;
  x.hi = range ? range->second / 1e6 : 17;
  x.widen = false;
  return x;
}

// Works in a fixed order because each step needs the one before: the x labels' room gives the plot
// height, the height gives the y ticks, their labels give the side margins, and what remains is
// the width for the x ticks. Only then is anything drawn.
std::size_t addCartesianPanel(Figure& figure, const Theme& theme, Rect outer, const AxisPlan& xs,
                              const AxisPlan& ys, const AxisPlan* y2s, double minLeft) {
  const double top = 10;
  const double bottom = xAxisRoom(theme, xs);
  // The plot keeps at least 20 pixels in each direction, so in a very small outer rectangle it can
  // reach beyond it.
  const double height = std::max(20.0, outer.height - top - bottom);

  const Laid y = layY(ys, height);
  const std::vector<std::string> yLabels = tickLabels(y.ticks);
  const double left = std::max(minLeft, yAxisRoom(theme, ys, height));
  std::optional<Laid> y2;
  std::vector<std::string> y2Labels;
  double right = 18;
  if (y2s) {
    y2 = layY(*y2s, height);
    y2Labels = tickLabels(y2->ticks);
    right = kTick_px + 4 + widest(y2Labels, theme.font_px) + 8 + theme.axis_title_px * 1.2;
  }

  Panel panel;
  panel.area.x = crisp(outer.x + left);
  panel.area.y = crisp(outer.y + top);
  // A whole-number size added to a half-pixel corner puts the right and bottom edges on half
  // pixels too.
  panel.area.width = std::round(std::max(20.0, outer.width - left - right));
  panel.area.height = std::round(height);
  const Rect& a = panel.area;

  // Fewer x ticks until their labels stand apart by at least 14 pixels.
  Laid x;
  std::vector<std::string> xLabels;
  // A width of 600 starts with 600 / 55 + 1 = 11 ticks. The test comes after the layout, so x and
  // xLabels belong together on leaving the loop, and a count of 2 ends it even if the labels are
  // still too close.
  for (int count = std::max(2, static_cast<int>(a.width / 55) + 1);; --count) {
    x = layTicks(xs, count);
    xLabels = tickLabels(x.ticks);
    const double spacing = x.ticks.step / (x.hi - x.lo) * a.width;
    if (count <= 2 || spacing >= widest(xLabels, theme.font_px) + 14) break;
  }

  panel.x = {x.lo, x.hi, a.x, a.right(), xs.title, xs.unit};
  // Canvas y grows downward, so a normal axis maps its low value to the bottom edge and an
  // inverted one to the top.
  auto yAxis = [&](const Laid& l, const AxisPlan& s) {
    return s.inverted ? Axis{l.lo, l.hi, a.y, a.bottom(), s.title, s.unit}
                      : Axis{l.lo, l.hi, a.bottom(), a.y, s.title, s.unit};
  };
  panel.y = yAxis(y, ys);
  if (y2) panel.y2 = yAxis(*y2, *y2s);

  auto& items = figure.items;
  const Stroke gridStroke{theme.grid, 1};
  const Stroke tickStroke{theme.frame, 1};
  // Grid first, the frame over it.
  for (double v : x.ticks.values) {
    const double px = crisp(panel.x.toPixel(v));
    // Grid lines within a pixel of the frame are left out, since the frame is drawn there anyway.
    if (px > a.x + 1 && px < a.right() - 1)
      items.emplace_back(line({px, a.y}, {px, a.bottom()}, gridStroke));
  }
  for (double v : y.ticks.values) {
    const double py = crisp(panel.y.toPixel(v));
    if (py > a.y + 1 && py < a.bottom() - 1)
      items.emplace_back(line({a.x, py}, {a.right(), py}, gridStroke));
  }
  items.emplace_back(
      Path{{{a.x, a.y}, {a.right(), a.y}, {a.right(), a.bottom()}, {a.x, a.bottom()}},
           true,
           Stroke{theme.frame, 1},
           kNoColor});

  for (std::size_t i = 0; i < x.ticks.values.size(); ++i) {
    const double px = crisp(panel.x.toPixel(x.ticks.values[i]));
    items.emplace_back(line({px, a.bottom()}, {px, a.bottom() + kTick_px}, tickStroke));
    if (xs.labels)
      items.emplace_back(label({px, a.bottom() + kTick_px + 3}, xLabels[i], theme.font_px,
                               theme.text, HAnchor::Middle, VAnchor::Top));
  }
  // Draws the ticks and labels of either y axis; only the edge, the direction and the text anchor
  // change with the side.
  auto yTicks = [&](const Laid& l, const Axis& axis, const std::vector<std::string>& labels,
                    bool onRight) {
    const double edge = onRight ? a.right() : a.x;
    const double out = onRight ? kTick_px : -kTick_px;
    for (std::size_t i = 0; i < l.ticks.values.size(); ++i) {
      const double py = crisp(axis.toPixel(l.ticks.values[i]));
      items.emplace_back(line({edge, py}, {edge + out, py}, tickStroke));
      items.emplace_back(label({edge + out + (onRight ? 4 : -4), py}, labels[i], theme.font_px,
                               theme.text, onRight ? HAnchor::Start : HAnchor::End,
                               VAnchor::Middle));
    }
  };
  yTicks(y, panel.y, yLabels, false);
  if (y2) yTicks(*y2, *panel.y2, y2Labels, true);

  if (xs.labels) {
    items.emplace_back(
        label({a.x + a.width / 2, a.bottom() + kTick_px + 3 + theme.font_px * 1.1 + 6},
              fitText(axisTitle(xs.title, xs.unit), theme.axis_title_px, a.width),
              theme.axis_title_px, theme.text, HAnchor::Middle, VAnchor::Top));
  }
  auto yTitle = [&](const AxisPlan& s, bool onRight) {
    // A title longer than the plot is high is set smaller, then shortened.
    const std::string full = axisTitle(s.title, s.unit);
    const double size = estimateTextWidth_px(full, theme.axis_title_px) <= a.height
                            ? theme.axis_title_px
                            : theme.small_px;
    // The title is centred on the plot's height but sits 4 pixels inside the outer edge, so it
    // stays in place however wide the labels are.
    Text t = label({onRight ? outer.right() - 4 : outer.x + 4, a.y + a.height / 2},
                   fitText(full, size, a.height), size, theme.text, HAnchor::Middle, VAnchor::Top);
    t.rotation_deg = onRight ? 90 : -90;
    items.emplace_back(t);
  };
  yTitle(ys, false);
  if (y2s) yTitle(*y2s, true);

  figure.panels.push_back(std::move(panel));
  return figure.panels.size() - 1;
}

// k has to be an index returned by addCartesianPanel. The trace goes into the panel whole,
// including points that are clipped or not finite, so its indices still match the samples.
void addCurve(Figure& figure, std::size_t k, Trace trace, const Stroke& stroke, bool sampleDots) {
  Panel& panel = figure.panels[k];
  std::vector<Point> px;
  px.reserve(trace.data.size());
  for (const Point& d : trace.data) px.push_back(toPixel(panel, d, trace.side));
  for (auto& run : clipPolyline(px, panel.area))
    figure.items.emplace_back(Path{std::move(run), false, stroke, kNoColor});
  // Dots only where they stay apart: a dense sweep would turn into a thick line.
  if (sampleDots && px.size() <= kMostDots) {
    for (const Point& p : px)
      if (finite(p) && panel.area.contains(p))
        figure.items.emplace_back(Circle{p, stroke.width_px + 0.6, kNoStroke, stroke.color});
  }
  panel.traces.push_back(std::move(trace));
}

// y is computed by the caller and pairs with the sweep by index; pairing stops at the shorter of
// the two lists. The carrier's circle is added after the curve so that its white fill covers the
// line.
void addSweepCurve(Figure& figure, std::size_t k, const Sweep& sweep, const Stroke& stroke,
                   const std::vector<double>& y, double carrier_Hz) {
  Trace trace;
  trace.label = sweep.label;
  for (std::size_t i = 0; i < sweep.f_Hz.size() && i < y.size(); ++i)
    trace.data.push_back({sweep.f_Hz[i] / 1e6, y[i]});
  trace.f_Hz = sweep.f_Hz;
  trace.Z_ohm = sweep.Z_ohm;
  addCurve(figure, k, std::move(trace), stroke, sweep.kind == SweepKind::Measured);
  if (carrier_Hz > 0) {
    // valueAt finds nothing if the carrier lies outside the sweep, next to a non-finite value, or
    // if y and the frequencies differ in number; the circle is then left out.
    if (const auto v = valueAt(sweep.f_Hz, y, carrier_Hz)) {
      const Panel& panel = figure.panels[k];
      const Point p = toPixel(panel, {carrier_Hz / 1e6, *v});
      if (panel.area.contains(p))
        addMarker(figure.items, MarkerShape::Circle, p, 7, Stroke{stroke.color, 1.5},
                  Color{255, 255, 255});
    }
  }
}

// alongX means that from and to are x values, which gives a vertical band over the full height.
// They may come in either order. Clipping trims what lies outside: 12 to 14 on an axis from 13 to
// 17 fills 13 to 14.
void addBand(Figure& figure, std::size_t k, bool alongX, double from, double to, Color fill,
             YSide side) {
  const Panel& panel = figure.panels[k];
  const Rect& a = panel.area;
  std::vector<Point> corners;
  if (alongX) {
    const double x0 = panel.x.toPixel(from), x1 = panel.x.toPixel(to);
    corners = {{x0, a.y}, {x1, a.y}, {x1, a.bottom()}, {x0, a.bottom()}};
  } else {
    // A request for the right axis falls back to the left one when the panel has no second axis;
    // addRule does the same.
    const Axis& axis = side == YSide::Right && panel.y2 ? *panel.y2 : panel.y;
    const double y0 = axis.toPixel(from), y1 = axis.toPixel(to);
    corners = {{a.x, y0}, {a.right(), y0}, {a.right(), y1}, {a.x, y1}};
  }
  auto clipped = clipPolygon(corners, a);
  if (!clipped.empty()) figure.items.emplace_back(Path{std::move(clipped), true, kNoStroke, fill});
}

// alongX tells which axis the value belongs to, not the direction of the line: true draws a
// vertical line at that x.
void addRule(Figure& figure, std::size_t k, bool alongX, double value, const Stroke& stroke,
             YSide side) {
  const Panel& panel = figure.panels[k];
  const Rect& a = panel.area;
  std::vector<Point> points;
  if (alongX) {
    const double x = panel.x.toPixel(value);
    points = {{x, a.y}, {x, a.bottom()}};
  } else {
    const Axis& axis = side == YSide::Right && panel.y2 ? *panel.y2 : panel.y;
    const double y = axis.toPixel(value);
    points = {{a.x, y}, {a.right(), y}};
  }
  for (auto& run : clipPolyline(points, a))
    figure.items.emplace_back(Path{std::move(run), false, stroke, kNoColor});
}

Rect textBox(const Text& t) {
  const double width = estimateTextWidth_px(t.text, t.size_px, t.bold);
  const double x = t.h == HAnchor::Start ? t.at.x
                   : t.h == HAnchor::End ? t.at.x - width
                                         : t.at.x - width / 2;
  // From the baseline: ascent about 0.8 em above it, descent 0.2 em below.
  const double baseline = t.at.y + baselineShift_em(t.v) * t.size_px;
  // Ascent and descent together make the box one text size high: size 10 with its baseline at 100
  // spans 92 to 102.
  return {x, baseline - 0.8 * t.size_px, width, t.size_px};
}

// The box goes in before the text, otherwise it would cover it. The returned rectangle includes
// the padding of 2 pixels at the sides and 1 above and below, so use it rather than textBox to
// keep other things clear of the label.
Rect addLabel(std::vector<Item>& items, const Text& text) {
  const Rect box = textBox(text);
  const Rect r{box.x - 2, box.y - 1, box.width + 4, box.height + 2};
  items.emplace_back(
      Path{{{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}},
           true,
           kNoStroke,
           Color{255, 255, 255, 210}});
  items.emplace_back(text);
  return r;
}

// An empty result does not mean that no line was drawn: it also comes back when the line is there
// but labels is null.
std::optional<Rect> addCarrierLine(Figure& figure, const Theme& theme, std::size_t k,
                                   double carrier_Hz, std::vector<Item>* labels) {
  // Written as a negation so that NaN is turned away together with zero and negative values.
  if (!(carrier_Hz > 0)) return std::nullopt;
  const Panel& panel = figure.panels[k];
  const double f_MHz = carrier_Hz / 1e6;
  if (f_MHz < std::min(panel.x.min, panel.x.max) || f_MHz > std::max(panel.x.min, panel.x.max))
    return std::nullopt;
  addRule(figure, k, true, f_MHz, Stroke{theme.carrier, 1.2, Dash::DashDot});
  if (!labels) return std::nullopt;
  const Rect& a = panel.area;
  const double x = panel.x.toPixel(f_MHz);
  const std::string text = formatValue(f_MHz, 4) + " MHz";
  const double width = estimateTextWidth_px(text, theme.small_px);
  // Right of the line, or left of it when the area ends too soon.
  const bool right = x + 4 + width <= a.right() - 2;
  return addLabel(*labels,
                  label({right ? x + 4 : x - 4, a.y + 4}, text, theme.small_px, theme.carrier,
                        right ? HAnchor::Start : HAnchor::End, VAnchor::Top));
}

// One legend row's sample and text, the sample's left end at `at`, centred on its y.
void drawEntry(std::vector<Item>& items, const Theme& theme, const LegendEntry& e, Point at) {
  // The sample is 24 pixels wide with a gap of 6 before the text; legendBox and addLegendRow count
  // on the same numbers. The region goes in first, then the line, then the marker, so one row can
  // show all three.
  const double sx = at.x, cy = at.y;
  if (visible(e.swatch) || visible(e.swatch_edge))
    items.emplace_back(
        Path{{{sx + 2, cy - 5}, {sx + 22, cy - 5}, {sx + 22, cy + 5}, {sx + 2, cy + 5}},
             true,
             e.swatch_edge,
             e.swatch});
  if (visible(e.line)) items.emplace_back(line({sx, cy}, {sx + 24, cy}, e.line));
  if (e.marker) addMarker(items, *e.marker, {sx + 12, cy}, 8, e.marker_stroke, e.marker_fill);
  items.emplace_back(label({sx + 24 + 6, cy}, e.label, theme.font_px, theme.text, HAnchor::Start,
                           VAnchor::Middle));
}

// Only the size carries meaning, as x and y stay 0. Three entries at a font of 12 give a height of
// 6 + 3 * 18 + 2 = 62.
Rect legendBox(const Theme& theme, const std::vector<LegendEntry>& entries) {
  double w = 0;
  for (const auto& e : entries) w = std::max(w, estimateTextWidth_px(e.label, theme.font_px));
  const double rowHeight = theme.font_px * 1.5;
  return {0, 0, 8 + 24 + 6 + w + 8, 6 + rowHeight * static_cast<double>(entries.size()) + 2};
}

void drawLegend(Figure& figure, const Theme& theme, Point at,
                const std::vector<LegendEntry>& entries) {
  if (entries.empty()) return;
  const Rect box = legendBox(theme, entries);
  const double x = crisp(at.x), y = crisp(at.y);
  auto& items = figure.items;
  items.emplace_back(
      Path{{{x, y}, {x + box.width, y}, {x + box.width, y + box.height}, {x, y + box.height}},
           true,
           Stroke{Color{190, 190, 190}, 1},
           Color{255, 255, 255, 230}});
  const double rowHeight = theme.font_px * 1.5;
  for (std::size_t i = 0; i < entries.size(); ++i)
    drawEntry(items, theme, entries[i],
              {x + 8, y + 6 + rowHeight * (static_cast<double>(i) + 0.5)});
}

// Fills rows from the left and returns the height used plus 4 pixels, so two rows at a font of 12
// take 40. It returns 0 when nothing is drawn, and the caller can add the result to its y without
// a special case.
double addLegendRow(Figure& figure, const Theme& theme, Point at, double width,
                    const std::vector<LegendEntry>& entries) {
  if (entries.empty() || figure.height_px < kLowCanvas_px) return 0;
  const double rowHeight = theme.font_px * 1.5;
  double x = at.x, y = at.y;
  for (const LegendEntry& e : entries) {
    const double w = 24 + 6 + estimateTextWidth_px(e.label, theme.font_px);
    // Only an entry that is not the first in its row moves down. One wider than the whole width is
    // drawn where it stands instead of leaving an empty row.
    if (x > at.x && x + w > at.x + width) {
      x = at.x;
      y += rowHeight;
    }
    drawEntry(figure.items, theme, e, {x, y + rowHeight / 2});
    x += w + 18;
  }
  return y + rowHeight - at.y + 4;
}

void addPanelMessage(Figure& figure, const Theme& theme, std::size_t k,
                     const std::string& message) {
  const Rect& a = figure.panels[k].area;
  figure.items.emplace_back(label({a.x + a.width / 2, a.y + a.height / 2}, message,
                                  theme.axis_title_px, theme.muted, HAnchor::Middle,
                                  VAnchor::Middle));
}

// Expects x in ascending order and uses the first interval that contains x0. With x = 13, 14 and y
// = 20, 30, a value of 13.56 gives 25.6.
std::optional<double> valueAt(const std::vector<double>& x, const std::vector<double>& y,
                              double x0) {
  if (x.size() != y.size() || x.empty() || !std::isfinite(x0)) return std::nullopt;
  for (std::size_t i = 0; i + 1 < x.size(); ++i) {
    if (x[i] <= x0 && x0 <= x[i + 1]) {
      // Both ends have to be finite; the gap is not bridged from samples further away.
      if (!std::isfinite(y[i]) || !std::isfinite(y[i + 1])) return std::nullopt;
      const double span = x[i + 1] - x[i];
      // Two equal x values have no span, so the first one's y is taken instead of dividing by
      // zero.
      const double t = span > 0 ? (x0 - x[i]) / span : 0;
      return y[i] + (y[i + 1] - y[i]) * t;
    }
  }
  // A single sample forms no interval and answers only for exactly its own x.
  if (x.size() == 1 && x[0] == x0 && std::isfinite(y[0])) return y[0];
  return std::nullopt;
}

// Interpolates resistance and reactance separately, not magnitude and phase. Halfway between
// 40+10j and 60-10j this gives 50+0j, so |Z| is 50, while the mean of the two magnitudes would be
// about 51.
std::optional<std::complex<double>> impedanceAt(const Sweep& sweep, double f_Hz) {
  std::vector<double> re, im;
  for (const auto& z : sweep.Z_ohm) {
    re.push_back(z.real());
    im.push_back(z.imag());
  }
  const auto r = valueAt(sweep.f_Hz, re, f_Hz);
  const auto x = valueAt(sweep.f_Hz, im, f_Hz);
  if (!r || !x) return std::nullopt;
  return std::complex<double>(*r, *x);
}

// A single finite value gives a range with equal ends, so callers have to expect zero width.
std::optional<std::pair<double, double>> finiteRange(const std::vector<double>& values) {
  std::optional<std::pair<double, double>> range;
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    if (!range)
      range = {v, v};
    else
      range = {std::min(range->first, v), std::max(range->second, v)};
  }
  return range;
}

}  // namespace antenna::plot
