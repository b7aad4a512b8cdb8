#include "rf/self_capacitance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace antenna::rf {
namespace {

constexpr double kEpsilon0 = 8.8541878128e-12;

TEST(CompleteEllipticK, PublishedValues) {
  EXPECT_DOUBLE_EQ(completeEllipticK(0), std::numbers::pi / 2);
  // K(1/sqrt 2) = Gamma(1/4)^2 / (4 sqrt(pi)).
  EXPECT_NEAR(completeEllipticK(1 / std::numbers::sqrt2), 1.8540746773013719, 1e-14);
}

// With k = 1/sqrt(2) the strips are their own conformal image, K(k') = K(k),
// and C' = eps0 eps_eff exactly: s = 2 w / (sqrt(2) - 1).
TEST(CoplanarStrips, SelfDualGapGivesEpsilonItself) {
  const double w = 1e-3;
  const double s = 2 * w / (std::numbers::sqrt2 - 1);
  EXPECT_NEAR(coplanarStripCapacitance_F_per_m(w, s, 2.7), 2.7 * kEpsilon0, 1e-12 * kEpsilon0);
}

// Hilberg's closed form K(k') / K(k) = ln(2 (1 + sqrt k') / (1 - sqrt k')) / pi,
// good to a few ppm for k <= 0.7, checks the mean from the other side; the last
// row is a hair-thin gap where 1 - k^2 rounds to 1.
TEST(CoplanarStrips, FollowsHilbergsFormula) {
  struct Row {
    double w;
    double s;
  };
  for (const Row row : {Row{1e-3, 1e-3}, Row{1e-3, 0.2e-3}, Row{0.3e-3, 0.2e-3}, Row{10, 1e-9}}) {
    const double span = row.s + 2 * row.w;
    const double kPrime = 2 * std::sqrt(row.w * (row.s + row.w)) / span;
    const double ratio =
        std::log(2 * (1 + std::sqrt(kPrime)) / (1 - std::sqrt(kPrime))) / std::numbers::pi;
    // 1 - sqrt(k') loses digits for the thin gap: there 1 - sqrt(k') ~ k^2 / 4.
    const double thinGap = std::log(16 / std::pow(row.s / span, 2)) / std::numbers::pi;
    const double expected = row.s < 1e-6 ? thinGap : ratio;
    EXPECT_NEAR(coplanarStripCapacitance_F_per_m(row.w, row.s, 1) / kEpsilon0, expected,
                1e-5 * expected)
        << "w " << row.w << ", s " << row.s;
  }
}

TEST(TurnToTurnCapacitance, SingleTurnHasNoneAndNoResonance) {
  const CoilLayout loop{CoilOutline::Circular, 0.08, 0, 1, 1e-3, 0, 35e-6};
  EXPECT_EQ(turnToTurnCapacitance_F(loop), 0);
  EXPECT_FALSE(selfResonance_Hz(1e-6, 0));
  EXPECT_FALSE(selfResonance_Hz(-1e-6, 1e-12));
  // 1 uH with 1 pF: 159.15 MHz.
  EXPECT_NEAR(*selfResonance_Hz(1e-6, 1e-12), 159.155e6, 0.001e6);
}

// More turns in the same outline: the per-gap voltage falls as 1/N, so the
// stored energy, and C_self, falls although the gaps add up.
TEST(TurnToTurnCapacitance, FallsAsTurnsAreAdded) {
  CoilLayout coil{CoilOutline::Square, 0.06, 0, 2, 0.5e-3, 0.5e-3, 35e-6};
  double previous = turnToTurnCapacitance_F(coil);
  for (double turns = 3; turns <= 8; ++turns) {
    coil.turns = turns;
    const double now = turnToTurnCapacitance_F(coil);
    EXPECT_LT(now, previous) << turns << " turns";
    previous = now;
  }
}

}  // namespace
}  // namespace antenna::rf
