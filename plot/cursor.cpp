/*
 * Finds what lies under a pointer and puts it into words. readCursor picks the panel, converts the
 * pixel to data values and asks nearestPoint for a curve within reach, which runs nearestOnTrace
 * over each trace. Distances are measured in canvas pixels, and the winning position is then
 * carried back to data units, frequency and impedance. describe must get the same figure with its
 * traces unchanged, because a Readout refers to panels and traces by index.
 */
#include "plot/cursor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plot/format.h"
#include "plot/smith_geometry.h"
#include "plot/ticks.h"

namespace antenna::plot {

namespace {

bool finite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

std::optional<TraceHit> nearestOnTrace(const Panel& panel, std::size_t trace, Point px) {
  if (trace >= panel.traces.size() || !finite(px)) return std::nullopt;
  const Trace& tr = panel.traces[trace];
  std::optional<TraceHit> best;
  auto consider = [&](std::size_t i, double t, Point onCanvas) {
    const double d = distance(onCanvas, px);
    if (!best || d < best->distance_px) {
      best = TraceHit{trace, i, t, {}, onCanvas, d, std::nullopt, std::nullopt};
    }
  };
  std::optional<Point> previous;
  for (std::size_t i = 0; i < tr.data.size(); ++i) {
    const Point p = toPixel(panel, tr.data[i], tr.side);
    if (!finite(p)) {
      previous.reset();
      continue;
    }
    // The first point after a gap is tried on its own, so a lone finite sample can still be hit.
    if (!previous) {
      consider(i, 0, p);
    } else {
      // Project onto the segment from the previous point.
      const Point a = *previous;
      const double dx = p.x - a.x, dy = p.y - a.y;
      const double length2 = dx * dx + dy * dy;
      // t is the foot of the perpendicular as a fraction of the segment: from (0, 0) to (10, 0)
      // with the pointer at (4, 3) it is 40 / 100 = 0.4, at distance 3. Two samples on the same
      // pixel have no length to divide by, so t is 0.
      double t = length2 > 0 ? ((px.x - a.x) * dx + (px.y - a.y) * dy) / length2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      consider(i - 1, t, {a.x + t * dx, a.y + t * dy});
    }
    previous = p;
  }
  if (!best) return best;
  // Values between the two samples, linear in t as the axes are.
  const std::size_t i = best->index;
  // At t = 0 the next sample is not touched: after a lone point it may be NaN, and NaN times 0 is
  // still NaN.
  const std::size_t j = best->t > 0 && i + 1 < tr.data.size() ? i + 1 : i;
  const double t = j == i ? 0 : best->t;
  auto lerp = [t](auto a, auto b) { return a + (b - a) * t; };
  best->t = t;
  best->data = {lerp(tr.data[i].x, tr.data[j].x), lerp(tr.data[i].y, tr.data[j].y)};
  // Frequency and impedance are filled in only when there is one entry per point; otherwise they
  // stay empty and describe falls back to the axis values.
  if (tr.f_Hz.size() == tr.data.size()) best->f_Hz = lerp(tr.f_Hz[i], tr.f_Hz[j]);
  if (tr.Z_ohm.size() == tr.data.size()) best->Z_ohm = lerp(tr.Z_ohm[i], tr.Z_ohm[j]);
  return best;
}

std::optional<TraceHit> nearestPoint(const Panel& panel, Point px, double maxDistance_px) {
  std::optional<TraceHit> best;
  for (std::size_t k = 0; k < panel.traces.size(); ++k) {
    auto hit = nearestOnTrace(panel, k, px);
    // The limit is inclusive, and at equal distances the earlier trace wins.
    if (hit && hit->distance_px <= maxDistance_px &&
        (!best || hit->distance_px < best->distance_px))
      best = hit;
  }
  return best;
}

std::optional<Readout> readCursor(const Figure& figure, Point px, double snap_px) {
  for (std::size_t k = 0; k < figure.panels.size(); ++k) {
    const Panel& panel = figure.panels[k];
    // Where plot areas overlap, the panel listed first is read.
    if (!panel.area.contains(px)) continue;
    Readout r;
    r.panel = k;
    r.data = toData(panel, px);
    if (panel.y2) r.y2 = panel.y2->toValue(px.y);
    if (panel.kind == PanelKind::Smith) {
      const auto Z = impedanceFromGamma({r.data.x, r.data.y}, panel.Zref_ohm);
      // At Gamma = 1, an open circuit, the impedance has no finite value, so Z_ohm stays empty for
      // such results.
      if (std::isfinite(Z.real()) && std::isfinite(Z.imag())) r.Z_ohm = Z;
    }
    r.hit = nearestPoint(panel, px, snap_px);
    return r;
  }
  return std::nullopt;
}

namespace {

std::string withUnit(const std::string& value, const std::string& unit) {
  if (unit.empty()) return value;
  if (unit == "\u00b0") return value + unit;
  return value + " " + unit;
}

std::string impedanceLine(std::complex<double> Z) {
  const double degrees = std::arg(Z) * 180 / std::numbers::pi;
  return formatImpedance(Z) + " (|Z| " + formatValue(std::abs(Z), 4) + " \u03a9, " +
         formatTick(degrees, 2) + "\u00b0)";
}

}  // namespace

std::string describe(const Figure& figure, const Readout& readout) {
  if (readout.panel >= figure.panels.size()) return {};
  const Panel& panel = figure.panels[readout.panel];
  if (readout.hit) {
    const TraceHit& hit = *readout.hit;
    const Trace& trace = panel.traces[hit.trace];
    std::string line = trace.label.empty() ? std::string() : trace.label + ": ";
    if (hit.f_Hz) line += formatTick(*hit.f_Hz / 1e6, 3) + " MHz";
    if (hit.Z_ohm) return line + (hit.f_Hz ? ", " : "") + impedanceLine(*hit.Z_ohm);
    // This is the same choice of axis that toPixel makes, so the value carries the unit of the
    // scale it is mapped on.
    const Axis& y = trace.side == YSide::Right && panel.y2 ? *panel.y2 : panel.y;
    if (!hit.f_Hz) line += withUnit(formatValue(hit.data.x, 4), panel.x.unit);
    return line + ", " + y.title + " " + withUnit(formatValue(hit.data.y, 4), y.unit);
  }
  if (panel.kind == PanelKind::Smith) {
    return readout.Z_ohm ? "Z = " + impedanceLine(*readout.Z_ohm) : std::string();
  }
  std::string line = panel.x.title + " " + withUnit(formatValue(readout.data.x, 4), panel.x.unit) +
                     ", " + panel.y.title + " " +
                     withUnit(formatValue(readout.data.y, 4), panel.y.unit);
  // readCursor sets y2 only when the panel has a right axis, which is what allows panel.y2 to be
  // dereferenced here.
  if (readout.y2)
    line += ", " + panel.y2->title + " " + withUnit(formatValue(*readout.y2, 4), panel.y2->unit);
  return line;
}

}  // namespace antenna::plot
