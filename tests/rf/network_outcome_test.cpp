#include "rf/network_outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "rf/exact_match.h"

namespace antenna::rf {
namespace {

constexpr double kF0 = 13.56e6;

const Network kCalculatorParts{.coil = {635.61e-9, 0.31, 0},
                               .parts = {1.24, 38.16e-12, 178.80e-12}};

// The published impedance of the calculator's parts; Fr as a sweep of the
// same network gives it, Q as the series RLC it is.
TEST(NetworkOutcome, CalculatorsPartsOnTheTypicalRoad) {
  const NetworkOutcome outcome(kCalculatorParts, Port::kChip, {}, 50);
  const SpreadOutcome o = outcome(kCalculatorParts);
  EXPECT_NEAR(o.Zin_abs_ohm, std::abs(std::complex<double>(49.6897, -4.8835)), 1e-3);
  EXPECT_NEAR(o.return_loss_dB, 26.19, 5e-3);
  EXPECT_TRUE(o.in_window);
  const auto s = sweep(kCalculatorParts, Port::kChip, {10e6, 17e6, 7001});
  ASSERT_TRUE(s.resonance_Hz && s.Q);
  EXPECT_NEAR(o.Fr_Hz, *s.resonance_Hz, 1e-9 * kF0);
  EXPECT_NEAR(o.Q, *s.Q, 1e-7 * *s.Q);
  // No Cant, an ideal source: the current is a series RLC's, L with C1 + C2.
  const auto& n = kCalculatorParts;
  const double w_peak = 1 / std::sqrt(n.coil.L_H * (n.parts.C1_F + n.parts.C2_F));
  EXPECT_NEAR(o.Q, w_peak * n.coil.L_H / (n.coil.R_ohm + n.parts.Rext_ohm), 1e-9 * o.Q);
}

TEST(NetworkOutcome, AnExactMatchIsInfiniteOrHugeReturnLossAtZa) {
  Network n = kCalculatorParts;
  n.parts = *exactMatch(n, {}).parts;
  const SpreadOutcome o = NetworkOutcome(n, Port::kChip, {}, 50)(n);
  EXPECT_NEAR(o.Zin_abs_ohm, 50, 1e-9);
  EXPECT_NEAR(o.Zin_phase_deg, 0, 1e-9);
  EXPECT_GT(o.return_loss_dB, 200);
  EXPECT_NEAR(o.Fr_Hz, kF0, 1e-9 * kF0);
}

// No resonance between f/2 and 2 f: Fr and Q are NaN in every trial.
TEST(NetworkOutcome, MarksTheNominalLacksAreNaN) {
  // A 1 nF C1 and no C2 put the series resonance near 5 MHz, below f/2.
  const Network n{.coil = {1e-6, 0.5, 0}, .parts = {0, 1e-9, 0}};
  const NetworkOutcome outcome(n, Port::kChip, {}, 50);
  const SpreadOutcome o = outcome(n);
  EXPECT_TRUE(std::isnan(o.Fr_Hz));
  EXPECT_TRUE(std::isnan(o.Q));
  EXPECT_TRUE(std::isfinite(o.Zin_abs_ohm));
}

TEST(NetworkOutcome, RefusesAnUnusableNominal) {
  Network n = kCalculatorParts;
  n.parts.C1_F = 0;
  EXPECT_THROW(NetworkOutcome(n, Port::kChip, {}, 50), std::invalid_argument);
  EXPECT_THROW(NetworkOutcome(kCalculatorParts, Port::kChip, {}, -50), std::invalid_argument);
}

}  // namespace
}  // namespace antenna::rf
