#include "rf/tuning_advice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <string>

#include "rf/exact_match.h"
#include "rf/sweep.h"

namespace antenna::rf {
namespace {

constexpr double kF0 = 13.56e6;

Network matched(Network n, const MatchTarget& target) {
  const auto m = exactMatch(n, target);
  EXPECT_TRUE(m.parts) << m.reason;
  if (m.parts) n.parts = *m.parts;
  return n;
}

Network detuned(Network n, double C1_factor, double C2_factor) {
  n.parts.C1_F *= C1_factor;
  n.parts.C2_F *= C2_factor;
  return n;
}

struct Detuned {
  const char* name;
  Network network;
  double Za;
  bool rules_hold;  // the reference pages' rules of thumb apply from the chip
};

PartChange expectedChange(double from, double to) {
  if (std::abs(to - from) <= 1e-6 * from) return PartChange::kKeep;
  return to > from ? PartChange::kMore : PartChange::kLess;
}

// Matched networks of every topology, pulled out of the window by their
// capacitors; the advice must bring each back, and its directions must be
// the reference pages' rules.
TEST(TuningAdvice, BringsDetunedNetworksBackByTheReferenceRules) {
  const Network road = matched({.coil = {635.61e-9, 0.31, 0}}, {});
  const Network differential =
      matched({.topology = Topology::kDifferential, .coil = {1.5e-6, 1.0, 5e-12}}, {.Z_ohm = 700});
  const Network filtered = matched({.coil = {1e-6, 0.5, 3e-12}, .emc = kEmcFilterSingleEnded}, {});
  const Network balun = matched({.topology = Topology::kBalun,
                                 .coil = {2.5e-6, 0.95, 0},
                                 .emc = kEmcFilterDifferential,
                                 .balun_ratio = 0.8},
                                {});
  const Detuned cases[] = {
      {"both 10 % low", detuned(road, 0.9, 0.9), 50, true},
      {"C1 10 % high", detuned(road, 1.1, 1.0), 50, true},
      {"C2 5 % high", detuned(road, 1.0, 1.05), 50, true},
      {"C1 low, C2 high", detuned(road, 0.95, 1.03), 50, true},
      {"C1 high, C2 low", detuned(road, 1.08, 0.97), 50, true},
      {"differential, C2 4 % low", detuned(differential, 1.0, 0.96), 700, true},
      {"differential, C1 15 % high", detuned(differential, 1.15, 1.0), 700, true},
      // From the chip the phase stays capacitive from 12 to 15 MHz; the
      // nearest crossing is the filter's, at 17.8 MHz, yet C2 must come down.
      {"behind the EMC filter, C2 3 % high", detuned(filtered, 1.0, 1.03), 50, false},
      {"behind the EMC filter, C1 12 % low", detuned(filtered, 0.88, 1.0), 50, false},
      {"balun and filter, both 6 % high", detuned(balun, 1.06, 1.06), 50, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TuningWindow window{.Z_ohm = c.Za};
    const auto advice = adviseTuning(c.network, window);
    EXPECT_FALSE(advice.inside);
    EXPECT_FALSE(insideWindow(window, inputImpedance(c.network, kF0)));

    // Step 1: the C2 that zeroes the phase. Behind the filter there may be
    // none (with C1 12 % low the phase from the chip stays below -14 deg
    // for every C2).
    if (c.rules_hold) {
      ASSERT_TRUE(advice.phase_step_C2_F);
    }
    if (advice.phase_step_C2_F) {
      EXPECT_NEAR(std::arg(advice.phase_step_Z_ohm), 0, 1e-9);
      EXPECT_EQ(advice.C2_change, expectedChange(c.network.parts.C2_F, *advice.phase_step_C2_F));
    }
    // Step 2's end: the network built with the advised parts is inside the
    // window, at its centre.
    ASSERT_TRUE(advice.tuned) << advice.reason;
    EXPECT_EQ(advice.C1_change, expectedChange(c.network.parts.C1_F, advice.tuned->C1_F));
    if (c.rules_hold) {
      // More C2 when the resonance is above the carrier, less below.
      const auto resonance =
          sweep(c.network, Port::kChip, {}, {.reference_ohm = c.Za}).resonance_Hz;
      ASSERT_TRUE(resonance);
      if (advice.C2_change != PartChange::kKeep) {
        EXPECT_EQ(advice.C2_change, *resonance > kF0 ? PartChange::kMore : PartChange::kLess);
      }
      // Less C1 when |Z| at phase 0 is low, more when high.
      const double magnitude = std::abs(advice.phase_step_Z_ohm);
      if (std::abs(magnitude - c.Za) > 1e-6 * c.Za)
        EXPECT_EQ(advice.C1_change, magnitude < c.Za ? PartChange::kLess : PartChange::kMore);
      else
        EXPECT_EQ(advice.C1_change, PartChange::kKeep);
    } else {
      const bool said = advice.steps[1].find("rule of thumb") != std::string::npos ||
                        advice.steps[2].find("rule of thumb") != std::string::npos;
      EXPECT_TRUE(said) << advice.steps[1] << "\n" << advice.steps[2];
    }
    // A window words the remark from these, so they must say what the steps say.
    EXPECT_EQ(advice.C2_against_rule, advice.steps[1].find("rule of thumb") != std::string::npos);
    EXPECT_EQ(advice.C1_against_rule, advice.steps[2].find("rule of thumb") != std::string::npos);
    EXPECT_EQ(advice.tuned->Rext_ohm, c.network.parts.Rext_ohm);
    Network applied = c.network;
    applied.parts = *advice.tuned;
    const auto z = inputImpedance(applied, kF0);
    EXPECT_TRUE(insideWindow(window, z));
    EXPECT_NEAR(std::abs(z - c.Za), 0, 1e-9 * c.Za);
    EXPECT_TRUE(advice.tuned_inside);
    EXPECT_EQ(advice.steps.size(), 3u);
  }
}

TEST(TuningAdvice, NetworkInsideTheWindowIsSaidToBe) {
  // The calculator's own parts: 49.69 - j4.88 Ohm, inside +-10 % and +-10 deg.
  const Network n{.coil = {635.61e-9, 0.31, 0}, .parts = {1.24, 38.16e-12, 178.80e-12}};
  const auto advice = adviseTuning(n);
  EXPECT_TRUE(advice.inside);
  ASSERT_TRUE(advice.tuned);
  EXPECT_NEAR(std::abs(advice.tuned_Z_ohm - 50.0), 0, 1e-9 * 50);
  // A narrower window of +-2 degrees no longer holds it.
  EXPECT_FALSE(adviseTuning(n, {.phase_tolerance_deg = 2}).inside);
}

TEST(TuningAdvice, TooSmallC1LeavesNoPhaseStepButStillTunes) {
  // 1 pF in series: no C2 alone makes the input real at 13.56 MHz.
  Network n = matched({.coil = {635.61e-9, 0.31, 0}}, {});
  n.parts.C1_F = 1e-12;
  const auto advice = adviseTuning(n);
  EXPECT_FALSE(advice.phase_step_C2_F);
  ASSERT_TRUE(advice.tuned);
  EXPECT_EQ(advice.C1_change, PartChange::kMore);
  EXPECT_TRUE(advice.tuned_inside);
}

TEST(TuningAdvice, RextTooLargeForAnyCapacitorsSaysWhy) {
  // 100 nH with 8.5 Ohm: a parallel resistance of about 17 Ohm, below 50.
  const Network n{.coil = {100e-9, 0.1, 0}, .parts = {8.5, 100e-12, 1000e-12}};
  const auto advice = adviseTuning(n);
  EXPECT_FALSE(advice.tuned);
  EXPECT_EQ(advice.failure, MatchFailure::kBranchConductanceTooHigh);
  EXPECT_NE(advice.reason.find("Rext"), std::string::npos);
  // The failed match's numbers, for a window that words it: the branch's
  // conductance is that of 1 / (8.6 + j 2 pi f 100 nH), above 1/50 S.
  const double G_S = (1.0 / std::complex<double>(8.6, 2 * std::numbers::pi * kF0 * 100e-9)).real();
  EXPECT_NEAR(advice.failure_facts.conductance_S, G_S, 1e-9 * G_S);
  EXPECT_EQ(advice.failure_facts.R_target_ohm, 50);
}

struct BadWindow {
  const char* quantity;
  TuningWindow window;
};

TEST(TuningWindowValidate, NamesTheQuantityAndAdviceRefuses) {
  EXPECT_FALSE(validate(TuningWindow{}));
  const BadWindow cases[] = {
      {"Z_ohm", {.Z_ohm = -50}},
      {"Z_tolerance_fraction", {.Z_tolerance_fraction = 0}},
      {"Z_tolerance_fraction", {.Z_tolerance_fraction = 1}},
      {"phase_tolerance_deg", {.phase_tolerance_deg = 90}},
      {"phase_tolerance_deg", {.phase_tolerance_deg = std::nan("")}},
      {"f_Hz", {.f_Hz = 0}},
  };
  const Network n{.coil = {1e-6, 0.5, 0}, .parts = {1.9, 30e-12, 107e-12}};
  for (const auto& c : cases) {
    const auto bad = validate(c.window);
    ASSERT_TRUE(bad) << c.quantity;
    EXPECT_EQ(bad->quantity, c.quantity);
    EXPECT_THROW(adviseTuning(n, c.window), std::invalid_argument);
  }
}

TEST(TuningWindow, BoundsCountAsInside) {
  const TuningWindow w;
  EXPECT_TRUE(insideWindow(w, std::polar(55.0, 0.0)));
  EXPECT_TRUE(insideWindow(w, std::polar(45.0, 0.0)));
  EXPECT_TRUE(insideWindow(w, std::polar(50.0, -10 * std::numbers::pi / 180 * (1 - 1e-12))));
  EXPECT_FALSE(insideWindow(w, std::polar(55.01, 0.0)));
  EXPECT_FALSE(insideWindow(w, std::polar(50.0, 10.01 * std::numbers::pi / 180)));
}

}  // namespace
}  // namespace antenna::rf
