#include "rf/exact_match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rf/l_section.h"

namespace antenna::rf {
namespace {

constexpr double kW0 = 2 * std::numbers::pi * 13.56e6;

struct PublishedMatch {
  const char* source;
  CoilModel coil;
  double Rext_ohm, C1_pF, C2_pF;
  double Rext_step, C_step;  // one unit of the last published digit
};

TEST(ExactMatch, PublishedSingleEndedMatchesAtQ35Into50Ohm) {
  const PublishedMatch cases[] = {
      {"reference pages", {1.5e-6, 1.0, 0}, 2.6514, 24.948, 67.095, 1e-4, 1e-3},
      {"reference pages", {1.0e-6, 0.5, 0}, 1.9343, 30.642, 107.519, 1e-4, 1e-3},
      {"reference pages", {2.5e-6, 0.95, 0}, 5.1357, 19.281, 35.907, 1e-4, 1e-3},
      {"calculator's typical road", {635.61e-9, 0.31, 0}, 1.2373, 38.623, 178.954, 1e-4, 1e-3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const auto m = exactMatch({.coil = c.coil}, {});
    ASSERT_TRUE(m.parts) << m.reason;
    EXPECT_NEAR(m.parts->Rext_ohm, c.Rext_ohm, c.Rext_step / 2);
    EXPECT_NEAR(m.parts->C1_F * 1e12, c.C1_pF, c.C_step / 2);
    EXPECT_NEAR(m.parts->C2_F * 1e12, c.C2_pF, c.C_step / 2);
  }
}

// Every topology, with and without Cant and the EMC filter, over coils, Q
// and Za: wherever a match exists it shows exactly Za at the port it was
// made for, and the coil with Rext has exactly the target Q.
struct Generated {
  std::string name;
  Network network;
  MatchTarget target;
};

std::vector<Generated> generatedProblems() {
  std::vector<Generated> out;
  const CoilModel coils[] = {{0.35e-6, 0.2, 0},
                             {0.7e-6, 1.7, 9.12e-12},
                             {1.5e-6, 1.0, 0},
                             {1.5e-6, 1.0, 5e-12},
                             {2.5e-6, 0.95, 12e-12}};
  for (const auto& coil : coils) {
    for (const Topology topology :
         {Topology::kSingleEnded, Topology::kDifferential, Topology::kBalun}) {
      const bool two_lines = topology != Topology::kSingleEnded;
      for (const bool emc : {false, true}) {
        for (const Port port : {Port::kChip, Port::kAntenna}) {
          for (const double Q : {20.0, 35.0, 100.0}) {
            for (const double Za : topology == Topology::kDifferential
                                       ? std::vector<double>{100, 700}
                                       : std::vector<double>{20, 50}) {
              Network n{.topology = topology, .coil = coil, .balun_ratio = 1.4};
              if (emc) n.emc = two_lines ? kEmcFilterDifferential : kEmcFilterSingleEnded;
              out.push_back({std::string(topologyName(topology)) + (emc ? " emc" : "") +
                                 (port == Port::kChip ? " chip" : " antenna") + " L=" +
                                 std::to_string(coil.L_H) + " C=" + std::to_string(coil.C_F) +
                                 " Q=" + std::to_string(Q) + " Za=" + std::to_string(Za),
                             n, MatchTarget{.Z_ohm = Za, .Q = Q, .port = port}});
            }
          }
        }
      }
    }
  }
  return out;
}

TEST(ExactMatch, GivesExactlyZaAndTheTargetQWheneverItExists) {
  int matched = 0;
  for (const auto& g : generatedProblems()) {
    SCOPED_TRACE(g.name);
    const auto m = exactMatch(g.network, g.target);
    if (!m.parts) {
      EXPECT_NE(m.failure, MatchFailure::kNone);
      EXPECT_FALSE(m.reason.empty());
      continue;
    }
    ++matched;
    EXPECT_EQ(m.failure, MatchFailure::kNone);
    Network n = g.network;
    n.parts = *m.parts;
    const auto z = inputImpedance(n, g.target.f0_Hz, g.target.port);
    EXPECT_NEAR(z.real(), g.target.Z_ohm, 1e-9 * g.target.Z_ohm);
    EXPECT_NEAR(z.imag(), 0, 1e-9 * g.target.Z_ohm);
    // The whole coil with both Rexts (differential) or its one Rext.
    const auto coil = coilImpedance(n.coil, g.target.f0_Hz);
    const double k = n.topology == Topology::kDifferential ? 2 : 1;
    const double Q = coil.imag() / (coil.real() + k * m.parts->Rext_ohm);
    EXPECT_NEAR(Q, g.target.Q, 1e-9 * g.target.Q);
  }
  // Most of the table is matchable; a table that matched nothing would
  // check nothing.
  EXPECT_GT(matched, 300);
}

// The reference pages write the differential Rext as w L / (2Q) - Rcoil.
// Rcoil must be half the coil's resistance for the loop to have Q; with the
// whole coil's R it would have more.
TEST(ExactMatch, DifferentialRextUsesHalfTheCoilsResistance) {
  const CoilModel coil{1.5e-6, 1.0, 0};
  const auto m =
      exactMatch({.topology = Topology::kDifferential, .coil = coil}, {.Z_ohm = 700, .Q = 35});
  ASSERT_TRUE(m.parts) << m.reason;
  const double wL = kW0 * coil.L_H;
  EXPECT_NEAR(m.parts->Rext_ohm, wL / (2 * 35) - coil.R_ohm / 2, 1e-12);
  const double Rext_whole_R = wL / (2 * 35) - coil.R_ohm;
  EXPECT_GT(wL / (coil.R_ohm + 2 * Rext_whole_R), 40);
}

// One row per reason no match exists, each built to meet exactly that one.
struct Infeasible {
  const char* why;
  Network network;
  MatchTarget target;
  MatchFailure failure;
};

TEST(ExactMatch, NamesTheReasonWhenNoMatchExists) {
  const Infeasible cases[] = {
      {"1 uH with 200 pF resonates at 11.3 MHz",
       {.coil = {1e-6, 0.5, 200e-12}},
       {},
       MatchFailure::kCoilSelfResonantBelowF0},
      {"1 uH with 100 pF resonates at 15.9 MHz: Leff 3.7 L",
       {.coil = {1e-6, 0.5, 100e-12}},
       {},
       MatchFailure::kCoilSelfResonanceTooClose},
      {"1 uH, 3 Ohm has Q 28 < 35", {.coil = {1e-6, 3.0, 0}}, {}, MatchFailure::kCoilBelowTargetQ},
      {"10 nH at Q 35: parallel resistance 30 Ohm < 50",
       {.coil = {10e-9, 0.01, 0}},
       {},
       MatchFailure::kBranchConductanceTooHigh},
      {"30 uH at Q 35: series resistance 73 Ohm > 50",
       {.coil = {30e-6, 1.0, 0}},
       {},
       MatchFailure::kShuntCapacitorNegative},
      {"3 nF behind the chip leaves an inductive target",
       {.coil = {10e-9, 0.01, 0}, .emc = EmcFilter{0, 3e-9}},
       {},
       MatchFailure::kSeriesCapacitorNegative},
      {"differential: each half below Q",
       {.topology = Topology::kDifferential, .coil = {1e-6, 3.0, 0}},
       {.Z_ohm = 700},
       MatchFailure::kCoilBelowTargetQ},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const auto m = exactMatch(c.network, c.target);
    EXPECT_FALSE(m.parts);
    EXPECT_EQ(m.failure, c.failure) << m.reason;
    EXPECT_FALSE(m.reason.empty());
    EXPECT_FALSE(failureName(c.failure).empty());
  }
}

// The reference pages call the no-root case a branch conductance BELOW
// 1/Za. It is the other way round: the L-section reaches Za only when the
// branch's parallel resistance is at least Za, so no root means a
// conductance ABOVE 1/Za.
TEST(LSection, NoRealRootMeansConductanceAbove1OverZa) {
  const double Za = 50;
  for (const double Rp : {10.0, 49.0, 51.0, 2000.0}) {
    // A branch of parallel resistance Rp and some inductive susceptance.
    const std::complex<double> y(1 / Rp, -0.01);
    const auto s = solveLSection(y, Za, kW0);
    EXPECT_EQ(s.failure == LSectionFailure::kBranchConductanceTooHigh, 1 / Rp > 1 / Za) << Rp;
  }
}

TEST(ExactMatch, MarginAroundSelfResonanceIsTheTargetsToChoose) {
  // Leff is 3.7 L: refused by default, matched when the caller accepts 4.
  const Network n{.coil = {1e-6, 0.5, 100e-12}};
  EXPECT_FALSE(exactMatch(n, {}).parts);
  EXPECT_TRUE(exactMatch(n, {.max_inductance_ratio = 4}).parts);
}

struct BadTarget {
  const char* quantity;
  MatchTarget target;
};

TEST(MatchTargetValidate, NamesTheQuantity) {
  EXPECT_FALSE(validate(MatchTarget{}));
  const BadTarget cases[] = {
      {"Z_ohm", {.Z_ohm = 0}},
      {"Z_ohm", {.Z_ohm = -50}},
      {"Q", {.Q = std::nan("")}},
      {"f0_Hz", {.f0_Hz = INFINITY}},
      {"max_inductance_ratio", {.max_inductance_ratio = 1}},
  };
  for (const auto& c : cases) {
    const auto bad = validate(c.target);
    ASSERT_TRUE(bad) << c.quantity;
    EXPECT_EQ(bad->quantity, c.quantity);
  }
}

}  // namespace
}  // namespace antenna::rf

namespace antenna::rf {
namespace {

// An unusable coil or target is an error, told apart from a coil that has
// no match: the error names the quantity, a missing match names a reason.
TEST(ExactMatch, RefusesUnusableInputWithTheQuantitysName) {
  const auto message = [](const Network& n, const MatchTarget& t) -> std::string {
    try {
      exactMatch(n, t);
    } catch (const std::invalid_argument& e) {
      return e.what();
    }
    return "accepted";
  };
  EXPECT_EQ(message({.coil = {0, 1, 0}}, {}), "coil.L_H must be positive and finite (got 0)");
  EXPECT_EQ(message({.coil = {1e-6, std::nan(""), 0}}, {}),
            "coil.R_ohm must be positive and finite (got NaN)");
  EXPECT_EQ(message({.coil = {1e-6, 1, 0}, .emc = EmcFilter{-1e-6, 68e-12}}, {}),
            "emc.L0_H must be zero or positive, and finite (got -1e-06)");
  EXPECT_EQ(message({.coil = {1e-6, 1, 0}}, {.Q = -35}), "Q must be positive and finite (got -35)");
  // The parts a match replaces are not looked at.
  EXPECT_EQ(message({.coil = {1e-6, 0.5, 0}, .parts = {-1, 0, -1}}, {}), "accepted");
  EXPECT_THROW(matchCapacitors({.coil = {1e-6, 0.5, 0}, .parts = {-1, 0, 0}}, {}),
               std::invalid_argument);
}

}  // namespace
}  // namespace antenna::rf
