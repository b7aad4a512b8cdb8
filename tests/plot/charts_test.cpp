/*
 * Builds the charts from a typical road's network and checks the finished Figure, and the SVG text
 * written from it, instead of comparing whole images. A table of builder functions lets one loop
 * draw the chart kinds at several canvas sizes, with tidy, spoilt or no data, and test that texts
 * stay on the canvas and clear of each other. Further tests look into single charts through their
 * panels, whose axes map data to pixels and whose traces keep the plotted values. The last test
 * feeds in bad input, which must be refused with std::invalid_argument and a telling message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "plot/chart_parts.h"
#include "plot/current_chart.h"
#include "plot/histogram_chart.h"
#include "plot/impedance_chart.h"
#include "plot/return_loss_chart.h"
#include "plot/smith_chart.h"
#include "plot/smith_geometry.h"
#include "plot/svg_writer.h"
#include "tests/plot/typical_road.h"
#include "tests/plot/xml_check.h"

namespace antenna::plot {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The example data the charts are checked on is the typical road's network:
// the calculator's parts give 49.69 - j4.88 Ohm and 26.2 dB at the carrier.
TEST(TypicalRoad, PublishedImpedanceAndReturnLossAtTheCarrier) {
  const auto z = testing::inputImpedance(testing::Network{}, 13.56e6);
  EXPECT_NEAR(z.real(), 49.69, 0.005);
  EXPECT_NEAR(z.imag(), -4.88, 0.005);
  // Gamma is (Z - 50) / (Z + 50), here about 4.89 / 99.81 = 0.049 in size, and -20 log10 of that
  // is 26.2 dB. Exactly 50 Ohm gives zero, hence the infinity below.
  EXPECT_NEAR(returnLoss_dB(z, 50), 26.2, 0.05);
  EXPECT_TRUE(std::isinf(returnLoss_dB(50, 50)));
}

// The initialisers fill in the complete tidy set, so a plain Data is ready for use. untidy()
// writes to fixed indices up to 400 and relies on the 701 points asked for here.
struct Data {
  Sweep predicted = testing::sweep(testing::Network{}, "predicted", SweepKind::Predicted, 701);
  Sweep measured = testing::measured();
  std::vector<std::complex<double>> spread = testing::spread(2000);
  CurrentCurve current = testing::current(testing::Network{}, 701);
};

// The same data spoilt as a broken file or a singular network spoils it.
Data untidy() {
  Data d;
  d.predicted.Z_ohm[100] = {kNaN, 0};
  d.predicted.Z_ohm[101] = {kInf, 3};
  d.predicted.Z_ohm[400] = {50, 0};  // an exact match: infinite return loss
  d.measured.Z_ohm[7] = {-50, 0};    // Gamma undefined
  d.measured.f_Hz[9] = kNaN;
  d.spread[3] = {kNaN, kNaN};
  d.current.I_A_per_V[50] = kInf;
  d.current.I_A_per_V[51] = kNaN;
  return d;
}

using Builder = std::function<Figure(const Data&, const ChartOptions&)>;

// The name is more than a label: CarrierLineOnFrequencyAxes picks its charts by it, so a renamed
// chart would drop out of that test without a failure.
struct Chart {
  const char* name;
  Builder build;
};

const Chart kCharts[] = {
    {"smith",
     [](const Data& d, const ChartOptions& o) {
       SmithData s;
       s.sweeps = {d.predicted, d.measured};
       s.window = TuningWindow{};
       s.spread_Z_ohm = d.spread;
       return smithChart(s, o);
     }},
    {"impedance",
     [](const Data& d, const ChartOptions& o) {
       ImpedanceData s;
       s.sweeps = {d.predicted, d.measured};
       s.window = TuningWindow{};
       return impedanceChart(s, o);
     }},
    {"return loss",
     [](const Data& d, const ChartOptions& o) {
       ReturnLossData s;
       s.sweeps = {d.predicted, d.measured};
       return returnLossChart(s, o);
     }},
    {"current",
     [](const Data& d, const ChartOptions& o) {
       CurrentData s;
       s.curves = {d.current};
       s.bandwidth = Bandwidth{13.198e6, 13.970e6, 13.58e6};
       return currentChart(s, o);
     }},
    {"histogram",
     [](const Data& d, const ChartOptions& o) {
       HistogramData s;
       // Phase in degrees: 49.69 - j4.88 gives about -5.6, the nominal value set below. The spoilt
       // load gives NaN, which goes into the sample as it is.
       for (const auto& z : d.spread) s.sample.push_back(std::arg(z) * 180 / std::numbers::pi);
       s.quantity = "Phase";
       s.unit = "\u00b0";
       s.nominal = -5.6;
       s.accept = {{-10, 10}};
       return histogramChart(s, o);
     }},
    {"smith, nothing to show",
     [](const Data&, const ChartOptions& o) { return smithChart({}, o); }},
    {"impedance, nothing to show",
     [](const Data&, const ChartOptions& o) { return impedanceChart({}, o); }},
    {"return loss, nothing to show",
     [](const Data&, const ChartOptions& o) { return returnLossChart({}, o); }},
    {"current, nothing to show",
     [](const Data&, const ChartOptions& o) { return currentChart({}, o); }},
    {"histogram, nothing to show",
     [](const Data&, const ChartOptions& o) { return histogramChart({}, o); }},
};

std::vector<ChartOptions> sizes() {
  std::vector<ChartOptions> all;
  // The last: about a window's plot at its smallest, low enough to leave out
  // the notes and legend.
  for (auto [w, h] :
       {std::pair{720.0, 480.0}, {480.0, 360.0}, {1200.0, 800.0}, {400.0, 600.0}, {250.0, 160.0}}) {
    ChartOptions o;
    o.width_px = w;
    o.height_px = h;
    o.subtitle =
        "Typical road: 635.61 nH, 0.31 \u03a9; Rext 1.24 \u03a9, C1 38.16 pF, C2 178.80 pF";
    all.push_back(o);
  }
  return all;
}

// A point up to one pixel beyond the edge still counts as inside; NaN and infinity do not.
bool inside(Point p, const Figure& f) {
  return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= -1 && p.y >= -1 &&
         p.x <= f.width_px + 1 && p.y <= f.height_px + 1;
}

// A text's box on the canvas after its rotation (the charts turn only by 90).
Rect rotatedBox(const Text& t) {
  const Rect r = textBox(t);
  // An angle other than 90 either way returns the unturned box, which is right only for level
  // text.
  if (std::abs(std::abs(t.rotation_deg) - 90) > 1e-9) return r;
  const double dx = r.x - t.at.x, dy = r.y - t.at.y;
  // Width and height change places. A box of 40 x 12 with dx = 0 and dy = -10 gets its corner at
  // (-10, -40) from the anchor and is then 12 wide and 40 high.
  if (t.rotation_deg < 0)  // (x, y) -> (y, -x)
    return {t.at.x + dy, t.at.y - dx - r.width, r.height, r.width};
  // The other turn takes (x, y) to (-y, x): the same box gets its corner at (-2, 0) from the
  // anchor.
  return {t.at.x - dy - r.height, t.at.y + dx, r.height, r.width};
}

// Every chart, every size, tidy and untidy data: a well-formed SVG without a
// non-finite number, all drawing on the canvas, no text over another.
TEST(Charts, DrawOnTheCanvasWithoutOverlappingTexts) {
  const Data tidy;
  const Data spoilt = untidy();
  for (const Chart& chart : kCharts) {
    for (const ChartOptions& o : sizes()) {
      for (const Data* d : {&tidy, &spoilt}) {
        SCOPED_TRACE(std::string(chart.name) + " at " + std::to_string(int(o.width_px)) + "x" +
                     std::to_string(int(o.height_px)) + (d == &spoilt ? ", untidy" : ""));
        const Figure f = chart.build(*d, o);
        const std::string svg = toSvg(f);
        ASSERT_EQ(testing::xmlProblem(svg), "");
        EXPECT_EQ(svg.find("nan"), std::string::npos);
        // The closing quote belongs to the search: infinity at the end of an attribute is caught,
        // while a word such as "info" in a label is not.
        EXPECT_EQ(svg.find("inf\""), std::string::npos);
        std::vector<Rect> texts;
        for (const Item& item : f.items) {
          if (const auto* p = std::get_if<Path>(&item)) {
            for (const Point& q : p->points) ASSERT_TRUE(inside(q, f)) << q.x << ", " << q.y;
          } else if (const auto* c = std::get_if<Circle>(&item)) {
            // Only the centre is tested, so a circle's rim may reach past the edge unnoticed.
            ASSERT_TRUE(inside(c->centre, f));
          } else if (const auto* t = std::get_if<Text>(&item)) {
            const Rect r = rotatedBox(*t);
            EXPECT_TRUE(inside({r.x, r.y}, f) && inside({r.right(), r.bottom()}, f))
                << "\"" << t->text << "\" leaves the canvas";
            // Compares with the texts met earlier in this figure. Two boxes must share more than
            // half a pixel in both directions to count as overlapping, so boxes that merely touch
            // pass.
            for (std::size_t k = 0; k < texts.size(); ++k) {
              const Rect& o2 = texts[k];
              const bool overlap = r.x < o2.right() - 0.5 && o2.x < r.right() - 0.5 &&
                                   r.y < o2.bottom() - 0.5 && o2.y < r.bottom() - 0.5;
              EXPECT_FALSE(overlap) << "\"" << t->text << "\" overlaps an earlier text";
            }
            texts.push_back(r);
          }
        }
      }
    }
  }
}

TEST(SmithChart, GridGeometryAsDrawn) {
  SmithData d;
  const Figure f = smithChart(d);
  ASSERT_EQ(f.panels.size(), 1u);  // no window, no spread: no magnified view
  const Panel& p = f.panels[0];
  const Point centre = toPixel(p, {0, 0});
  // One unit of Gamma in pixels, the rim's radius, from which the expected sizes below are scaled.
  const double R = p.x.toPixel(1) - centre.x;
  ASSERT_GT(R, 100);
  EXPECT_NEAR(p.y.toPixel(1), centre.y - R, 1e-9);  // +j upward
  // The r-circles as drawn: centre r/(1+r), radius 1/(1+r); the unit circle
  // and the r = 1 circle through the centre among them.
  for (double r : {0.0, 0.2, 0.5, 1.0, 2.0, 5.0}) {
    // For r = 0.2 the centre lies at 1/6 and the radius is R / 1.2; r = 0 gives the rim itself,
    // and r = 1 a circle of R / 2.
    const Point c = toPixel(p, {r / (1 + r), 0});
    const double radius = R / (1 + r);
    const bool found = std::any_of(f.items.begin(), f.items.end(), [&](const Item& item) {
      const auto* circle = std::get_if<Circle>(&item);
      return circle && std::abs(circle->centre.x - c.x) < 1e-9 &&
             std::abs(circle->centre.y - c.y) < 1e-9 && std::abs(circle->radius_px - radius) < 1e-9;
    });
    EXPECT_TRUE(found) << "r = " << r;
    if (r == 1) {
      EXPECT_NEAR(std::hypot(centre.x - c.x, centre.y - c.y), radius, 1e-9);
    }
  }
  // The x-arcs: from Gamma = 1 to their rim point, every point inside the rim.
  int arcs = 0;
  for (const Item& item : f.items) {
    const auto* path = std::get_if<Path>(&item);
    // Arcs are told from other paths by having at least ten points and starting at Gamma = 1. An
    // arc drawn from the rim inward, or with fewer points, would not be counted and the total
    // would fail.
    if (!path || path->points.size() < 10) continue;
    const Point first = path->points.front();
    if (std::abs(first.x - (centre.x + R)) > 1e-6 || std::abs(first.y - centre.y) > 1e-6) continue;
    ++arcs;
    for (const Point& q : path->points)
      EXPECT_LE(std::hypot(q.x - centre.x, q.y - centre.y), R * (1 + 1e-9));
    EXPECT_NEAR(std::hypot(path->points.back().x - centre.x, path->points.back().y - centre.y), R,
                1e-6);
  }
  EXPECT_EQ(arcs, 10);  // x = -+0.2, 0.5, 1, 2, 5
}

TEST(SmithChart, MatchAtTheCentreAndTheSweepWhereItsReflectionIs) {
  SmithData d;
  d.sweeps = {testing::sweep(testing::Network{}, "predicted", SweepKind::Predicted, 701)};
  d.window = TuningWindow{};
  d.spread_Z_ohm = testing::spread(200);
  const Figure f = smithChart(d);
  ASSERT_EQ(f.panels.size(), 2u);  // the whole chart and the magnified centre
  for (const Panel& p : f.panels) {
    EXPECT_EQ(p.kind, PanelKind::Smith);
    EXPECT_EQ(p.Zref_ohm, 50);
    // This relies on drawing order: the sweep has to be the last trace of each panel. A trace
    // added after it would be taken for the sweep.
    const Trace& sweep = p.traces.back();
    // The full length is expected in the magnified panel too, so trace data must not be cut at the
    // panel's edge.
    ASSERT_EQ(sweep.data.size(), 701u);
    for (std::size_t i = 0; i < sweep.data.size(); i += 50) {
      const auto g = gammaFromImpedance(sweep.Z_ohm[i], 50);
      EXPECT_NEAR(sweep.data[i].x, g.real(), 1e-12);
      EXPECT_NEAR(sweep.data[i].y, g.imag(), 1e-12);
    }
    // A load of Za reads as the centre, and the centre as Za.
    const Point centre = toPixel(p, {0, 0});
    EXPECT_NEAR(centre.x, p.area.x + p.area.width / 2, 1e-9);
    EXPECT_NEAR(centre.y, p.area.y + p.area.height / 2, 1e-9);
  }
}

TEST(ImpedanceChart, ParallelResonanceDoesNotFlattenTheMatch) {
  ImpedanceData d;
  d.sweeps = {testing::sweep(testing::Network{}, "predicted", SweepKind::Predicted, 701)};
  d.window = TuningWindow{};
  const Figure f = impedanceChart(d);
  ASSERT_EQ(f.panels.size(), 2u);
  // The two bounds belong together: the axis must leave out most of the resonance peak and still
  // take in the match, where |Z| is about 49.9 Ohm.
  EXPECT_LE(f.panels[0].y.max, 600);  // the network peaks above 2000 Ohm near 15 MHz
  EXPECT_GE(f.panels[0].y.max, 55);
  EXPECT_EQ(f.panels[1].y.min, -90);
  EXPECT_EQ(f.panels[1].y.max, 90);
  // One frequency axis for both panels.
  EXPECT_EQ(f.panels[0].x.px_min, f.panels[1].x.px_min);
  EXPECT_EQ(f.panels[0].x.px_max, f.panels[1].x.px_max);
  const std::string svg = toSvg(f);
  // With the peak cut off, the drawing has to say so.
  EXPECT_NE(svg.find("off scale"), std::string::npos);
  // An explicit top is kept.
  d.max_ohm = 3000;
  EXPECT_GE(impedanceChart(d).panels[0].y.max, 3000);
}

TEST(ReturnLossChart, BetterMatchIsDrawnLower) {
  ReturnLossData d;
  d.sweeps = {testing::sweep(testing::Network{}, "predicted", SweepKind::Predicted, 701)};
  const Figure f = returnLossChart(d);
  const Axis& y = f.panels[0].y;
  EXPECT_EQ(y.min, 0);
  // Pixel rows count downward, so the smaller pixel value is the higher place: 0 dB stands above
  // 20 dB.
  EXPECT_LT(y.toPixel(0), y.toPixel(20));
  EXPECT_GE(y.max, 26.2);
  EXPECT_NE(toSvg(f).find("better match downward"), std::string::npos);
}

// The carrier's line is drawn at 13.56 MHz on every frequency axis.
TEST(Charts, CarrierLineOnFrequencyAxes) {
  const Data d;
  for (const Chart& chart : kCharts) {
    if (std::string(chart.name) != "impedance" && std::string(chart.name) != "return loss" &&
        std::string(chart.name) != "current")
      continue;
    const Figure f = chart.build(d, {});
    for (const Panel& p : f.panels) {
      // The frequency axes are scaled in MHz although the sweeps hold Hz, hence 13.56 and not
      // 13.56e6.
      const double x = p.x.toPixel(13.56);
      const bool drawn = std::any_of(f.items.begin(), f.items.end(), [&](const Item& item) {
        const auto* path = std::get_if<Path>(&item);
        // The carrier's line is recognised as one dash-dot path of two points, both at that x,
        // spanning at least the panel's height. A line drawn in pieces or with another dash would
        // not be found.
        return path && path->points.size() == 2 && path->stroke.dash == Dash::DashDot &&
               std::abs(path->points[0].x - x) < 1e-9 && std::abs(path->points[1].x - x) < 1e-9 &&
               std::abs(path->points[1].y - path->points[0].y) >= p.area.height - 1e-9;
      });
      EXPECT_TRUE(drawn) << chart.name;
    }
  }
}

TEST(HistogramChart, BarsHoldTheWholeSample) {
  HistogramData d;
  d.sample = {1, 2, 2, 3, 3, 3, kNaN, 4, 4, 5};
  const Figure f = histogramChart(d);
  double total = 0;
  // A bar's y is the number of values in it. Ten values less the NaN leave 9, and sums of small
  // whole numbers are exact in a double, so an exact comparison works.
  for (const Point& bar : f.panels[0].traces[0].data) total += bar.y;
  EXPECT_EQ(total, 9);
  const std::string svg = toSvg(f);
  // The angle brackets tie a label to a whole text element: ">P1<" is not satisfied by a P10 or
  // P100 label.
  for (const char* label : {">P1<", ">P50<", ">P99<", "n = 9 (1 not finite"})
    EXPECT_NE(svg.find(label), std::string::npos) << label;
}

struct BadInput {
  const char* name;
  std::function<void()> build;
  const char* message;  // a part of the error's text
};

TEST(Charts, BadInputIsRefusedWithItsReason) {
  Sweep shortSweep{"measured", SweepKind::Measured, {10e6, 11e6}, {{50, 0}}};
  ChartOptions nanWidth;
  // NaN compares false with whatever bound it is held against, so a plain "less than the minimum"
  // check would let it through.
  nanWidth.width_px = kNaN;
  ChartOptions tiny;
  tiny.height_px = 20;
  ChartOptions huge;
  huge.width_px = 1e9;
  // Some builders hold references to the locals above, so they must run before this test returns,
  // as they do in the loop below.
  const BadInput cases[] = {
      {"sweep lengths differ",
       [&] {
         SmithData d;
         d.sweeps = {shortSweep};
         smithChart(d);
       },
       "\"measured\" has 2 frequencies but 1"},
      {"width not a number", [&] { returnLossChart({}, nanWidth); }, "width_px"},
      {"height too small", [&] { impedanceChart({}, tiny); }, "height_px"},
      {"canvas too large", [&] { currentChart({}, huge); }, "width_px"},
      {"zero reference",
       [&] {
         SmithData d;
         d.Zref_ohm = 0;
         smithChart(d);
       },
       "Zref_ohm"},
      {"negative reference",
       [&] {
         ReturnLossData d;
         d.Zref_ohm = -50;
         returnLossChart(d);
       },
       "Zref_ohm"},
      {"percent above 100",
       [&] {
         HistogramData d;
         d.percent_levels = {101};
         histogramChart(d);
       },
       "percent"},
      {"bandwidth reversed",
       [&] {
         CurrentData d;
         d.bandwidth = Bandwidth{14e6, 13e6, 0};
         currentChart(d);
       },
       "f_low_Hz"},
      {"current lengths differ",
       [&] {
         CurrentData d;
         d.curves = {{"x", SweepKind::Predicted, {1e6}, {}}};
         currentChart(d);
       },
       "currents"},
      {"negative |Z| top",
       [&] {
         ImpedanceData d;
         d.max_ohm = -1;
         impedanceChart(d);
       },
       "max_ohm"},
  };
  // Only std::invalid_argument is caught. Another kind of exception leaves the loop, fails the
  // test and keeps the later cases from running, whereas an accepted input is reported and the
  // loop goes on.
  for (const auto& c : cases) {
    try {
      c.build();
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.name << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace antenna::plot
