#pragma once
// The pieces every chart is built from: a heading, a Cartesian panel with its
// ticks, grid, frame and axis titles, curves clipped to the plot area, bands,
// the carrier's line, a legend placed where it hides the least data. The
// builders (smith_chart.h, impedance_chart.h, ...) only choose and arrange them.
//   Figure f = startFigure(options);  Theme t = themeFor(options);
//   double top = addHeading(f, t, "Return loss", {"at 13.56 MHz: 26.2 dB"});
//   auto k = addCartesianPanel(f, t, {0, top, 720, 480 - top}, xPlan, yPlan);
//   addCurve(f, k, trace, {blue, 2}, false);
#include <complex>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "plot/chart_data.h"
#include "plot/figure.h"
#include "plot/marker.h"

namespace antenna::plot {

struct Theme {
  double font_px = 12;   // tick labels, legend
  double small_px = 11;  // notes, Smith grid labels
  double axis_title_px = 13;
  double title_px = 15;
  Color text{33, 33, 33};
  Color muted{96, 96, 96};
  Color grid{220, 220, 220};
  Color frame{80, 80, 80};
  Color carrier{176, 42, 55};
};
Theme themeFor(const ChartOptions& options);

// A blank canvas of the options' size; throws std::invalid_argument naming the
// option when a size or the font is not a finite number in a usable range.
Figure startFigure(const ChartOptions& options, const std::string& title);

// Throws std::invalid_argument when a sweep's frequencies and impedances differ in number.
void checkSweeps(const std::vector<Sweep>& sweeps);

// The colour of the k-th sweep of its kind: blues and purples for predicted
// curves, orange and magenta for measured ones.
Color sweepColor(SweepKind kind, std::size_t k);
Stroke sweepStroke(SweepKind kind, std::size_t k);
// The strokes of a list of sweeps, counted per kind; their legend rows.
std::vector<Stroke> sweepStrokes(const std::vector<Sweep>& sweeps);
struct LegendEntry;
std::vector<LegendEntry> sweepLegend(const std::vector<Sweep>& sweeps);

// A canvas lower than this (a window's plot at its smallest) is too low for
// a readable plot under notes and a legend: it shows the title and the plot
// alone, and a cursor reads the values.
inline constexpr double kLowCanvas_px = 200;

// Title (bold) and lines of notes under it at the top left; the y below
// them. Empty lines are skipped; on a small canvas the last lines are left
// out rather than take more than about a third of its height, and on a low
// one all of them.
double addHeading(Figure& figure, const Theme& theme, const std::string& title,
                  const std::vector<std::string>& lines);

// Notes joined by "; " into as few lines as fit the width, a note too long
// for one line broken at its spaces.
std::vector<std::string> wrapNotes(const Theme& theme, const std::vector<std::string>& notes,
                                   double width_px);

struct AxisPlan {
  std::string title;
  std::string unit;
  double lo = 0;
  double hi = 1;
  bool widen = true;      // widen to whole tick steps; false: exactly lo..hi
  double step = 0;        // a fixed tick step (angles: 30 degrees); 0: the 1-2-5 rule
  double min_step = 0;    // counts: 1
  bool inverted = false;  // values grow downward
  bool labels = true;     // false: ticks and grid only (an upper panel sharing x)
};

// The text, or as much of it as fits the width followed by an ellipsis.
std::string fitText(const std::string& text, double size_px, double width_px);

// "Frequency (MHz)"; the title alone without a unit.
std::string axisTitle(const std::string& title, const std::string& unit);

// Lays out a panel inside `outer` (room for its labels included), draws its
// grid, frame, ticks and titles and returns its index in figure.panels.
// Panels stacked over one another pass the widest room any of them needs
// (yAxisRoom) as minLeft so that their frequency axes line up.
std::size_t addCartesianPanel(Figure& figure, const Theme& theme, Rect outer, const AxisPlan& x,
                              const AxisPlan& y, const AxisPlan* y2 = nullptr, double minLeft = 0);

// The room left of a plot area that a y axis's labels and title take for a
// plot of that height.
double yAxisRoom(const Theme& theme, const AxisPlan& y, double height);

// The height a panel's x labels and title take under its plot area.
double xAxisRoom(const Theme& theme, const AxisPlan& x);

// The frequency axis in MHz over the sweeps' range (10 to 17 MHz when none
// has a finite frequency), exactly as swept.
AxisPlan frequencyAxis(const Wording& words, const std::vector<std::vector<double>>& f_Hz);

// A text's box on the canvas before rotation, from the estimated width.
Rect textBox(const Text& text);

// A curve of data points, mapped, clipped to the panel's area and broken at
// non-finite points; kept in the panel for the cursor. Measured curves get a
// dot on every sample when there are few enough to tell apart.
void addCurve(Figure& figure, std::size_t panel, Trace trace, const Stroke& stroke,
              bool sampleDots);

// A sweep as y (one value per point, computed from its impedances) against
// frequency in MHz, with an open circle at the carrier.
void addSweepCurve(Figure& figure, std::size_t panel, const Sweep& sweep, const Stroke& stroke,
                   const std::vector<double>& y, double carrier_Hz);

// A band across the panel between two values of x (vertical) or of y.
void addBand(Figure& figure, std::size_t panel, bool alongX, double from, double to, Color fill,
             YSide side = YSide::Left);

// A straight line across the panel at a value of x or y.
void addRule(Figure& figure, std::size_t panel, bool alongX, double value, const Stroke& stroke,
             YSide side = YSide::Left);

// The carrier's vertical line, and its label at the top of the area into
// `labels` (drawn after the curves so none runs over it; nullptr: no label);
// the label's rectangle.
std::optional<Rect> addCarrierLine(Figure& figure, const Theme& theme, std::size_t panel,
                                   double carrier_Hz, std::vector<Item>* labels);

// A text with a pale box under it, so it stays readable over curves and grid;
// the box's rectangle.
Rect addLabel(std::vector<Item>& items, const Text& text);

// One row of a legend: a line sample, a marker, a box for a region, or several.
struct LegendEntry {
  std::string label;
  Stroke line = kNoStroke;
  std::optional<MarkerShape> marker;
  Stroke marker_stroke = kNoStroke;
  Color marker_fill = kNoColor;
  Color swatch = kNoColor;
  Stroke swatch_edge = kNoStroke;
};

// The legend's size, then drawn with its top left corner at `at`.
Rect legendBox(const Theme& theme, const std::vector<LegendEntry>& entries);
void drawLegend(Figure& figure, const Theme& theme, Point at,
                const std::vector<LegendEntry>& entries);
// The legend as rows of entries across `width` from `at` (above a plot, where
// it hides nothing); the height it took. None on a low canvas.
double addLegendRow(Figure& figure, const Theme& theme, Point at, double width,
                    const std::vector<LegendEntry>& entries);

// A message in the middle of a panel that has nothing to show.
void addPanelMessage(Figure& figure, const Theme& theme, std::size_t panel,
                     const std::string& message);

// Linear interpolation of a sweep at a frequency inside it; nullopt outside
// or where a neighbouring value is not finite.
std::optional<std::complex<double>> impedanceAt(const Sweep& sweep, double f_Hz);
std::optional<double> valueAt(const std::vector<double>& x, const std::vector<double>& y,
                              double x0);

// The smallest and largest finite value, or nullopt when there is none.
std::optional<std::pair<double, double>> finiteRange(const std::vector<double>& values);

}  // namespace antenna::plot
