#include "rf/calculator_coil_rule.h"

#include <gtest/gtest.h>

namespace antenna::rf {
namespace {

// The calculator's own answers (its Lant and Rant texts after the coil button
// on each program's start values); the rule in double must give them to the
// precision of the calculator's 32-bit results.
struct RoadCase {
  const char* name;
  CoilLayout coil;
  double lant_nH;
  double rant_ohm;
};

const RoadCase kRoads[] = {
    {"design tool's start values",
     {CoilOutline::Rectangular, 60.5e-3, 54.5e-3, 2, 1e-3, 0, 0.13e-3},
     635.612121582031,
     0.305015385150909},
    {"compact calculator's start values",
     {CoilOutline::Rectangular, 115e-3, 75e-3, 1, 1e-3, 0, 0.13e-3},
     339.733001708984,
     0.251969248056412},
};

TEST(CalculatorCoilRule, AgreesWithTheCalculatorOnItsRoads) {
  for (const RoadCase& road : kRoads) {
    const auto rule = calculatorCoilRule(road.coil);
    ASSERT_TRUE(rule) << road.name;
    EXPECT_NEAR(rule->L_H * 1e9, road.lant_nH, 1e-6 * road.lant_nH) << road.name;
    EXPECT_NEAR(rule->R_ohm, road.rant_ohm, 1e-6 * road.rant_ohm) << road.name;
  }
}

TEST(CalculatorCoilRule, CircleUsesTheCalculatorsPi) {
  const CoilLayout circle{CoilOutline::Circular, 10e-3, 0, 1, 1e-3, 0, 0.13e-3};
  EXPECT_DOUBLE_EQ(calculatorPerimeter_m(circle), 31.4e-3);
  // A square is the calculator's rectangle with a = b.
  const CoilLayout square{CoilOutline::Square, 50e-3, 0, 2, 1e-3, 1e-3, 35e-6};
  const CoilLayout rectangle{CoilOutline::Rectangular, 50e-3, 50e-3, 2, 1e-3, 1e-3, 35e-6};
  EXPECT_EQ(calculatorCoilRule(square)->L_H, calculatorCoilRule(rectangle)->L_H);
}

TEST(CalculatorCoilRule, NoneForOutlinesTheCalculatorDoesNotKnow) {
  EXPECT_FALSE(calculatorCoilRule({CoilOutline::Hexagonal, 50e-3, 0, 2, 1e-3, 1e-3, 35e-6}));
  EXPECT_FALSE(calculatorCoilRule({CoilOutline::Octagonal, 50e-3, 0, 2, 1e-3, 1e-3, 35e-6}));
}

}  // namespace
}  // namespace antenna::rf
