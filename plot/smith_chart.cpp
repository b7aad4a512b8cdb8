#include "plot/smith_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "plot/chart_parts.h"
#include "plot/clip.h"
#include "plot/format.h"
#include "plot/histogram.h"
#include "plot/marker.h"
#include "plot/smith_geometry.h"
#include "plot/text_metrics.h"
#include "plot/ticks.h"

namespace antenna::plot {

namespace {

constexpr double kResistances[] = {0.2, 0.5, 1, 2, 5};
constexpr double kReactances[] = {0.2, 0.5, 1, 2, 5};
// At most this many spread points are drawn; more only darken the cloud.
constexpr std::size_t kMaxCloudPoints = 3000;
// The magnified view is left out when it would be smaller than this.
constexpr double kSmallestZoom_px = 120;

const Color kGrid{205, 205, 205};
const Color kGridStrong{165, 165, 165};
const Color kRim{77, 77, 77};
const Color kWindowFill{47, 158, 68, 50};
const Color kWindowEdge{43, 138, 62};
const Color kCloud{112, 72, 232, 110};
const Color kCloudLegend{112, 72, 232, 200};
const Color kMatch{20, 20, 20};
const Color kMarkEdge{30, 30, 30};

Text smallText(Point at, std::string s, double size, Color c, HAnchor h, VAnchor v) {
  Text t;
  t.at = at;
  t.text = std::move(s);
  t.size_px = size;
  t.color = c;
  t.h = h;
  t.v = v;
  return t;
}

// Text beside a point, anchored so that it grows away from it in the
// direction `angle` (radians, counter-clockwise from +x).
Text outward(Point at, double angle, double gap, std::string s, double size, Color c) {
  const double dx = std::cos(angle), dy = -std::sin(angle);
  const HAnchor h = dx > 0.35 ? HAnchor::Start : dx < -0.35 ? HAnchor::End : HAnchor::Middle;
  const VAnchor v = dy < -0.35 ? VAnchor::Baseline : dy > 0.35 ? VAnchor::Top : VAnchor::Middle;
  return smallText({at.x + gap * dx, at.y + gap * dy}, std::move(s), size, c, h, v);
}

bool overlaps(const Rect& p, const Rect& q) {
  return p.x < q.right() && q.x < p.right() && p.y < q.bottom() && q.y < p.bottom();
}

bool finite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Where the Gamma plane lies on the canvas: centre and the unit circle's radius.
struct Plane {
  double cx = 0;
  double cy = 0;
  double R = 1;
  Point px(std::complex<double> g) const { return {cx + R * g.real(), cy - R * g.imag()}; }
};

Panel smithPanel(const Plane& plane, const Rect& area, double Zref_ohm) {
  Panel panel;
  panel.kind = PanelKind::Smith;
  panel.Zref_ohm = Zref_ohm;
  panel.area = area;
  panel.x = {-1, 1, plane.cx - plane.R, plane.cx + plane.R, "Re \u0393", ""};
  panel.y = {-1, 1, plane.cy + plane.R, plane.cy - plane.R, "Im \u0393", ""};
  return panel;
}

std::string reactanceLabel(double x) {
  return (x > 0 ? "+j" : "\u2212j") + formatValue(std::abs(x), 3);
}

// The whole chart's grid: real axis, r-circles, x-arcs, the rim over them,
// resistances above the real axis left of their crossing, reactances outside the rim.
std::vector<Rect> drawFullGrid(std::vector<Item>& items, const Plane& plane, const Theme& theme) {
  const double cx = plane.cx, cy = plane.cy, R = plane.R;
  items.emplace_back(
      Path{{plane.px(-1.0), plane.px(1.0)}, false, Stroke{kGridStrong, 1}, kNoColor});
  for (double r : kResistances) {
    const GammaCircle c = resistanceCircle(r);
    items.emplace_back(Circle{plane.px(c.centre), R * c.radius,
                              Stroke{r == 1 ? kGridStrong : kGrid, 1}, kNoColor});
  }
  const int segments = std::max(24, static_cast<int>(R / 2));
  for (double x : kReactances) {
    for (double sign : {1.0, -1.0}) {
      std::vector<Point> arc;
      for (auto g : reactanceArc(sign * x, segments)) arc.push_back(plane.px(g));
      items.emplace_back(
          Path{std::move(arc), false, Stroke{x == 1 ? kGridStrong : kGrid, 1}, kNoColor});
    }
  }
  items.emplace_back(Circle{{cx, cy}, R, Stroke{kRim, 1.5}, kNoColor});

  const double size = theme.small_px - 1;
  const std::size_t firstLabel = items.size();
  items.emplace_back(
      smallText({cx - R - 4, cy}, "0", size, theme.muted, HAnchor::End, VAnchor::Middle));
  // Resistances left out where the circles crowd together on a small chart.
  double previousRight = cx - R;
  for (double r : kResistances) {
    const Text t = smallText({plane.px((r - 1) / (r + 1)).x - 2, cy - 3}, formatValue(r, 3), size,
                             theme.muted, HAnchor::End, VAnchor::Baseline);
    const Rect box = textBox(t);
    if (box.x < previousRight + 2) continue;
    previousRight = box.right();
    items.emplace_back(t);
  }
  items.emplace_back(
      smallText({cx + R + 4, cy}, "\u221e", size, theme.muted, HAnchor::Start, VAnchor::Middle));
  for (double x : kReactances) {
    for (double sign : {1.0, -1.0}) {
      const auto rim = reactanceRimPoint(sign * x);
      items.emplace_back(
          outward(plane.px(rim), std::arg(rim), 4, reactanceLabel(sign * x), size, theme.muted));
    }
  }
  std::vector<Rect> boxes;
  for (std::size_t k = firstLabel; k < items.size(); ++k)
    if (const auto* t = std::get_if<Text>(&items[k])) boxes.push_back(textBox(*t));
  return boxes;
}

// The magnified view's grid: finer r-circles and x-arcs at 1-2-5 steps of
// the values the view spans, clipped to its square and labelled where they
// cross the real axis (r) or leave the square (x).
void drawZoomGrid(std::vector<Item>& items, std::vector<Item>& labels, const Plane& plane,
                  const Rect& area, double extent, const Theme& theme) {
  const double size = theme.small_px - 1;
  // A label that would touch one already placed is left out.
  std::vector<Rect> taken;
  auto place = [&](const Text& t) {
    const Rect r = textBox(t);
    if (r.x < area.x || r.right() > area.right() || r.y < area.y || r.bottom() > area.bottom())
      return;
    if (std::any_of(taken.begin(), taken.end(), [&](const Rect& o) { return overlaps(r, o); }))
      return;
    taken.push_back(addLabel(labels, t));
  };
  const double rLow = (1 - extent) / (1 + extent), rHigh = (1 + extent) / (1 - extent);
  const double xHigh = 2 * extent / (1 - extent * extent);
  items.emplace_back(Path{{{area.x, area.y},
                           {area.right(), area.y},
                           {area.right(), area.bottom()},
                           {area.x, area.bottom()}},
                          true,
                          kNoStroke,
                          Color{255, 255, 255}});
  for (auto& run : clipPolyline({plane.px(-1.0), plane.px(1.0)}, area))
    items.emplace_back(Path{std::move(run), false, Stroke{kGridStrong, 1}, kNoColor});
  for (double r : niceTicks(rLow, rHigh, 8).values) {
    if (!(r > 0)) continue;
    const GammaCircle c = resistanceCircle(r);
    std::vector<Point> circle;
    for (int i = 0; i <= 720; ++i)
      circle.push_back(plane.px(c.centre + std::polar(c.radius, i * std::numbers::pi / 360)));
    for (auto& run : clipPolyline(circle, area))
      items.emplace_back(
          Path{std::move(run), false, Stroke{r == 1 ? kGridStrong : kGrid, 1}, kNoColor});
    const Point cross = plane.px((r - 1) / (r + 1));
    if (cross.x > area.x + 14 && cross.x < area.right() - 2)
      place(smallText({cross.x - 2, plane.cy - 3}, formatValue(r, 3), size, theme.muted,
                      HAnchor::End, VAnchor::Baseline));
  }
  for (double x : niceTicks(-xHigh, xHigh, 9).values) {
    if (x == 0) continue;
    std::vector<Point> arc;
    for (auto g : reactanceArc(x, 1440)) arc.push_back(plane.px(g));
    const auto runs = clipPolyline(arc, area);
    for (const auto& run : runs) items.emplace_back(Path{run, false, Stroke{kGrid, 1}, kNoColor});
    if (runs.empty()) continue;
    // The arc runs from Gamma = 1 towards the rim; label it where it leaves
    // the square on that side.
    const Point end = runs.back().back();
    Text t =
        smallText(end, reactanceLabel(x), size, theme.muted, HAnchor::Start, VAnchor::Baseline);
    if (end.x <= area.x + 1) {
      t.at = {area.x + 3, end.y + (x > 0 ? -2 : 2)};
      t.v = x > 0 ? VAnchor::Baseline : VAnchor::Top;
    } else {
      t.h = HAnchor::Middle;
      t.at = {std::clamp(end.x, area.x + 20, area.right() - 20), end.y + (x > 0 ? 3 : -3)};
      t.v = x > 0 ? VAnchor::Top : VAnchor::Baseline;
    }
    place(t);
  }
}

// The data of the chart in one plane (the whole chart or the magnified one):
// the window, the cloud, the sweeps with their carrier marks, the match.
void drawData(Figure& figure, Panel& panel, const Plane& plane, const SmithData& data,
              const std::vector<Stroke>& strokes, double carrier_Hz, const std::string& spreadLabel,
              std::vector<Item>& marks) {
  auto& items = figure.items;
  if (data.window) {
    const TuningWindow& tw = *data.window;
    std::vector<Point> outline;
    for (auto g : tuningWindowOutline(tw.Z_ohm, tw.magnitude_frac, tw.phase_deg, data.Zref_ohm, 24))
      outline.push_back(plane.px(g));
    auto clipped = clipPolygon(outline, panel.area);
    if (!clipped.empty())
      items.emplace_back(Path{std::move(clipped), true, Stroke{kWindowEdge, 1.3}, kWindowFill});
  }
  if (!data.spread_Z_ohm.empty()) {
    // Thinned evenly when larger than the eye can use.
    const std::size_t every = (data.spread_Z_ohm.size() + kMaxCloudPoints - 1) / kMaxCloudPoints;
    Trace cloud;
    cloud.label = spreadLabel;
    for (std::size_t i = 0; i < data.spread_Z_ohm.size(); i += every) {
      const auto g = gammaFromImpedance(data.spread_Z_ohm[i], data.Zref_ohm);
      const Point p = plane.px(g);
      if (!finite(p) || !panel.area.contains(p)) continue;
      items.emplace_back(Circle{p, 1.7, kNoStroke, kCloud});
      cloud.data.push_back({g.real(), g.imag()});
      cloud.Z_ohm.push_back(data.spread_Z_ohm[i]);
    }
    panel.traces.push_back(std::move(cloud));
  }
  for (std::size_t i = 0; i < data.sweeps.size(); ++i) {
    const Sweep& s = data.sweeps[i];
    Trace trace;
    trace.label = s.label;
    std::vector<Point> pixels;
    for (const auto& z : s.Z_ohm) {
      const auto g = gammaFromImpedance(z, data.Zref_ohm);
      trace.data.push_back({g.real(), g.imag()});
      pixels.push_back(plane.px(g));
    }
    trace.f_Hz = s.f_Hz;
    trace.Z_ohm = s.Z_ohm;
    for (auto& run : clipPolyline(pixels, panel.area))
      items.emplace_back(Path{std::move(run), false, strokes[i], kNoColor});
    if (s.kind == SweepKind::Measured && pixels.size() <= 150)
      for (const Point& p : pixels)
        if (finite(p) && panel.area.contains(p))
          items.emplace_back(Circle{p, 2.0, kNoStroke, strokes[i].color});
    if (carrier_Hz > 0) {
      if (const auto Z = impedanceAt(s, carrier_Hz)) {
        const Point p = plane.px(gammaFromImpedance(*Z, data.Zref_ohm));
        if (panel.area.contains(p))
          addMarker(marks, MarkerShape::Diamond, p, 9, Stroke{kMarkEdge, 1}, strokes[i].color);
      }
    }
    panel.traces.push_back(std::move(trace));
  }
  if (data.show_match)
    addMarker(marks, MarkerShape::Plus, plane.px(0.0), 10, Stroke{kMatch, 1.5}, kNoColor);
}

// The first sweep's two ends labelled with their frequencies, so the
// direction of travel can be read. A label sits outside the curve's end, away
// from the centre, moved up or down as little as it can to stay clear of the
// grid's labels and of the other end's (both ends often lie close together
// near the rim) and inside `bounds`; failing that, on the centre's side.
void labelEnds(const Sweep& s, const Stroke& stroke, const Plane& plane, const Rect& area,
               const Rect& bounds, const Theme& theme, double Zref_ohm, std::vector<Rect> taken,
               std::vector<Item>& marks, std::vector<Item>& labels) {
  std::vector<std::size_t> visible;
  for (std::size_t k = 0; k < s.Z_ohm.size(); ++k) {
    const Point p = plane.px(gammaFromImpedance(s.Z_ohm[k], Zref_ohm));
    if (finite(p) && area.contains(p) && std::isfinite(s.f_Hz[k])) visible.push_back(k);
  }
  if (visible.size() < 2) return;
  for (std::size_t k : {visible.front(), visible.back()}) {
    const Point p = plane.px(gammaFromImpedance(s.Z_ohm[k], Zref_ohm));
    const double angle = std::atan2(plane.cy - p.y, p.x - plane.cx);
    addMarker(marks, MarkerShape::Circle, p, 5, stroke, Color{255, 255, 255});
    const std::string text = formatValue(s.f_Hz[k] / 1e6, 4) + " MHz";
    const double step = theme.small_px * 1.05;
    std::optional<Text> chosen;
    for (double direction : {angle, angle + std::numbers::pi}) {
      const Text t = outward(p, direction, 7, text, theme.small_px, stroke.color);
      for (double shift : {0.0, 1.0, -1.0, 2.0, -2.0, 3.0, -3.0}) {
        Text moved = t;
        moved.at.y += shift * step;
        const Rect r = textBox(moved);
        const bool clear =
            r.x >= bounds.x && r.right() <= bounds.right() && r.y >= bounds.y &&
            r.bottom() <= bounds.bottom() &&
            std::none_of(taken.begin(), taken.end(), [&](const Rect& o) { return overlaps(r, o); });
        if (clear) {
          chosen = moved;
          break;
        }
      }
      if (chosen) break;
    }
    // Nowhere clear: the label is left out rather than written over another.
    if (chosen) taken.push_back(addLabel(labels, *chosen));
  }
}

// How far from the centre the magnified view reaches: past the window, the
// carrier points and all but the outermost 2 % of the spread, at a round value.
double zoomExtent(const SmithData& data, double carrier_Hz) {
  std::vector<double> radii;
  double reach = 0;
  if (data.window) {
    const TuningWindow& tw = *data.window;
    for (auto g : tuningWindowOutline(tw.Z_ohm, tw.magnitude_frac, tw.phase_deg, data.Zref_ohm, 8))
      if (std::isfinite(std::abs(g))) reach = std::max(reach, std::abs(g));
  }
  for (const auto& z : data.spread_Z_ohm)
    radii.push_back(std::abs(gammaFromImpedance(z, data.Zref_ohm)));
  if (!radii.empty()) {
    const double p98 = percentile(radii, 98);
    if (std::isfinite(p98)) reach = std::max(reach, p98);
  }
  for (const Sweep& s : data.sweeps)
    if (const auto z = impedanceAt(s, carrier_Hz))
      if (const double g = std::abs(gammaFromImpedance(*z, data.Zref_ohm)); g < 0.6)
        reach = std::max(reach, g);
  for (double e : {0.02, 0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.6})
    if (reach * 1.2 <= e) return e;
  return 0.6;
}

}  // namespace

Figure smithChart(const SmithData& data, const ChartOptions& options) {
  if (!std::isfinite(data.Zref_ohm) || !(data.Zref_ohm > 0))
    throw std::invalid_argument("Zref_ohm must be a positive finite resistance");
  checkSweeps(data.sweeps);
  const Wording& w = options.words;
  const std::string title = options.title.empty() ? w.smith_title : options.title;
  Figure figure = startFigure(options, title);
  const Theme theme = themeFor(options);
  const double W = options.width_px, H = options.height_px;
  const std::string zref = formatValue(data.Zref_ohm, 4) + " \u03a9";
  const double carrier = options.carrier_Hz;
  const std::string carrierText = formatValue(carrier / 1e6, 4) + " MHz";
  const std::vector<Stroke> strokes = sweepStrokes(data.sweeps);

  std::vector<LegendEntry> legend = sweepLegend(data.sweeps);
  const bool markCarrier = carrier > 0 && !data.sweeps.empty();
  if (markCarrier) {
    LegendEntry e;
    e.label = carrierText;
    e.marker = MarkerShape::Diamond;
    e.marker_stroke = Stroke{kMarkEdge, 1};
    e.marker_fill = Color{200, 200, 200};
    legend.push_back(e);
  }
  if (data.window) {
    const TuningWindow& tw = *data.window;
    LegendEntry e;
    e.label = w.tuning_window + " (|Z| \u00b1 " + formatValue(tw.magnitude_frac * 100, 3) +
              " %, \u00b1 " + formatValue(tw.phase_deg, 3) + "\u00b0)";
    e.swatch = kWindowFill;
    e.swatch_edge = Stroke{kWindowEdge, 1.3};
    legend.push_back(e);
  }
  if (!data.spread_Z_ohm.empty()) {
    LegendEntry e;
    e.label = w.spread + " (" + std::to_string(data.spread_Z_ohm.size()) + " " + w.trials + ")";
    e.marker = MarkerShape::Circle;
    e.marker_fill = kCloudLegend;
    legend.push_back(e);
  }
  if (data.show_match) {
    LegendEntry e;
    e.label = w.match + " (" + zref + ")";
    e.marker = MarkerShape::Plus;
    e.marker_stroke = Stroke{kMatch, 1.5};
    legend.push_back(e);
  }

  // The values at the carrier go into the note under the title.
  std::vector<std::string> notes{options.subtitle, "Z " + w.normalised_to + " " + zref};
  if (carrier > 0) {
    for (const Sweep& s : data.sweeps) {
      const auto Z = impedanceAt(s, carrier);
      if (!Z) continue;
      const double g = std::abs(gammaFromImpedance(*Z, data.Zref_ohm));
      notes.push_back(s.label + " " + formatImpedance(*Z) + ", |\u0393| " + formatTick(g, 3) +
                      (g > 0 ? ", RL " + formatTick(-20 * std::log10(g), 1) + " dB" : "") + " " +
                      w.at + " " + carrierText);
    }
  }
  const double top = addHeading(figure, theme, title, wrapNotes(theme, notes, W));

  // The chart on the left with the legend and the magnified view in a column
  // beside it, or the legend under the chart on a tall canvas: whichever
  // leaves the larger chart.
  if (H < kLowCanvas_px) legend.clear();
  const Rect legendSize = legendBox(theme, legend);
  const double column = std::max(legendSize.width, 180.0);
  // Room outside the rim for the reactance labels.
  const double room_x = estimateTextWidth_px("\u2212j0.2", theme.small_px) + 10;
  const double room_y = theme.small_px * 1.3 + 8;
  const double availableHeight = H - top - 8;
  const double besideR =
      std::min((W - column - 24 - 2 * room_x) / 2, (availableHeight - 2 * room_y) / 2);
  const double belowR = std::min((W - 16 - 2 * room_x) / 2,
                                 (availableHeight - legendSize.height - 8 - 2 * room_y) / 2);
  const bool besides = !legend.empty() && besideR >= belowR;
  const double R = std::max(10.0, besides ? besideR : belowR);
  const Plane main = besides ? Plane{8 + room_x + R, top + availableHeight / 2, R}
                             : Plane{W / 2, top + room_y + R, R};
  const double clip = R * 1.08;
  figure.panels.push_back(
      smithPanel(main, {main.cx - clip, main.cy - clip, 2 * clip, 2 * clip}, data.Zref_ohm));

  std::vector<Item> marks, labels;
  const std::vector<Rect> gridLabels = drawFullGrid(figure.items, main, theme);
  drawData(figure, figure.panels[0], main, data, strokes, markCarrier ? carrier : 0, w.spread,
           marks);
  if (!data.sweeps.empty())
    labelEnds(data.sweeps[0], strokes[0], main, figure.panels[0].area,
              besides ? Rect{0, top, main.cx + R + room_x + 10, H - top}
                      : Rect{0, top, W, main.cy + R + room_y - top},
              theme, data.Zref_ohm, gridLabels, marks, labels);
  figure.items.insert(figure.items.end(), marks.begin(), marks.end());
  figure.items.insert(figure.items.end(), labels.begin(), labels.end());

  if (!besides) {
    if (!legend.empty())
      drawLegend(figure, theme, {(W - legendSize.width) / 2, main.cy + R + room_y + 4}, legend);
    return figure;
  }
  const double columnX = main.cx + R + room_x + 12;
  drawLegend(figure, theme, {columnX, top + 2}, legend);

  // The magnified centre under the legend, as wide as the column allows.
  const double zoomTop = top + 2 + legendSize.height + theme.small_px * 1.6 + 6;
  const double side = std::floor(std::min(W - columnX - 10, H - zoomTop - 10));
  if (!data.zoom || (!data.window && data.spread_Z_ohm.empty()) || side < kSmallestZoom_px)
    return figure;
  const double extent = zoomExtent(data, markCarrier ? carrier : 0);
  const Rect area{std::floor(columnX) + 0.5, std::floor(zoomTop) + 0.5, side, side};
  const Plane zoom{area.x + side / 2, area.y + side / 2, side / 2 / extent};
  figure.items.emplace_back(smallText(
      {area.x, area.y - 5}, w.around_match + " (|\u0393| \u2264 " + formatValue(extent, 3) + ")",
      theme.small_px, theme.muted, HAnchor::Start, VAnchor::Baseline));
  figure.panels.push_back(smithPanel(zoom, area, data.Zref_ohm));
  std::vector<Item> zoomMarks, zoomLabels;
  drawZoomGrid(figure.items, zoomLabels, zoom, area, extent, theme);
  drawData(figure, figure.panels[1], zoom, data, strokes, markCarrier ? carrier : 0, w.spread,
           zoomMarks);
  figure.items.insert(figure.items.end(), zoomMarks.begin(), zoomMarks.end());
  figure.items.insert(figure.items.end(), zoomLabels.begin(), zoomLabels.end());
  figure.items.emplace_back(Path{{{area.x, area.y},
                                  {area.right(), area.y},
                                  {area.right(), area.bottom()},
                                  {area.x, area.bottom()}},
                                 true,
                                 Stroke{kRim, 1},
                                 kNoColor});
  return figure;
}

}  // namespace antenna::plot
