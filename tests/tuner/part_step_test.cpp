// Stepping a part through its series moves the resonance the way physics
// says: more capacitance, a lower resonance of the coil current (L with
// C1 + C2). The phase zero crossing nearest the carrier is not checked: with
// C2 at 200 pF it jumps from the lower of Zin's two crossings (13.51 MHz) to
// the upper one (14.08 MHz).
#include "logic/tuner/part_step.h"

#include <gtest/gtest.h>

#include "logic/tuner/recompute.h"

namespace antenna::tuner {
namespace {

struct StepCase {
  const char* name;
  TunerPart part;
  int steps;
  double expected_SI;  // E24 from the typical road's single part
  bool Fr_rises;
};

class StepPart : public testing::TestWithParam<StepCase> {};

TEST_P(StepPart, MovesThroughTheSeriesAndFrTheRightWay) {
  const StepCase& c = GetParam();
  TunerInputs in;
  in.parts_use = PartsUse::kSingles;  // 1.2 Ohm, 39 pF, 180 pF
  const TunerResults before = recompute(in);
  const StepResult step = stepPart(in, c.part, c.steps);
  ASSERT_TRUE(step.message.empty()) << step.message;
  const double now = *step.inputs.fitted_SI[static_cast<std::size_t>(c.part)];
  EXPECT_NEAR(now, c.expected_SI, c.expected_SI * 1e-12);
  const TunerResults after = recompute(step.inputs);
  ASSERT_TRUE(before.current_peak_Hz && after.current_peak_Hz);
  if (c.Fr_rises)
    EXPECT_GT(*after.current_peak_Hz, *before.current_peak_Hz);
  else
    EXPECT_LT(*after.current_peak_Hz, *before.current_peak_Hz);
}

INSTANTIATE_TEST_SUITE_P(E24, StepPart,
                         testing::Values(StepCase{"C2_up", TunerPart::kC2, +1, 200e-12, false},
                                         StepCase{"C2_down", TunerPart::kC2, -1, 160e-12, true},
                                         StepCase{"C1_up", TunerPart::kC1, +1, 43e-12, false},
                                         StepCase{"C1_down_two", TunerPart::kC1, -2, 33e-12, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StepPartEdges, PairStepsToTheNeighbourAndEndsAreSaid) {
  TunerInputs in;  // pairs: C1 = 33 + 5.6 = 38.6 pF, between 36 and 39
  EXPECT_NEAR(*stepPart(in, TunerPart::kC1, +1).inputs.fitted_SI[1], 39e-12, 1e-21);
  EXPECT_NEAR(*stepPart(in, TunerPart::kC1, -1).inputs.fitted_SI[1], 36e-12, 1e-21);
  in.fitted_SI[1] = 10e-9;  // the top of the capacitor range
  const StepResult top = stepPart(in, TunerPart::kC1, +1);
  EXPECT_FALSE(top.message.empty());
  EXPECT_TRUE(top.inputs == in);
}

}  // namespace
}  // namespace antenna::tuner
