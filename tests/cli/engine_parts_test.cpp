// antenna_calc's "parts" request: standard values for the exact match, the
// network built from them, and that network as the other requests see it.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "calc_process.h"

namespace antenna::testing {
namespace {

using nlohmann::json;

const json kTypicalCoil = {{"L_nH", 635.61}, {"R_ohm", 0.31}};

json partsRequest(const json& extra = json::object()) {
  json request = {{"request", "parts"}, {"coil", kTypicalCoil}};
  request.update(extra);
  return request;
}

// IEC 60063 E24, one decade.
const double kE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                       33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

bool isE24(double value) {
  const double decade = std::pow(10.0, std::floor(std::log10(value)) - 1);
  for (double v : kE24)
    if (std::abs(value - v * decade) <= 1e-9 * value) return true;
  return false;
}

// The typical road's exact match in E24, worked by hand: Rext 1.2373 Ohm ->
// 1.2 Ohm (-3.0 %), 1.3 || 27 Ohm = 1.2403 Ohm (+0.24 %); C1 38.623 pF -> 39 pF
// (+0.98 %), 33 + 5.6 pF (-0.060 %); C2 178.954 pF -> 180 pF (+0.58 %),
// 110 + 68 pF (-0.53 %).
TEST(CliParts, TypicalRoadInE24) {
  const json a = answerTo(partsRequest({{"series", "E24"}}).dump());
  const json& p = a["parts"];
  ASSERT_TRUE(p.is_object()) << a.dump();
  EXPECT_NEAR(p["Rext"]["target_ohm"].get<double>(), 1.2373, 5e-5);
  EXPECT_EQ(p["Rext"]["single_ohm"], 1.2);
  EXPECT_NEAR(p["Rext"]["single_error_pct"].get<double>(), -3.01, 0.005);
  EXPECT_EQ(p["Rext"]["pair_ohm"], json::array({27, 1.3}));
  EXPECT_NEAR(p["Rext"]["pair_value_ohm"].get<double>(), 1.3 * 27 / 28.3, 1e-12);
  EXPECT_NEAR(p["Rext"]["pair_error_pct"].get<double>(), 0.245, 0.0005);
  EXPECT_NEAR(p["C1"]["target_pF"].get<double>(), 38.623, 5e-4);
  EXPECT_EQ(p["C1"]["single_pF"], 39);
  EXPECT_NEAR(p["C1"]["single_error_pct"].get<double>(), 0.975, 0.0005);
  EXPECT_EQ(p["C1"]["pair_pF"], json::array({33, 5.6}));
  EXPECT_NEAR(p["C1"]["pair_error_pct"].get<double>(), -0.0604, 0.00005);
  EXPECT_EQ(p["C2"]["single_pF"], 180);
  EXPECT_EQ(p["C2"]["pair_pF"], json::array({110, 68}));
  EXPECT_NEAR(p["C2"]["pair_error_pct"].get<double>(), -0.533, 0.0005);
  // Below 10 pF a C0G part of the E24 grade is +-0.5 pF, from 10 pF +-5 %.
  EXPECT_EQ(p["C1"]["pair_tolerance"], json::array({"+-5 %", "+-0.5 pF"}));
  EXPECT_EQ(a["built_from"], "pairs");
  EXPECT_EQ(a["network"]["C1_pF"], json::array({33, 5.6}));
  EXPECT_TRUE(a["inside_window"].get<bool>());
}

// Whatever the series, every value chosen is one of the series and no other
// single value of it lies nearer the target.
TEST(CliParts, ChosenValuesBelongToTheSeries) {
  const json a = answerTo(
      partsRequest({{"coil", {{"L_nH", 1500}, {"R_ohm", 1}, {"C_pF", 3}}}, {"series", "E24"}})
          .dump());
  for (const char* part : {"Rext", "C1", "C2"}) {
    SCOPED_TRACE(part);
    const json& row = a["parts"][part];
    const std::string unit = std::string(part) == "Rext" ? "_ohm" : "_pF";
    const double single = row["single" + unit], target = row["target" + unit];
    EXPECT_TRUE(isE24(single)) << single;
    for (double v : row["pair" + unit]) EXPECT_TRUE(isE24(v)) << v;
    for (double decade : {0.1, 1.0, 10.0, 100.0, 1000.0})
      for (double v : kE24)
        EXPECT_GE(std::abs(v * decade - target) + 1e-12, std::abs(single - target)) << v * decade;
    EXPECT_LE(std::abs(row["pair_error_pct"].get<double>()),
              std::abs(row["single_error_pct"].get<double>()) + 1e-9);
  }
}

// The network the answer builds is the one the other requests take: a sweep
// of it shows the same Zin at f0, and the return loss is that Zin's.
TEST(CliParts, BuiltNetworkIsWhatASweepSees) {
  const json a = answerTo(partsRequest({{"series", "E12"}, {"pairs", false}}).dump());
  EXPECT_EQ(a["built_from"], "singles");
  const json swept = answerTo(json({{"request", "sweep"}, {"network", a["network"]}}).dump());
  const std::complex<double> z(a["Zin_ohm"][0].get<double>(), a["Zin_ohm"][1].get<double>());
  const std::complex<double> s(swept["Zin_ohm"][356][0].get<double>(),
                               swept["Zin_ohm"][356][1].get<double>());
  EXPECT_NEAR(std::abs(z - s), 0, 1e-12 * std::abs(z));
  EXPECT_NEAR(a["return_loss_dB"].get<double>(),
              -20 * std::log10(std::abs((z - 50.0) / (z + 50.0))), 1e-9);
  EXPECT_NEAR(a["Fr_MHz"].get<double>(), swept["resonance_MHz"].get<double>(), 1e-9);
  // Both sweeps place the -3 dB edges to 1e-10 of the frequency, on grids of
  // their own: Q agrees to that over the relative bandwidth.
  EXPECT_NEAR(a["Q"].get<double>(), swept["Q"].get<double>(), 1e-8 * a["Q"].get<double>());
}

// A given network's parts are the targets; a part of 0 is not fitted, and
// each part takes its own series, tolerance and range.
TEST(CliParts, GivenNetworkWithItsOwnSettingsPerPart) {
  const json a = answerTo(json::parse(R"({"request":"parts",
      "network":{"coil":{"L_nH":635.61,"R_ohm":0.31},"Rext_ohm":0,"C1_pF":38.16,"C2_pF":178.8},
      "C1":{"series":"E12","tolerance_pF":0.25,"range_pF":[10,100]},"C2":{"series":"E96"}})")
                              .dump());
  EXPECT_EQ(a["parts"]["Rext"]["fitted"], false);
  EXPECT_EQ(a["network"]["Rext_ohm"], 0);
  EXPECT_EQ(a["parts"]["C1"]["series"], "E12");
  EXPECT_EQ(a["parts"]["C1"]["single_tolerance"], "+-0.25 pF");
  EXPECT_EQ(a["parts"]["C1"]["pair_pF"], json::array({27, 12}));  // both from 10 pF up
  EXPECT_EQ(a["parts"]["C2"]["series"], "E96");
  EXPECT_EQ(a["parts"]["C2"]["single_tolerance"], "+-1 %");
}

TEST(CliParts, NoMatchIsAnsweredAsTheMatchAnswersIt) {
  const json a = answerTo(R"({"request":"parts","coil":{"L_nH":635.61,"R_ohm":3}})");
  EXPECT_EQ(a["reason"], "coil-below-target-Q");
  EXPECT_TRUE(a["infeasible"].is_string());
  EXPECT_FALSE(a.contains("parts"));
}

}  // namespace
}  // namespace antenna::testing
