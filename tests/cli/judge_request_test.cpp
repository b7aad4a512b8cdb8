// The judge request on tuned antennas made up from a known coil and known
// parts: the verdict is the tuning window's at 13.56 MHz, the coil found
// behind the parts is the one that made the data, and the advice's values,
// put into the circuit with the true coil, bring it inside. Every impedance
// the test compares with comes from the circuit formulas of
// measured_antenna.h, not from the engine.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc_process.h"
#include "measured_antenna.h"

namespace antenna::testing {
namespace {

using nlohmann::json;

constexpr double kCarrier_Hz = 13.56e6;

enum class Circuit { SingleEnded, Differential, SingleEndedBehindFilter };

struct TunedAntenna {
  const char* what;
  Circuit circuit;
  TestCoil coil;
  TestParts parts;  // one line's
  double noise;
  bool inside;            // the verdict the window must give
  const char* C2_change;  // the advice's step 1 direction, or "" when not checked
};

const TestEmc kFilter{1e-6, 68e-12};

double Za(Circuit c) {
  return c == Circuit::Differential ? 700 : 50;
}

Complex measuredImpedance(const TunedAntenna& a, const TestParts& parts, double f) {
  switch (a.circuit) {
    case Circuit::SingleEnded:
      return singleEndedImpedance(a.coil, parts, f);
    case Circuit::Differential:
      return differentialImpedance(a.coil, parts, f);
    case Circuit::SingleEndedBehindFilter:
      return behindFilter(kFilter, singleEndedImpedance(a.coil, parts, f), f);
  }
  return {};
}

// Rext for Q 35 and the L-section onto Za, for one line (half the coil when
// differential), worked out by hand.
TestParts matchedParts(const TestCoil& coil, bool differential, double Q = 35) {
  const TestCoil line = differential ? TestCoil{coil.L_H / 2, coil.R_ohm / 2, 2 * coil.C_F} : coil;
  const Complex Zc = coilImpedance(line, kCarrier_Hz);
  const double Rext = Zc.imag() / Q - Zc.real();
  const auto [C1, C2] = lSection(Rext + Zc, differential ? 350 : 50, kCarrier_Hz);
  return {Rext, C1, C2};
}

TestParts scaled(TestParts p, double C1factor, double C2factor) {
  p.C1_F *= C1factor;
  p.C2_F *= C2factor;
  return p;
}

const TestCoil kCoil{1.5e-6, 1.0, 5e-12};
const TestCoil kCalculatorCoil{635.61e-9, 0.31, 3e-12};

const std::vector<TunedAntenna> kAntennas = {
    {"single-ended, matched exactly", Circuit::SingleEnded, kCoil, matchedParts(kCoil, false), 0,
     true, ""},
    {"single-ended, C2 8 % high: resonance below, phase out", Circuit::SingleEnded, kCoil,
     scaled(matchedParts(kCoil, false), 1, 1.08), 0, false, "less"},
    {"single-ended, C1 15 % low and C2 5 % low: resonance above", Circuit::SingleEnded, kCoil,
     scaled(matchedParts(kCoil, false), 0.85, 0.95), 0, false, "more"},
    {"calculator's coil, C1 10 % high, 0.1 % noise", Circuit::SingleEnded, kCalculatorCoil,
     scaled(matchedParts(kCalculatorCoil, false), 1.10, 1), 1e-3, false, ""},
    {"differential 700 Ohm, matched exactly", Circuit::Differential, kCoil,
     matchedParts(kCoil, true), 0, true, ""},
    {"differential 700 Ohm, C2 7 % low", Circuit::Differential, kCoil,
     scaled(matchedParts(kCoil, true), 1, 0.93), 0, false, "more"},
    {"behind the EMC filter, parts matched for the antenna port", Circuit::SingleEndedBehindFilter,
     kCoil, matchedParts(kCoil, false), 0, false, ""},
};

json partsKeys(const TestParts& p) {
  return {{"Rext_ohm", p.Rext_ohm}, {"C1_pF", p.C1_F * 1e12}, {"C2_pF", p.C2_F * 1e12}};
}

json judgeRequest(const TunedAntenna& a, const std::vector<Sample>& samples) {
  json network = partsKeys(a.parts);
  network["topology"] = a.circuit == Circuit::Differential ? "differential" : "single-ended";
  if (a.circuit == Circuit::SingleEndedBehindFilter)
    network["emc"] = {{"L0_nH", kFilter.L0_H * 1e9}, {"C0_pF", kFilter.C0_F * 1e12}};
  return {{"request", "judge"},
          {"touchstone", measurementText(samples, TextFormat::TouchstoneZRIinMHz)},
          {"name", "tuned.s1p"},
          {"network", network},
          {"parts", {{"series", "E24"}}}};
}

double sumOf(const json& v) {
  return v.is_array() ? v[0].get<double>() + v[1].get<double>() : v.get<double>();
}

TEST(CliJudgeRequest, VerdictCoilAndAdviceThatBringsTheAntennaInside) {
  std::string input;
  for (const TunedAntenna& a : kAntennas) {
    const auto samples = sweepOf(
        10e6, 17e6, 201, [&](double f) { return measuredImpedance(a, a.parts, f); }, a.noise, 7);
    input += judgeRequest(a, samples).dump() + "\n";
  }
  const auto answers = answersTo(input);
  ASSERT_EQ(answers.size(), kAntennas.size());
  for (std::size_t i = 0; i < kAntennas.size(); ++i) {
    const TunedAntenna& a = kAntennas[i];
    const json& answer = answers[i];
    SCOPED_TRACE(std::string(a.what) + ": " + answer.dump().substr(0, 1500));
    const double za = Za(a.circuit);
    const Complex Zcarrier = measuredImpedance(a, a.parts, kCarrier_Hz);
    ASSERT_EQ(insideWindow(Zcarrier, za), a.inside) << "the table's case is not what it says";

    // The verdict and the measured impedance there.
    EXPECT_EQ(answer["verdict"], a.inside ? "inside" : "outside");
    EXPECT_EQ(answer["window"]["Z_ohm"].get<double>(), za);
    EXPECT_NEAR(answer["Zin_ohm"][0].get<double>(), Zcarrier.real(), 0.005 * std::abs(Zcarrier));
    EXPECT_NEAR(answer["Zin_ohm"][1].get<double>(), Zcarrier.imag(), 0.005 * std::abs(Zcarrier));

    // The coil behind the parts.
    ASSERT_TRUE(answer.contains("coil"));
    const double Ltolerance =
        a.noise > 0 ? 4 * answer["uncertainty"]["L_nH"].get<double>() : 1e-4 * a.coil.L_H * 1e9;
    EXPECT_NEAR(answer["coil"]["L_nH"].get<double>(), a.coil.L_H * 1e9, Ltolerance);
    const double Rtolerance =
        a.noise > 0 ? 4 * answer["uncertainty"]["R_ohm"].get<double>() : 1e-4 * a.coil.R_ohm;
    EXPECT_NEAR(answer["coil"]["R_ohm"].get<double>(), a.coil.R_ohm, Rtolerance);

    // The advice: its exact C1 and C2 in the real circuit land on Za.
    const json& advice = answer["advice"];
    ASSERT_TRUE(advice.contains("exact"));
    if (*a.C2_change != '\0') {
      EXPECT_EQ(advice["C2_change"], a.C2_change);
    }
    const TestParts exact{a.parts.Rext_ohm, advice["exact"]["C1_pF"].get<double>() * 1e-12,
                          advice["exact"]["C2_pF"].get<double>() * 1e-12};
    const Complex Zexact = measuredImpedance(a, exact, kCarrier_Hz);
    EXPECT_TRUE(insideWindow(Zexact, za)) << Zexact;
    EXPECT_LT(std::abs(Zexact - za), (a.noise > 0 ? 0.03 : 1e-3) * za) << Zexact;
    EXPECT_GE(advice["steps"].size(), 3u);

    // The standard values: what the answer says they give is what the circuit
    // gives with them, and the pair lands inside.
    for (const char* choice : {"single", "pair"}) {
      SCOPED_TRACE(choice);
      const json& p = answer["parts"][choice];
      EXPECT_FALSE(p.contains("Rext_ohm")) << "a judged network keeps its resistor";
      const TestParts built{a.parts.Rext_ohm, sumOf(p["C1_pF"]) * 1e-12, sumOf(p["C2_pF"]) * 1e-12};
      const Complex Zbuilt = measuredImpedance(a, built, kCarrier_Hz);
      EXPECT_NEAR(p["Zin_ohm"][0].get<double>(), Zbuilt.real(), 0.01 * za);
      EXPECT_NEAR(p["Zin_ohm"][1].get<double>(), Zbuilt.imag(), 0.01 * za);
      if (std::string(choice) == "pair") {
        EXPECT_TRUE(insideWindow(Zbuilt, za)) << Zbuilt;
      }
      if (p["inside"].get<bool>()) {
        EXPECT_TRUE(insideWindow(Zbuilt, za, 0.11, 11)) << Zbuilt;
      }
    }
  }
}

// The window is the user's: a tighter one turns the same antenna's verdict.
TEST(CliJudgeRequest, WindowKeysChangeTheVerdict) {
  const TestParts parts = scaled(matchedParts(kCoil, false), 1.01, 1);  // phase 5.5 deg
  const auto samples =
      sweepOf(10e6, 17e6, 201, [&](double f) { return singleEndedImpedance(kCoil, parts, f); });
  const Complex Z = singleEndedImpedance(kCoil, parts, kCarrier_Hz);
  const double phase = std::arg(Z) * 180 / std::numbers::pi;
  ASSERT_TRUE(insideWindow(Z, 50));
  ASSERT_GT(std::abs(phase), 2.0);
  const TunedAntenna a{"", Circuit::SingleEnded, kCoil, parts, 0, true, ""};
  json loose = judgeRequest(a, samples);
  json tight = loose;
  tight["window"] = {{"phase_deg", 2}};
  json elsewhere = loose;
  elsewhere["window"] = {{"Z_ohm", 75}, {"magnitude_pct", 5}};
  const auto answers =
      answersTo(loose.dump() + "\n" + tight.dump() + "\n" + elsewhere.dump() + "\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0]["verdict"], "inside");
  EXPECT_EQ(answers[1]["verdict"], "outside");
  EXPECT_EQ(answers[1]["phase_inside"], false);
  EXPECT_EQ(answers[1]["magnitude_inside"], true);
  EXPECT_EQ(answers[2]["verdict"], "outside");
  EXPECT_EQ(answers[2]["magnitude_inside"], false);
  // Tuned for 75 Ohm, the advice lands on 75 Ohm.
  const TestParts retuned{parts.Rext_ohm,
                          answers[2]["advice"]["exact"]["C1_pF"].get<double>() * 1e-12,
                          answers[2]["advice"]["exact"]["C2_pF"].get<double>() * 1e-12};
  const Complex Zretuned = singleEndedImpedance(kCoil, retuned, kCarrier_Hz);
  EXPECT_NEAR(Zretuned.real(), 75, 0.1);
  EXPECT_NEAR(Zretuned.imag(), 0, 0.1);
}

TEST(CliJudgeRequest, PlotsShowTheMeasurementThePartsAndTheAdvice) {
  const TunedAntenna a{
      "", Circuit::SingleEnded, kCoil, scaled(matchedParts(kCoil, false), 1, 1.1), 0, false, ""};
  const auto samples =
      sweepOf(10e6, 17e6, 101, [&](double f) { return measuredImpedance(a, a.parts, f); });
  json request = judgeRequest(a, samples);
  request["plots"] = {"smith", "impedance"};
  const json answer = answerTo(request.dump());
  for (const char* plot : {"smith", "impedance"}) {
    const std::string svg = answer["svg"][plot].get<std::string>();
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    for (const char* label :
         {"measured", "parts with the fitted coil", "with the advised parts", "tuning window"})
      EXPECT_NE(svg.find(label), std::string::npos) << plot << ": " << label;
  }
}

}  // namespace
}  // namespace antenna::testing
