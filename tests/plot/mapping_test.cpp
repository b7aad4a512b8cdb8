/*
 * Checks the mapping between data and pixels, first on a single axis, then on a panel with two y
 * axes, and then through the cursor. The cursor tests project a known data point to pixels with
 * toPixel and expect the lookup to return the values it came from, so they depend on the mapping
 * being right. Two of them use small hand-made traces; the last builds a whole Smith chart from a
 * generated sweep.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "plot/cursor.h"
#include "plot/figure.h"
#include "plot/smith_chart.h"
#include "plot/smith_geometry.h"
#include "tests/plot/typical_road.h"

namespace antenna::plot {
namespace {

struct AxisCase {
  const char* name;
  Axis axis;
};

// The numbers are min, max and the pixels they land on. Pixel y grows downward, so an axis that
// grows upward has the larger pixel at its minimum, as with 400.5 and 40.5 for |Z|.
const AxisCase kAxes[] = {
    {"frequency in MHz", {10, 17, 60.5, 700.5, "Frequency", "MHz"}},
    {"|Z| growing upward", {0, 600, 400.5, 40.5, "|Z|", "\u03a9"}},
    {"return loss growing downward", {0, 40, 40.5, 400.5, "Return loss", "dB"}},
    {"negative phase range", {-90, 90, 300, 20, "Phase", "\u00b0"}},
    {"tiny values", {1e-12, 5e-12, 0, 1000, "C", "F"}},
};

TEST(AxisMapping, EndsLandOnTheirPixelsAndValuesRoundTrip) {
  for (const auto& c : kAxes) {
    SCOPED_TRACE(c.name);
    const Axis& a = c.axis;
    EXPECT_DOUBLE_EQ(a.toPixel(a.min), a.px_min);
    EXPECT_DOUBLE_EQ(a.toPixel(a.max), a.px_max);
    // The steps below 0 and above 1 lie outside the axis, so the mapping has to continue in a
    // straight line there and must not clamp.
    for (double t : {-0.5, 0.0, 0.13, 0.5, 0.77, 1.0, 2.0}) {
      const double v = a.min + t * (a.max - a.min);
      // The tolerance scales with the larger end of the axis. A fixed 1e-12 would be as large as
      // the values of the tiny axis and would prove nothing there.
      EXPECT_NEAR(a.toValue(a.toPixel(v)), v, 1e-12 * std::max(std::abs(a.max), std::abs(a.min)));
      const double px = a.px_min + t * (a.px_max - a.px_min);
      EXPECT_NEAR(a.toPixel(a.toValue(px)), px, 1e-9);
    }
  }
}

TEST(PanelMapping, DataToPixelAndBackOnBothYAxes) {
  Panel p;
  p.area = {60, 40, 600, 380};
  p.x = {10, 17, 60, 660, "Frequency", "MHz"};
  p.y = {0, 100, 420, 40, "|Z|", "\u03a9"};
  p.y2 = Axis{-90, 90, 420, 40, "Phase", "\u00b0"};
  const Point px = toPixel(p, {13.5, 50});
  // 13.5 is halfway from 10 to 17, giving 60 + 0.5 * 600 = 360; 50 is halfway up the left axis,
  // giving the middle of 420 and 40.
  EXPECT_DOUBLE_EQ(px.x, 360);
  EXPECT_DOUBLE_EQ(px.y, 230);
  const Point back = toData(p, px);
  EXPECT_NEAR(back.x, 13.5, 1e-12);
  EXPECT_NEAR(back.y, 50, 1e-12);
  const Point right = toPixel(p, {13.5, 0}, YSide::Right);
  EXPECT_DOUBLE_EQ(right.y, 230);  // 0 degrees sits mid-height on the right axis
  EXPECT_NEAR(toData(p, right, YSide::Right).y, 0, 1e-12);
}

// A cursor between two samples of a sparse measurement reads values between
// them, not the nearer sample's.
TEST(Cursor, NearestPointInterpolatesFrequencyAndImpedance) {
  Panel p;
  p.area = {0, 0, 700, 400};
  p.x = {10, 17, 0, 700, "Frequency", "MHz"};
  p.y = {0, 100, 400, 0, "|Z|", "\u03a9"};
  Trace t;
  t.label = "measured";
  // Data, frequency and impedance run in parallel: entry i of each describes the same sample.
  t.data = {{13, 40}, {14, 60}};
  t.f_Hz = {13e6, 14e6};
  t.Z_ohm = {{40, 0}, {60, 0}};
  p.traces.push_back(t);
  const auto hit = nearestOnTrace(p, 0, toPixel(p, {13.25, 45}));
  ASSERT_TRUE(hit);
  // The index names the sample where the segment starts and t the fraction along it. (13.25, 45)
  // lies on the line from (13, 40) to (14, 60), so t is 0.25 and the impedance 40 + 0.25 * 20 =
  // 45.
  EXPECT_EQ(hit->index, 0u);
  EXPECT_NEAR(hit->t, 0.25, 1e-12);
  EXPECT_NEAR(*hit->f_Hz, 13.25e6, 1e-3);
  EXPECT_NEAR(hit->Z_ohm->real(), 45, 1e-9);
  EXPECT_NEAR(hit->distance_px, 0, 1e-9);
  // Far from every curve: nothing within the snap distance.
  EXPECT_FALSE(nearestPoint(p, toPixel(p, {16, 95}), 8));
  // Beyond the end the last sample is the nearest point.
  const auto end = nearestOnTrace(p, 0, toPixel(p, {16, 60}));
  ASSERT_TRUE(end);
  EXPECT_NEAR(*end->f_Hz, 14e6, 1e-3);
}

TEST(Cursor, NonFinitePointsBreakTheCurveButDoNotHideTheRest) {
  Panel p;
  p.area = {0, 0, 100, 100};
  p.x = {0, 10, 0, 100, "x", ""};
  p.y = {0, 10, 100, 0, "y", ""};
  Trace t;
  t.data = {{1, 1}, {2, std::nan("")}, {3, 3}, {4, 4}};
  p.traces.push_back(t);
  const auto hit = nearestOnTrace(p, 0, toPixel(p, {3.5, 3.5}));
  ASSERT_TRUE(hit);
  // The index counts the points as stored, the NaN one included, so the segment from (3, 3) to (4,
  // 4) starts at 2.
  EXPECT_EQ(hit->index, 2u);
  EXPECT_NEAR(hit->data.x, 3.5, 1e-12);
}

TEST(Cursor, SmithChartReadsTheImpedanceUnderThePointer) {
  SmithData d;
  d.sweeps = {testing::sweep(testing::Network{}, "predicted", SweepKind::Predicted, 701)};
  const Figure f = smithChart(d);
  const Panel& chart = f.panels[0];
  ASSERT_EQ(chart.kind, PanelKind::Smith);
  // The centre reads Za.
  const auto centre = readCursor(f, toPixel(chart, {0, 0}), 0);
  ASSERT_TRUE(centre);
  EXPECT_EQ(centre->panel, 0u);
  EXPECT_NEAR(centre->Z_ohm->real(), 50, 1e-9);
  EXPECT_NEAR(centre->Z_ohm->imag(), 0, 1e-9);
  // The point where Z = 100 + j50 lies reads that impedance back.
  const auto g = gammaFromImpedance({100, 50}, 50);
  const auto there = readCursor(f, toPixel(chart, {g.real(), g.imag()}), 0);
  ASSERT_TRUE(there);
  EXPECT_NEAR(there->Z_ohm->real(), 100, 1e-6);
  EXPECT_NEAR(there->Z_ohm->imag(), 50, 1e-6);
  // On the sweep at the carrier: the snapped point gives 13.56 MHz and the sweep's Z.
  const auto z = testing::inputImpedance(testing::Network{}, 13.56e6);
  // The reflection is written out here, so the expected position does not rely on
  // gammaFromImpedance.
  const auto gc = (z - 50.0) / (z + 50.0);
  const auto snapped = readCursor(f, toPixel(chart, {gc.real(), gc.imag()}), 6);
  // Both optionals are tested before the lines below dereference them.
  ASSERT_TRUE(snapped && snapped->hit);
  EXPECT_NEAR(*snapped->hit->f_Hz, 13.56e6, 10e3);  // within one step of the sweep
  EXPECT_NEAR(snapped->hit->Z_ohm->real(), z.real(), 0.5);
  EXPECT_NE(describe(f, *snapped).find("MHz"), std::string::npos);
  // Off every panel: nothing.
  EXPECT_FALSE(readCursor(f, {1, 1}));
}

}  // namespace
}  // namespace antenna::plot
