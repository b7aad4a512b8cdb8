#include "rf/sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rf/exact_match.h"

namespace antenna::rf {
namespace {

constexpr double kF0 = 13.56e6;

Network matched(Network n, const MatchTarget& target) {
  const auto m = exactMatch(n, target);
  EXPECT_TRUE(m.parts) << m.reason;
  if (m.parts) n.parts = *m.parts;
  return n;
}

TEST(SweepGrid, DefaultRangeHoldsTheCarrierExactly) {
  const SweepRange range;
  EXPECT_EQ(sweepFrequency(range, 0), 10e6);
  EXPECT_EQ(sweepFrequency(range, 356), kF0);
  EXPECT_EQ(sweepFrequency(range, 700), 17e6);
  const auto s = sweep(Network{.coil = {1e-6, 0.5, 0}, .parts = {1, 30e-12, 100e-12}}, Port::kChip);
  ASSERT_EQ(s.points.size(), 701u);
  EXPECT_EQ(s.points[356].f_Hz, kF0);
  EXPECT_EQ(s.points.back().f_Hz, 17e6);
}

// Whatever the topology, port or source, the grid point at f0 is what the
// single-frequency evaluation gives there.
TEST(Sweep, PointAtF0IsTheSingleFrequencyAnswer) {
  const Network networks[] = {
      {.coil = {635.61e-9, 0.31, 0}, .parts = {1.24, 38.16e-12, 178.80e-12}},
      {.topology = Topology::kDifferential,
       .coil = {1.5e-6, 1.0, 6e-12},
       .parts = {1.3, 47e-12, 130e-12},
       .emc = kEmcFilterDifferential},
      {.topology = Topology::kBalun,
       .coil = {1.5e-6, 1.0, 0},
       .parts = {2.65, 25e-12, 67e-12},
       .emc = kEmcFilterDifferential,
       .balun_ratio = 0.7},
  };
  for (const auto& n : networks) {
    for (const Port port : {Port::kAntenna, Port::kChip}) {
      for (const double source : {0.0, 50.0}) {
        const auto s = sweep(n, port, {}, {.source_ohm = source});
        const auto& p = s.points[356];
        const auto z = inputImpedance(n, kF0, port);
        EXPECT_NEAR(std::abs(p.Z_ohm - z), 0, 1e-12 * std::abs(z));
        const auto current = respond(networkLadder(n, port), kF0, 0, source).load_current_A_per_V;
        EXPECT_NEAR(std::abs(p.current_A_per_V - current), 0, 1e-12 * std::abs(current));
      }
    }
  }
}

TEST(SweepPoint, ReflectionOf100OhmAgainst50) {
  // Gamma 1/3: VSWR 2, return loss 20 log10 3 = 9.542 dB.
  const auto p = evaluatePoint(Ladder{}.seriesR(100), kF0, {});
  EXPECT_NEAR(p.gamma.real(), 1.0 / 3, 1e-15);
  EXPECT_NEAR(p.vswr(), 2, 1e-14);
  EXPECT_NEAR(p.return_loss_dB(), 9.5424250943932, 1e-12);
  EXPECT_NEAR(p.phase_deg(), 0, 1e-12);
  EXPECT_NEAR(p.current_magnitude_A_per_V(), 0.01, 1e-16);
}

// After an exact match without Cant, from the chip and with an ideal
// voltage source, the coil current is a series RLC's (L with C1 + C2): its
// -3 dB bandwidth is (R + Rext) / (2 pi L) and its Q is the target Q times
// f_peak / f0. This ties the match, the network and the sweep together, and
// holds for the differential match only with Rext = w L/(2Q) - R/2.
struct QCase {
  const char* name;
  Network network;
  MatchTarget target;
};

TEST(Sweep, CurrentBandwidthGivesTheMatchedQ) {
  const QCase cases[] = {
      {"typical road, Q 35", {.coil = {635.61e-9, 0.31, 0}}, {}},
      {"1.5 uH, Q 35", {.coil = {1.5e-6, 1.0, 0}}, {}},
      {"2.5 uH, Q 20 into 20 Ohm", {.coil = {2.5e-6, 0.95, 0}}, {.Z_ohm = 20, .Q = 20}},
      {"1 uH, Q 100", {.coil = {1e-6, 0.5, 0}}, {.Q = 100}},
      {"differential 1.5 uH, 700 Ohm",
       {.topology = Topology::kDifferential, .coil = {1.5e-6, 1.0, 0}},
       {.Z_ohm = 700}},
      {"differential 1 uH, 100 Ohm, Q 20",
       {.topology = Topology::kDifferential, .coil = {1e-6, 0.5, 0}},
       {.Z_ohm = 100, .Q = 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Network n = matched(c.network, c.target);
    const double k = n.topology == Topology::kDifferential ? 2 : 1;
    const double C = (n.parts.C1_F + n.parts.C2_F) / k;
    const double R = n.coil.R_ohm + k * n.parts.Rext_ohm;
    const auto s = sweep(n, Port::kChip, {}, {.reference_ohm = c.target.Z_ohm});
    ASSERT_TRUE(s.current_peak_Hz && s.bandwidth_Hz && s.Q && s.resonance_Hz);
    const double f_peak = 1 / (2 * std::numbers::pi * std::sqrt(n.coil.L_H * C));
    EXPECT_NEAR(*s.current_peak_Hz, f_peak, 1e-6 * f_peak);
    const double bandwidth = R / (2 * std::numbers::pi * n.coil.L_H);
    EXPECT_NEAR(*s.bandwidth_Hz, bandwidth, 1e-7 * bandwidth);
    EXPECT_NEAR(*s.Q, c.target.Q * f_peak / kF0, 1e-6 * c.target.Q);
    // Matched to a real Za at f0, so the impedance's phase crosses zero there.
    EXPECT_NEAR(*s.resonance_Hz, kF0, 1e-9 * kF0);
    EXPECT_GT(s.points[356].return_loss_dB(), 100);
  }
}

TEST(Sweep, ResonanceDoesNotDependOnTheGrid) {
  // The calculator's parts resonate a little off 13.56 MHz; a grid of 11
  // points finds the same crossing as one of 7001.
  const Network n{.coil = {635.61e-9, 0.31, 0}, .parts = {1.24, 38.16e-12, 178.80e-12}};
  const auto coarse = sweep(n, Port::kChip, {.from_Hz = 13e6, .to_Hz = 14e6, .points = 11});
  const auto fine = sweep(n, Port::kChip, {.from_Hz = 10e6, .to_Hz = 17e6, .points = 7001});
  ASSERT_TRUE(coarse.resonance_Hz && fine.resonance_Hz);
  EXPECT_NEAR(*coarse.resonance_Hz, *fine.resonance_Hz, 1e-3);
  EXPECT_GT(std::abs(*fine.resonance_Hz - kF0), 10e3);
}

// Regression: on a grid coarser than the bandwidth the grid's largest current
// lies below half the refined peak's; the edges were then sought beside that
// point instead of beside the peak, and 8 points over 10 to 17 MHz gave a
// bandwidth of -1640 kHz and a Q of -8.3 for the calculator's parts.
TEST(Sweep, CoarseGridsFindTheSameBandwidth) {
  const Network n{.coil = {635.61e-9, 0.31, 0}, .parts = {1.24, 38.16e-12, 178.80e-12}};
  const auto fine = sweep(n, Port::kChip, {10e6, 17e6, 7001});
  ASSERT_TRUE(fine.bandwidth_Hz && fine.Q);
  for (const int points : {3, 4, 8, 11, 16, 71}) {
    SCOPED_TRACE(points);
    const auto coarse = sweep(n, Port::kChip, {10e6, 17e6, points});
    ASSERT_TRUE(coarse.bandwidth_Hz && coarse.Q);
    EXPECT_NEAR(*coarse.bandwidth_low_Hz, *fine.bandwidth_low_Hz, 1e-3);
    EXPECT_NEAR(*coarse.bandwidth_high_Hz, *fine.bandwidth_high_Hz, 1e-3);
    EXPECT_NEAR(*coarse.Q, *fine.Q, 1e-6);
  }
}

TEST(Sweep, PeakAtTheBandsEdgeOrEdgesOutsideGiveNoBandwidth) {
  const Network n = matched({.coil = {635.61e-9, 0.31, 0}}, {});
  // Entirely below the resonance: the largest current is at the top end.
  const auto below = sweep(n, Port::kChip, {.from_Hz = 10e6, .to_Hz = 12e6, .points = 201});
  EXPECT_FALSE(below.current_peak_Hz);
  EXPECT_FALSE(below.bandwidth_Hz);
  EXPECT_FALSE(below.Q);
  EXPECT_GT(below.current_peak_A_per_V, 0);
  // The peak inside, its upper -3 dB edge (about 13.73 MHz) outside.
  const auto narrow = sweep(n, Port::kChip, {.from_Hz = 13e6, .to_Hz = 13.7e6, .points = 71});
  EXPECT_TRUE(narrow.current_peak_Hz);
  EXPECT_FALSE(narrow.bandwidth_Hz);
  EXPECT_FALSE(narrow.Q);
}

TEST(Sweep, MatchedSourceRoughlyHalvesTheQ) {
  const Network n = matched({.coil = {1.5e-6, 1.0, 0}}, {});
  const auto ideal = sweep(n, Port::kChip);
  const auto loaded = sweep(n, Port::kChip, {}, {.source_ohm = 50});
  ASSERT_TRUE(ideal.Q && loaded.Q);
  EXPECT_NEAR(*loaded.Q / *ideal.Q, 0.5, 0.05);
}

struct BadSweep {
  const char* quantity;
  SweepRange range;
  SweepOptions options;
};

TEST(SweepValidate, NamesTheQuantityAndSweepRefuses) {
  EXPECT_FALSE(validate(SweepRange{}));
  EXPECT_FALSE(validate(SweepOptions{}));
  const BadSweep cases[] = {
      {"from_Hz", {.from_Hz = 0}, {}},
      {"from_Hz", {.from_Hz = std::nan("")}, {}},
      {"to_Hz", {.to_Hz = INFINITY}, {}},
      {"to_Hz", {.from_Hz = 13e6, .to_Hz = 13e6}, {}},
      {"to_Hz", {.from_Hz = 17e6, .to_Hz = 10e6}, {}},
      {"points", {.points = 1}, {}},
      {"points", {.points = -701}, {}},
      {"points", {.points = kMaxSweepPoints + 1}, {}},
      {"reference_ohm", {}, {.reference_ohm = 0}},
      {"source_ohm", {}, {.source_ohm = -1}},
      {"f0_Hz", {}, {.f0_Hz = std::nan("")}},
  };
  const Network n{.coil = {1e-6, 0.5, 0}, .parts = {1, 30e-12, 100e-12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quantity);
    auto bad = validate(c.range);
    if (!bad) bad = validate(c.options);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->quantity, c.quantity);
    try {
      sweep(n, Port::kChip, c.range, c.options);
      ADD_FAILURE() << "sweep accepted it";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), bad->message());
    }
  }
  Network bad_network = n;
  bad_network.coil.L_H = -1e-6;
  EXPECT_THROW(sweep(bad_network, Port::kChip), std::invalid_argument);
}

TEST(SweepValidate, TheCapItselfIsAccepted) {
  const auto s = sweep(Network{.coil = {1e-6, 0.5, 0}, .parts = {1, 30e-12, 100e-12}},
                       Port::kAntenna, {.from_Hz = 13e6, .to_Hz = 14e6, .points = kMaxSweepPoints});
  EXPECT_EQ(s.points.size(), static_cast<std::size_t>(kMaxSweepPoints));
}

}  // namespace
}  // namespace antenna::rf
