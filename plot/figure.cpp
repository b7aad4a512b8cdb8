/*
 * Supplies the small calculations behind a figure: whether a colour or stroke shows, how long
 * dashes are, how far text shifts, and how data and pixels map to each other. Both panel
 * conversions choose their y axis through yAxis and leave the arithmetic to Axis, so one undoes
 * the other.
 */
#include "plot/figure.h"

#include <algorithm>
#include <cmath>

namespace antenna::plot {

bool visible(Color c) {
  return c.a > 0;
}

bool visible(const Stroke& s) {
  return s.color.a > 0 && std::isfinite(s.width_px) && s.width_px > 0;
}

std::vector<double> dashPattern_px(const Stroke& stroke) {
  // Thin lines keep the pattern readable; thick ones stretch it so a dash
  // never shrinks into a dot.
  const double k = std::max(1.0, stroke.width_px);
  switch (stroke.dash) {
    case Dash::Solid:
      return {};
    case Dash::Dashed:
      return {6 * k, 4 * k};
    case Dash::Dotted:
      return {1.5 * k, 2.5 * k};
    case Dash::DashDot:
      return {8 * k, 3 * k, 1.5 * k, 3 * k};
  }
  return {};
}

double baselineShift_em(VAnchor v) {
  switch (v) {
    case VAnchor::Baseline:
      return 0;
    case VAnchor::Middle:
      return 0.35;
    case VAnchor::Top:
      return 0.75;
  }
  return 0;
}

// On an axis from 0 to 100 over pixels 420 to 40, the value 25 lands at 420 - 0.25 * 380 = 325.
// Nothing is clamped, and min must differ from max.
double Axis::toPixel(double value) const {
  return px_min + (value - min) / (max - min) * (px_max - px_min);
}

double Axis::toValue(double px) const {
  return min + (px - px_min) / (px_max - px_min) * (max - min);
}

namespace {
const Axis& yAxis(const Panel& panel, YSide side) {
  return side == YSide::Right && panel.y2 ? *panel.y2 : panel.y;
}
}  // namespace

Point toPixel(const Panel& panel, Point data, YSide side) {
  return {panel.x.toPixel(data.x), yAxis(panel, side).toPixel(data.y)};
}

Point toData(const Panel& panel, Point px, YSide side) {
  return {panel.x.toValue(px.x), yAxis(panel, side).toValue(px.y)};
}

}  // namespace antenna::plot
