// antenna_calc's "spread" request: no tolerance, no spread; a seed gives one
// answer; the corners bound what the trials find; the nominal is the parts
// request's network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_process.h"

namespace antenna::testing {
namespace {

using nlohmann::json;

const char* const kMetrics[] = {"Fr_MHz", "Q", "Zin_abs_ohm", "Zin_phase_deg", "return_loss_dB"};

const json kCalculatorNetwork = {{"coil", {{"L_nH", 635.61}, {"R_ohm", 0.31}}},
                                 {"Rext_ohm", 1.24},
                                 {"C1_pF", 38.16},
                                 {"C2_pF", 178.8}};

json spreadOf(const json& extra) {
  json request = {{"request", "spread"}, {"network", kCalculatorNetwork}};
  request.update(extra);
  return request;
}

TEST(CliSpread, ZeroTolerancesGiveZeroWidth) {
  const json a = answerTo(json({{"request", "spread"},
                                {"network",
                                 {{"topology", "differential"},
                                  {"coil", {{"L_nH", 1500}, {"R_ohm", 1}, {"C_pF", 4}}},
                                  {"emc", true},
                                  {"Rext_ohm", 1.3},
                                  {"C1_pF", json::array({82, 8.2})},
                                  {"C2_pF", 130}}},
                                {"tolerance_pct", 0},
                                {"C1", {{"tolerance_pct", 0}, {"tolerance_pF", 0}}},
                                {"trials", 2000}})
                              .dump());
  ASSERT_TRUE(a.contains("monte_carlo")) << a.dump();
  for (const char* metric : kMetrics) {
    SCOPED_TRACE(metric);
    const json& m = a["monte_carlo"][metric];
    ASSERT_TRUE(m.is_object()) << a["monte_carlo"].dump();
    EXPECT_EQ(m["p1"], m["p99"]);
    EXPECT_EQ(m["min"], m["max"]);
    EXPECT_EQ(a["corners"][metric]["min"], a["corners"][metric]["max"]);
    // The nominal's Fr and Q are its sweep's, the trials' the tracked ones:
    // the same marks to the sweep's 1e-10 of the frequency.
    EXPECT_NEAR(m["p50"].get<double>(), a["nominal"][metric].get<double>(),
                1e-7 * std::abs(a["nominal"][metric].get<double>()));
  }
  EXPECT_EQ(a["corners"]["corners"], 1);
  const double yield = a["monte_carlo"]["yield"];
  EXPECT_TRUE(yield == 0 || yield == 1);
}

TEST(CliSpread, TheSameSeedGivesTheSameAnswer) {
  const json request = spreadOf({{"coil_tolerance_pct", {{"L", 2}, {"R", 10}}},
                                 {"trials", 3000},
                                 {"seed", 42},
                                 {"distribution", "normal"}});
  json other = request;
  other["seed"] = 43;
  const auto answers =
      answersTo(request.dump() + "\n" + request.dump() + "\n" + other.dump() + "\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0], answers[1]);
  EXPECT_NE(answers[0]["monte_carlo"]["Fr_MHz"], answers[2]["monte_carlo"]["Fr_MHz"]);
  EXPECT_EQ(answers[0]["corners"], answers[2]["corners"]) << "corners draw nothing";
}

// Fr and Q move one way with each part over a few percent, so the corners
// hold their true extremes and no trial lies beyond them.
TEST(CliSpread, CornersBoundTheTrials) {
  const json a =
      answerTo(spreadOf({{"series", "E96"}, {"coil_tolerance_pct", {{"L", 2}, {"R", 10}}}}).dump());
  EXPECT_TRUE(a["corners"]["exhaustive"].get<bool>());
  EXPECT_EQ(a["corners"]["corners"], 32);
  for (const char* metric : {"Fr_MHz", "Q"}) {
    SCOPED_TRACE(metric);
    const json& corners = a["corners"][metric];
    const json& trials = a["monte_carlo"][metric];
    EXPECT_LE(corners["min"].get<double>(), trials["min"].get<double>());
    EXPECT_GE(corners["max"].get<double>(), trials["max"].get<double>());
    EXPECT_LT(trials["p1"].get<double>(), trials["p50"].get<double>());
    EXPECT_LT(trials["p50"].get<double>(), trials["p99"].get<double>());
    EXPECT_EQ(trials["trials"], 10000);
  }
  const double yield = a["monte_carlo"]["yield"];
  EXPECT_EQ(a["monte_carlo"]["in_window"].get<double>(), yield * 10000);
}

// Normal draws (sigma a third of the tolerance) spread less than uniform ones.
TEST(CliSpread, NormalDrawsSpreadLessThanUniform) {
  const auto answers = answersTo(spreadOf({{"distribution", "uniform"}}).dump() + "\n" +
                                 spreadOf({{"distribution", "normal"}}).dump() + "\n");
  ASSERT_EQ(answers.size(), 2u);
  const auto width = [](const json& a) {
    return a["monte_carlo"]["Fr_MHz"]["p99"].get<double>() -
           a["monte_carlo"]["Fr_MHz"]["p1"].get<double>();
  };
  EXPECT_LT(width(answers[1]), 0.8 * width(answers[0]));
}

// The spread's nominal is the network the parts request builds and reports.
TEST(CliSpread, NominalIsThePartsRequestsNetwork) {
  const json match = {{"coil", {{"L_nH", 1000}, {"R_ohm", 0.5}}}, {"series", "E24"}};
  json parts = match, spread = match;
  parts["request"] = "parts";
  spread["request"] = "spread";
  spread["trials"] = 100;
  const auto answers = answersTo(parts.dump() + "\n" + spread.dump() + "\n");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["network"], answers[1]["network"]);
  EXPECT_EQ(answers[1]["built_from"], "pairs");
  const json& nominal = answers[1]["nominal"];
  EXPECT_EQ(nominal["Fr_MHz"], answers[0]["Fr_MHz"]);
  EXPECT_EQ(nominal["Q"], answers[0]["Q"]);
  EXPECT_EQ(nominal["Zin_abs_ohm"], answers[0]["Z_abs_ohm"]);
  EXPECT_EQ(nominal["return_loss_dB"], answers[0]["return_loss_dB"]);
  EXPECT_EQ(nominal["in_window"], answers[0]["inside_window"]);
  // Three pairs and the coil's L and R: eight values vary.
  EXPECT_EQ(answers[1]["parameters"].size(), 8u);
}

// Without a resonance near f0 the nominal has no Fr: null with the reason,
// in the nominal, the corners and the trials alike.
TEST(CliSpread, AMissingResonanceIsNullWithItsReason) {
  const json a = answerTo(json({{"request", "spread"},
                                {"network",
                                 {{"coil", {{"L_nH", 1000}, {"R_ohm", 0.5}}},
                                  {"Rext_ohm", 0},
                                  {"C1_pF", 1000},
                                  {"C2_pF", 0}}},
                                {"trials", 100}})
                              .dump());
  for (const char* part : {"nominal", "corners", "monte_carlo"}) {
    SCOPED_TRACE(part);
    EXPECT_TRUE(a[part]["Fr_MHz"].is_null()) << a[part].dump();
    ASSERT_TRUE(a[part]["unavailable"]["Fr_MHz"].is_string());
    EXPECT_NE(a[part]["unavailable"]["Fr_MHz"].get<std::string>().find("does not cross 0"),
              std::string::npos);
  }
  EXPECT_EQ(a["parameters"].size(), 3u) << "C1 and the coil's L and R; Rext and C2 not fitted";
}

}  // namespace
}  // namespace antenna::testing
