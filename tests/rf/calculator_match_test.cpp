#include "rf/calculator_match.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rf/network.h"

namespace antenna::rf {
namespace {

TEST(CalculatorMatch, TypicalRoadGivesTheDisplayedParts) {
  const auto p = calculatorMatch({635.61e-9, 0.31, 0});
  EXPECT_NEAR(p.Rext_ohm, 1.24, 0.005);
  EXPECT_NEAR(p.C1_F * 1e12, 38.16, 0.005);
  EXPECT_NEAR(p.C2_F * 1e12, 178.80, 0.005);
  // Unrounded, they still miss 50 Ohm by the calculator's pi and split.
  const Network n{.coil = {635.61e-9, 0.31, 0}, .parts = p};
  const auto z = inputImpedance(n, 13.56e6, Port::kAntenna);
  EXPECT_GT(std::abs(z - 50.0), 1.0);
}

// The formulas as the calculator writes them, in nH and pF with its folded
// constants: the SI form here must be the same arithmetic.
TEST(CalculatorMatch, EqualsTheCalculatorsOwnUnitsFormulas) {
  for (const double L_nH : {350.0, 635.61, 1500.0, 2500.0}) {
    for (const double R : {0.2, 0.95}) {
      const double Rext = (85.1568 * L_nH * 0.001) / 35 - R;
      const double C0_pF = 1e9 / (7251.68058624 * L_nH);
      const double Cs_pF = std::sqrt((Rext + R) / 50) * C0_pF;
      const auto p = calculatorMatch({L_nH * 1e-9, R, 0});
      EXPECT_NEAR(p.Rext_ohm, Rext, 1e-12 * (std::abs(Rext) + R));
      EXPECT_NEAR(p.C1_F * 1e12, Cs_pF, 1e-12 * Cs_pF);
      EXPECT_NEAR(p.C2_F * 1e12, C0_pF - Cs_pF, 1e-12 * C0_pF);
    }
  }
}

TEST(CalculatorMatch, CoilBelowItsQGivesANegativeRextAsTheFormulaDoes) {
  EXPECT_LT(calculatorMatch({1e-6, 3.0, 0}).Rext_ohm, 0);
}

}  // namespace
}  // namespace antenna::rf
