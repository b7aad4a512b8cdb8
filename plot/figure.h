#pragma once
// A plot as a painter sees it: a canvas of declared pixel size, a flat list of
// paths, circles and texts in painting order, and for each panel the mapping
// between its data and the canvas that a cursor needs. The builders do all the
// layout (ticks, labels, legend, clipping to the plot area); a back end only
// strokes, fills and writes text, so QPainter, GDI+ and the SVG writer draw the
// same picture from the same numbers.
//
// Coordinates are pixels of the canvas, origin top left, y downward. A back end
// whose window is another size scales the whole canvas, or better builds the
// figure again at the window's size.
//
// A back end is one loop (QPainter shown; GDI+ is the same with its calls):
//   for (const Item& item : figure.items) std::visit(overloaded{
//     [&](const Path& p)   { QPainterPath q; moveTo/lineTo over p.points; if (p.closed)
//     closeSubpath;
//                            if (visible(p.fill)) fillPath(q, brush(p.fill));
//                            if (visible(p.stroke)) strokePath(q, pen(p.stroke)); },
//     [&](const Circle& c) { drawEllipse(centre, r, r) with brush c.fill and pen c.stroke },
//     [&](const Text& t)   { translate(t.at); rotate(t.rotation_deg); shift by the anchors;
//                            drawText } }, item);
// where pen() sets colour, width, round joins and the dash pattern from
// dashPattern_px(stroke) (divided by the width for Qt's and GDI+'s pen units).
//
//   Panel p; p.x = {10, 17, 60, 660}; p.y = {0, 100, 420, 40};   // MHz, Ohm
//   toPixel(p, {13.5, 50}) -> {360, 230};  toData(p, {360, 230}) -> {13.5, 50}
#include <complex>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace antenna::plot {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
};

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;  // 255: opaque
};

enum class Dash { Solid, Dashed, Dotted, DashDot };

struct Stroke {
  Color color;
  double width_px = 1;
  Dash dash = Dash::Solid;
};

// Colour and stroke that draw nothing: a Path or Circle without fill or outline.
inline constexpr Color kNoColor{0, 0, 0, 0};
inline constexpr Stroke kNoStroke{kNoColor, 0, Dash::Solid};
// Whether a back end has anything to draw for it.
bool visible(Color c);
bool visible(const Stroke& s);

// The on/off lengths of a dash in pixels, longer for wider lines; empty for a
// solid line. Every back end uses these so dashes look alike everywhere.
std::vector<double> dashPattern_px(const Stroke& stroke);

// A polyline, or a polygon when closed; stroked, filled or both.
struct Path {
  std::vector<Point> points;
  bool closed = false;
  Stroke stroke = kNoStroke;
  Color fill = kNoColor;
};

struct Circle {
  Point centre;
  double radius_px = 1;
  Stroke stroke = kNoStroke;
  Color fill = kNoColor;
};

enum class HAnchor { Start, Middle, End };
// Where `at` sits on the text's height: on the baseline, at the middle of a
// digit (0.35 em above the baseline), at the top of a capital (0.75 em above).
enum class VAnchor { Baseline, Middle, Top };

struct Text {
  Point at;
  std::string text;  // UTF-8
  double size_px = 12;
  Color color;
  HAnchor h = HAnchor::Start;
  VAnchor v = VAnchor::Baseline;
  bool bold = false;
  double rotation_deg = 0;  // clockwise on screen, about `at`
};

// The baseline offset in em that a back end applies for a vertical anchor.
double baselineShift_em(VAnchor v);

using Item = std::variant<Path, Circle, Text>;

// A linear axis: the data values min and max sit at the pixel coordinates
// px_min and px_max (px_min > px_max on a y axis that grows upward).
struct Axis {
  double min = 0;
  double max = 1;
  double px_min = 0;
  double px_max = 1;
  std::string title;  // the quantity, "Frequency"
  std::string unit;   // "MHz"; empty for a pure number
  double toPixel(double value) const;
  double toValue(double px) const;
};

enum class PanelKind { Cartesian, Smith };
enum class YSide { Left, Right };

// What a cursor can snap to: the points of one curve in the panel's data units,
// with the sweep's frequency and impedance at each point when there is one.
struct Trace {
  std::string label;
  YSide side = YSide::Left;
  std::vector<Point> data;
  std::vector<double> f_Hz;                 // empty, or one per point
  std::vector<std::complex<double>> Z_ohm;  // empty, or one per point
};

// One plot area. On a Smith panel the data are the reflection coefficient
// (x = Re Gamma, y = Im Gamma) and Zref_ohm is the impedance at the centre.
struct Panel {
  PanelKind kind = PanelKind::Cartesian;
  Rect area;
  Axis x;
  Axis y;
  std::optional<Axis> y2;
  double Zref_ohm = 0;
  std::vector<Trace> traces;
};

struct Figure {
  double width_px = 720;
  double height_px = 480;
  std::string title;  // the document's name, for a window title or a screen reader
  Color background{255, 255, 255};
  std::vector<Item> items;  // in painting order
  std::vector<Panel> panels;
};

// Data of a panel to canvas pixels and back; `side` picks the y axis (the
// right one only where the panel has it).
Point toPixel(const Panel& panel, Point data, YSide side = YSide::Left);
Point toData(const Panel& panel, Point px, YSide side = YSide::Left);

}  // namespace antenna::plot
