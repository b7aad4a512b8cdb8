// The tuner window placed at the sizes people run it at: from the client area
// of an 800 x 600 window to full HD. What must hold at every size: each
// control inside the window, no two overlapping (a group box holds its own
// controls whole), each at least its minimum, nothing shrinking as the window
// grows, the spare pixels used to the last one, and the plots taking them.
#include "forms/tuner/window_arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "forms/tuner/placement.h"

namespace antenna::forms::tuner {
namespace {

// Client areas, smallest first; each at least as large as the one before
// in both directions, which the growth test relies on.
constexpr Size kClientSizes[] = {
    kClientAreaAt800x600, {800, 600}, {1008, 704}, {1024, 768}, {1904, 1016}, {1920, 1080},
};

struct Named {
  Size minimum;
  std::vector<std::string_view> groups;  // the group boxes it lies in, outermost first
};

void collect(const Item& item, std::vector<std::string_view>& groups,
             std::map<std::string_view, Named>& named) {
  if (!item.control.empty()) named[item.control] = {item.minimum, groups};
  const bool is_group = !item.control.empty() && !item.children.empty();
  if (is_group) groups.push_back(item.control);
  for (const Item& child : item.children) collect(child, groups, named);
  if (is_group) groups.pop_back();
}

std::map<std::string_view, Named> namedItems(const Arrangement& arrangement) {
  std::map<std::string_view, Named> named;
  std::vector<std::string_view> groups;
  collect(arrangement, groups, named);
  return named;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x_px < b.x_px + b.width_px && b.x_px < a.x_px + a.width_px &&
         a.y_px < b.y_px + b.height_px && b.y_px < a.y_px + a.height_px;
}

bool contains(const Rect& outer, const Rect& inner) {
  return inner.x_px >= outer.x_px && inner.y_px >= outer.y_px &&
         inner.x_px + inner.width_px <= outer.x_px + outer.width_px &&
         inner.y_px + inner.height_px <= outer.y_px + outer.height_px;
}

TEST(TunerWindowArrangement, MinimumFitsAnEightHundredBySixHundredWindow) {
  const Size least = minimumSize(tunerArrangement());
  EXPECT_LE(least.width_px, kClientAreaAt800x600.width_px);
  EXPECT_LE(least.height_px, kClientAreaAt800x600.height_px);
}

TEST(TunerWindowArrangement, EveryControlInsideWithoutOverlapAndAtLeastItsMinimum) {
  const Arrangement arrangement = tunerArrangement();
  const std::map<std::string_view, Named> named = namedItems(arrangement);
  for (const Size window : kClientSizes) {
    SCOPED_TRACE(std::to_string(window.width_px) + " x " + std::to_string(window.height_px));
    const std::vector<PlacedControl> placed =
        placeControls(arrangement, window.width_px, window.height_px);
    ASSERT_EQ(placed.size(), named.size());
    for (const PlacedControl& p : placed) {
      EXPECT_TRUE(contains({0, 0, window.width_px, window.height_px}, p.rect)) << p.control;
      EXPECT_GE(p.rect.width_px, named.at(p.control).minimum.width_px) << p.control;
      EXPECT_GE(p.rect.height_px, named.at(p.control).minimum.height_px) << p.control;
    }
    for (const PlacedControl& a : placed) {
      for (const PlacedControl& b : placed) {
        if (&a == &b) continue;
        const auto& groups_of_b = named.at(b.control).groups;
        if (std::find(groups_of_b.begin(), groups_of_b.end(), a.control) != groups_of_b.end()) {
          EXPECT_TRUE(contains(a.rect, b.rect)) << b.control << " sticks out of " << a.control;
          continue;
        }
        const auto& groups_of_a = named.at(a.control).groups;
        if (std::find(groups_of_a.begin(), groups_of_a.end(), b.control) != groups_of_a.end()) {
          continue;
        }
        EXPECT_FALSE(overlap(a.rect, b.rect)) << a.control << " overlaps " << b.control;
      }
    }
  }
}

TEST(TunerWindowArrangement, NothingShrinksAsTheWindowGrows) {
  const Arrangement arrangement = tunerArrangement();
  for (std::size_t i = 1; i < std::size(kClientSizes); ++i) {
    const auto smaller =
        placeControls(arrangement, kClientSizes[i - 1].width_px, kClientSizes[i - 1].height_px);
    const auto larger =
        placeControls(arrangement, kClientSizes[i].width_px, kClientSizes[i].height_px);
    for (const PlacedControl& p : smaller) {
      const Rect* grown = rectOf(larger, p.control);
      ASSERT_NE(grown, nullptr);
      EXPECT_GE(grown->width_px, p.rect.width_px) << p.control << " at step " << i;
      EXPECT_GE(grown->height_px, p.rect.height_px) << p.control << " at step " << i;
    }
  }
}

// The window's margin is left at the right and the bottom and no more: the
// spare pixels all went somewhere, to the last one.
TEST(TunerWindowArrangement, SparePixelsUsedToTheLastOne) {
  const Arrangement arrangement = tunerArrangement();
  const int margin = 8;
  for (const Size window : kClientSizes) {
    SCOPED_TRACE(std::to_string(window.width_px) + " x " + std::to_string(window.height_px));
    const auto placed = placeControls(arrangement, window.width_px, window.height_px);
    const auto right = [&](std::string_view name) {
      const Rect* r = rectOf(placed, name);
      return r->x_px + r->width_px;
    };
    const auto bottom = [&](std::string_view name) {
      const Rect* r = rectOf(placed, name);
      return r->y_px + r->height_px;
    };
    for (std::string_view last : {"ResultsGroup", "ImpedancePlot", "CurrentPlot"}) {
      EXPECT_EQ(right(last), window.width_px - margin) << last;
    }
    for (std::string_view last : {"CircuitGroup", "ReturnLossPlot", "CurrentPlot"}) {
      EXPECT_EQ(bottom(last), window.height_px - margin) << last;
    }
  }
}

// The input column keeps its width and the results their height; the two plot
// columns split every extra pixel of width, and the two plot rows every extra
// pixel of height.
TEST(TunerWindowArrangement, PlotsTakeTheStretchInEqualShares) {
  const Arrangement arrangement = tunerArrangement();
  const Size least = minimumSize(arrangement);
  const auto at_least = placeControls(arrangement, least.width_px, least.height_px);
  for (const Size window : kClientSizes) {
    SCOPED_TRACE(std::to_string(window.width_px) + " x " + std::to_string(window.height_px));
    const auto placed = placeControls(arrangement, window.width_px, window.height_px);
    for (std::string_view fixed : {"CoilGroup", "CircuitGroup", "CoilTurnsEdit"}) {
      EXPECT_EQ(rectOf(placed, fixed)->width_px, rectOf(at_least, fixed)->width_px) << fixed;
    }
    EXPECT_EQ(rectOf(placed, "ResultsGroup")->height_px,
              rectOf(at_least, "ResultsGroup")->height_px);
    const Rect smith = *rectOf(placed, "SmithPlot");
    const Rect impedance = *rectOf(placed, "ImpedancePlot");
    const Rect current = *rectOf(placed, "CurrentPlot");
    EXPECT_LE(std::abs(smith.width_px - impedance.width_px), 1);
    EXPECT_LE(std::abs(impedance.height_px - current.height_px), 1);
    const int extra_width = window.width_px - least.width_px;
    EXPECT_EQ(smith.width_px + impedance.width_px, rectOf(at_least, "SmithPlot")->width_px +
                                                       rectOf(at_least, "ImpedancePlot")->width_px +
                                                       std::max(extra_width, 0));
    const int extra_height = window.height_px - least.height_px;
    EXPECT_EQ(smith.height_px + current.height_px, rectOf(at_least, "SmithPlot")->height_px +
                                                       rectOf(at_least, "CurrentPlot")->height_px +
                                                       std::max(extra_height, 0));
  }
}

// What each plot gets at the smallest window it must be usable at and at full
// HD: the least its chart still reads at beside the results, and most of the
// screen when there is one.
TEST(TunerWindowArrangement, PlotsAtLeastTheirChosenSize) {
  struct Case {
    Size window;
    Size least_plot;
  };
  const Case cases[] = {
      {kClientAreaAt800x600, {240, 120}},
      {{800, 600}, {240, 150}},
      {{1920, 1080}, {800, 390}},
  };
  const Arrangement arrangement = tunerArrangement();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.window.width_px) + " x " + std::to_string(c.window.height_px));
    const auto placed = placeControls(arrangement, c.window.width_px, c.window.height_px);
    for (std::string_view plot : {"SmithPlot", "ImpedancePlot", "ReturnLossPlot", "CurrentPlot"}) {
      EXPECT_GE(rectOf(placed, plot)->width_px, c.least_plot.width_px) << plot;
      EXPECT_GE(rectOf(placed, plot)->height_px, c.least_plot.height_px) << plot;
    }
  }
}

TEST(TunerWindowArrangement, BelowTheMinimumTheRectanglesOfTheMinimum) {
  const Arrangement arrangement = tunerArrangement();
  const Size least = minimumSize(arrangement);
  const auto at_least = placeControls(arrangement, least.width_px, least.height_px);
  const Size smaller[] = {{0, 0},
                          {320, 240},
                          {least.width_px - 1, least.height_px},
                          {least.width_px, least.height_px - 1},
                          {-5, -5}};
  for (const Size window : smaller) {
    const auto placed = placeControls(arrangement, window.width_px, window.height_px);
    ASSERT_EQ(placed.size(), at_least.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].control, at_least[i].control);
      EXPECT_EQ(placed[i].rect, at_least[i].rect) << placed[i].control;
    }
  }
}

}  // namespace
}  // namespace antenna::forms::tuner

namespace antenna::forms::tuner {
namespace {

// A read-out given more than a line, now or as the window grows, wraps its
// text; one that stays a line high shows one line. The fit's sentence is long
// and its box grows down with the coil column, though its least is a line.
TEST(TunerWindowArrangement, ReadOutsThatGrowDownSpanLines) {
  const Arrangement a = tunerArrangement();
  struct Case {
    std::string_view control;
    bool spans;
  };
  for (const Case& c : {Case{"FitReadOut", true}, Case{"AdviceReadOut", true},
                        Case{"ReasonsReadOut", true}, Case{"MeasurementFileReadOut", false},
                        Case{"ExactPartsReadOut", false}, Case{"YieldReadOut", false}})
    EXPECT_EQ(spansLines(a, c.control), c.spans) << c.control;
  EXPECT_FALSE(spansLines(a, "NoSuchControl"));
  // Every control that spans lines is indeed higher than a line at some size.
  for (const PlacedControl& p : placeControls(a, 1920, 1080)) {
    if (spansLines(a, p.control)) {
      EXPECT_GT(p.rect.height_px, kLineHeight_px) << p.control;
    }
  }
}

}  // namespace
}  // namespace antenna::forms::tuner
