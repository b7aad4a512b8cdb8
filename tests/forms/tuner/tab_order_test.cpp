// The Tab key's walk through the tuner window: every control that takes the
// focus exactly once, nothing else, in the order the window reads.
#include "forms/tuner/tab_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "forms/tuner/window_arrangement.h"

namespace antenna::forms::tuner {
namespace {

// Pins down tabOrder, which turns an arrangement into a flat list of control names. The window's
// own arrangement is checked against kControls for coverage and against pairs of neighbours for
// order. Two small arrangements built by hand then cover nested groups with labels, and a name
// that has no row. Each test builds its own list, so they can run in any order.
TEST(TunerTabOrder, CoversEveryFocusTakingControlExactlyOnce) {
  const std::vector<std::string_view> order = tabOrder(tunerArrangement());
  std::map<std::string_view, int> visits;
  for (std::string_view name : order) ++visits[name];
  for (const ControlRow& row : kControls) {
    // Indexing the map gives 0 for a name the walk did not reach, so one comparison catches a
    // control that is missed, visited twice or wrongly included.
    EXPECT_EQ(visits[row.name], takesFocus(row.kind) ? 1 : 0) << row.name;
  }
  EXPECT_TRUE(visits.count("CoilTurnsEdit"));  // an input is among them
}

// Gives the index of the first match; an absent name gives order.size().
std::ptrdiff_t position(const std::vector<std::string_view>& order, std::string_view name) {
  return std::find(order.begin(), order.end(), name) - order.begin();
}

// Pairs of controls the walk must visit in this order, each for a reason a
// user at the keyboard would notice.
TEST(TunerTabOrder, ReadsAsTheWindowDoes) {
  const std::vector<std::string_view> order = tabOrder(tunerArrangement());
  const struct {
    std::string_view first;
    std::string_view then;
    const char* why;
  } cases[] = {
      {"CoilSourceChoice", "CoilShapeChoice", "top to bottom within the coil"},
      {"OutlineSideAEdit", "OutlineSideBEdit", "a then b on the same line"},
      {"CoilInductanceEdit", "CoilResistanceEdit", "L then R on the same line"},
      {"MeasurementFileReadOut", "MeasurementOpenButton", "the file, then its button"},
      {"FitReadOut", "TopologyChoice", "the coil before the circuit"},
      {"PresetChoice", "QualityEdit", "the preset before the Q it sets"},
      {"ToleranceEdit", "ParallelPairsCheck", "the circuit's last line"},
      {"ParallelPairsCheck", "ExactPartsReadOut", "inputs before results"},
      {"ReasonsReadOut", "SmithPlot", "results before plots"},
      {"SmithPlot", "ImpedancePlot", "plots left to right"},
      {"ImpedancePlot", "ReturnLossPlot", "then the next row of plots"},
  };
  for (const auto& c : cases) {
    // The + 1 demands direct neighbours, not just earlier and later: a focus-taking control added
    // between two of these must split their pair.
    EXPECT_EQ(position(order, c.first) + 1, position(order, c.then)) << c.why;
  }
}

TEST(TunerTabOrder, LabelsAndFramesAreSkippedInAnyArrangement) {
  constexpr ControlRow rows[] = {
      {"Frame", ControlKind::kGroup, TextId::kCoilGroup, TextId::kCoilGroup},
      {"Caption", ControlKind::kLabel, TextId::kTurnsCaption, TextId::kTurnsCaption},
      {"Field", ControlKind::kEdit, TextId::kNone, TextId::kTurnsName},
      {"Chart", ControlKind::kPlot, TextId::kSmithPlotTitle, TextId::kSmithPlotTitle},
  };
  // Chart is the last row of the table but stands first here, so the expected result shows that
  // the order comes from the arrangement. Field must be found inside a group that is itself
  // skipped.
  const Arrangement arrangement =
      row(0, {},
          {control("Chart", {1, 1}),
           group("Frame", column(0, {}, {control("Caption", {1, 1}), control("Field", {1, 1})}))});
  EXPECT_EQ(tabOrder(arrangement, rows), (std::vector<std::string_view>{"Chart", "Field"}));
}

TEST(TunerTabOrder, ANameWithoutAControlRowIsAProgrammingError) {
  const Arrangement arrangement = row(0, {}, {control("Nobody", {1, 1})});
  EXPECT_THROW(tabOrder(arrangement), std::logic_error);
}

}  // namespace
}  // namespace antenna::forms::tuner
