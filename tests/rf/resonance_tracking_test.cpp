/*
 * Checks that resonance marks can be followed from a nominal network to a slightly or strongly
 * altered one without sweeping again. The nominal network is swept once and reduced to marks;
 * trackResonance then takes those marks and the altered network's ladder. Its answers are compared
 * with a full sweep of the altered network, and with closed forms where the circuit is simple
 * enough. The last test fixes which marks each answer depends on.
 */
#include "rf/resonance_tracking.h"

#include <gtest/gtest.h>

#include <numbers>

#include <cmath>
#include <functional>
#include <string>

#include "rf/exact_match.h"
#include "rf/network.h"

namespace antenna::rf {
namespace {

// Centre of the swept bands, and the scale of the frequency tolerances: 1e-9 of it is 0.0136 Hz.
constexpr double kF0 = 13.56e6;

// Works on its own copy and replaces only the parts. EXPECT is used because ASSERT returns without
// a value and so cannot stand in a function that returns a Network; on failure the network keeps
// the parts it came with.
Network matched(Network n, const MatchTarget& target = {}) {
  const auto m = exactMatch(n, target);
  EXPECT_TRUE(m.parts) << m.reason;
  if (m.parts) n.parts = *m.parts;
  return n;
}

// A change applied in place. The moves scale values instead of setting them, so one list serves
// every network.
struct Move {
  const char* name;
  std::function<void(Network&)> apply;
};

// Where the resonance goes as 1 / sqrt(L), +3 % lowers it by about 1.5 % and -20 % raises it by
// about 12 %. The empty move checks that tracking stays put when started on the answer.
const Move kMoves[] = {
    {"nothing", [](Network&) {}},
    {"C1 +1 %", [](Network& n) { n.parts.C1_F *= 1.01; }},
    {"C2 -2 %", [](Network& n) { n.parts.C2_F *= 0.98; }},
    {"L +3 %, R +10 %",
     [](Network& n) {
       n.coil.L_H *= 1.03;
       n.coil.R_ohm *= 1.1;
     }},
    {"Rext -5 %, C1 -1 %, C2 +1 %",
     [](Network& n) {
       n.parts.Rext_ohm *= 0.95;
       n.parts.C1_F *= 0.99;
       n.parts.C2_F *= 1.01;
     }},
    {"L -20 % (far: Newton may hand over to the bracket)", [](Network& n) { n.coil.L_H *= 0.8; }},
    // Regression: the typical road's resonance moves 29 % up and a second
    // crossing lies 2 MHz above it; a bracket search growing by half each
    // step stepped over both and lost the resonance.
    {"L -40 %", [](Network& n) { n.coil.L_H *= 0.6; }},
};

// The port belongs to the case because the sweep and the ladder must look into the same one for
// their marks to be comparable.
struct NetworkCase {
  const char* name;
  Network network;
  Port port;
};

// Built inside the running test, so a failed match is reported there. The entry with given parts
// skips exactMatch, so its resonance need not sit exactly on 13.56 MHz.
std::vector<NetworkCase> networks() {
  return {
      {"typical road, exact match", matched({.coil = {635.61e-9, 0.31, 0}}), Port::kChip},
      {"typical road, calculator's parts",
       {.coil = {635.61e-9, 0.31, 0}, .parts = {1.24, 38.16e-12, 178.80e-12}},
       Port::kChip},
      {"1.5 uH with Cant behind the EMC filter",
       matched({.coil = {1.5e-6, 1.0, 3e-12}, .emc = kEmcFilterSingleEnded}), Port::kChip},
      {"differential 700 Ohm with EMC",
       matched({.topology = Topology::kDifferential,
                .coil = {1.5e-6, 1.0, 0},
                .emc = kEmcFilterDifferential},
               {.Z_ohm = 700}),
       Port::kChip},
      {"balun 0.7, antenna port",
       matched({.topology = Topology::kBalun, .coil = {1.0e-6, 0.5, 0}, .balun_ratio = 0.7}),
       Port::kAntenna},
  };
}

// Tracking from the nominal's marks lands where a sweep of the moved network
// finds its marks, which that sweep refines to 1e-10 of the frequency.
TEST(ResonanceTracking, AgreesWithASweepOfTheMovedNetwork) {
  for (const auto& c : networks()) {
    // 6.78 to 27.12 MHz leaves room for the largest move: a resonance 29 % up is near 17.5 MHz,
    // still inside the band.
    const SweepRange band{kF0 / 2, 2 * kF0, 1501};
    const auto nominal = resonanceMarks(sweep(c.network, c.port, band));
    ASSERT_TRUE(nominal.resonance_Hz && nominal.bandwidth_low_Hz) << c.name;
    for (const auto& move : kMoves) {
      SCOPED_TRACE(std::string(c.name) + ", " + move.name);
      // A fresh copy for each move keeps the changes from piling up and leaves the nominal marks
      // valid for all of them.
      Network moved = c.network;
      move.apply(moved);
      const auto swept = sweep(moved, c.port, band);
      const auto tracked = trackResonance(networkLadder(moved, c.port), nominal);
      ASSERT_TRUE(swept.resonance_Hz && swept.Q);
      ASSERT_TRUE(tracked.resonance_Hz && tracked.Q);
      EXPECT_NEAR(*tracked.resonance_Hz, *swept.resonance_Hz, 1e-9 * kF0);
      EXPECT_NEAR(*tracked.current_peak_Hz, *swept.current_peak_Hz, 1e-9 * kF0);
      EXPECT_NEAR(*tracked.bandwidth_low_Hz, *swept.bandwidth_low_Hz, 1e-9 * kF0);
      EXPECT_NEAR(*tracked.bandwidth_high_Hz, *swept.bandwidth_high_Hz, 1e-9 * kF0);
      // Looser than the frequencies, because errors in the edges count against the bandwidth
      // instead of the carrier. At a Q of 35 the band is 387 kHz wide, and 0.0136 Hz on both edges
      // already makes 7e-8 of it.
      EXPECT_NEAR(*tracked.Q, *swept.Q, 1e-7 * *swept.Q);
    }
  }
}

// Without Cant and with an ideal source the coil current is a series RLC's,
// L with C1 + C2: its peak and Q have closed forms to check the tracking by.
TEST(ResonanceTracking, CurrentPeakAndQOfASeriesRlc) {
  const Network n = matched({.coil = {635.61e-9, 0.31, 0}});
  const auto nominal = resonanceMarks(sweep(n, Port::kChip, {kF0 / 2, 2 * kF0, 1501}));
  for (const double c1_factor : {0.97, 1.0, 1.01, 1.05}) {
    Network moved = n;
    moved.parts.C1_F *= c1_factor;
    const auto tracked = trackResonance(networkLadder(moved, Port::kChip), nominal);
    ASSERT_TRUE(tracked.current_peak_Hz && tracked.Q);
    const double L = moved.coil.L_H;
    // An angular frequency, so it is divided by 2 pi before the comparison but enters Q = w L / R
    // as it is. A series RLC's half-power edges lie exactly R / L apart, which is why Q can be
    // held to 1e-9 here; R is the coil's plus Rext.
    const double w_peak = 1 / std::sqrt(L * (moved.parts.C1_F + moved.parts.C2_F));
    EXPECT_NEAR(*tracked.current_peak_Hz, w_peak / (2 * std::numbers::pi), 1e-9 * kF0);
    EXPECT_NEAR(*tracked.Q, w_peak * L / (moved.coil.R_ohm + moved.parts.Rext_ohm),
                1e-9 * *tracked.Q);
  }
}

TEST(ResonanceTracking, WhatTheNominalLacksStaysAbsent) {
  const Network n = matched({.coil = {635.61e-9, 0.31, 0}});
  const Ladder ladder = networkLadder(n, Port::kChip);
  const auto full = resonanceMarks(sweep(n, Port::kChip, {kF0 / 2, 2 * kF0, 1501}));
  EXPECT_FALSE(trackResonance(ladder, {}).resonance_Hz);
  // Dropping a single edge is enough to lose Q, while the resonance and the current peak are still
  // tracked.
  ResonanceMarks no_edges = full;
  no_edges.bandwidth_high_Hz.reset();
  const auto tracked = trackResonance(ladder, no_edges);
  EXPECT_TRUE(tracked.resonance_Hz);
  EXPECT_TRUE(tracked.current_peak_Hz);
  EXPECT_FALSE(tracked.Q);
  // The reverse case: Q follows from the current peak and the edges, so it survives without a
  // nominal resonance.
  ResonanceMarks peak_only = full;
  peak_only.resonance_Hz.reset();
  const auto from_peak = trackResonance(ladder, peak_only);
  EXPECT_FALSE(from_peak.resonance_Hz);
  EXPECT_TRUE(from_peak.Q);
}

}  // namespace
}  // namespace antenna::rf
