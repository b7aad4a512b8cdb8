// antenna_calc's "sweep" request: the published impedance of the calculator's
// parts, the point at f0 against the match, the series RLC's bandwidth, and
// the reasons for what a band does not hold.
#include <gtest/gtest.h>

#include <numbers>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "calc_process.h"

namespace antenna::testing {
namespace {

using nlohmann::json;

const json kTypicalCoil = {{"L_nH", 635.61}, {"R_ohm", 0.31}};

json sweepOf(const json& network, const json& extra = json::object()) {
  json request = {{"request", "sweep"}, {"network", network}};
  request.update(extra);
  return request;
}

std::complex<double> complexAt(const json& pair) {
  return {pair[0].get<double>(), pair[1].get<double>()};
}

// The calculator's displayed parts on the typical road: 49.69 - j4.88 Ohm at
// 13.56 MHz, return loss 26.2 dB (point 356 of 10 to 17 MHz in 701 points).
TEST(CliSweep, CalculatorsPartsGiveThePublishedImpedance) {
  const json a = answerTo(
      sweepOf({{"coil", kTypicalCoil}, {"Rext_ohm", 1.24}, {"C1_pF", 38.16}, {"C2_pF", 178.8}})
          .dump());
  ASSERT_EQ(a["f_MHz"].size(), 701u) << a.dump().substr(0, 300);
  EXPECT_EQ(a["f_MHz"][356], 13.56);
  const auto z = complexAt(a["Zin_ohm"][356]);
  EXPECT_NEAR(z.real(), 49.69, 0.005);
  EXPECT_NEAR(z.imag(), -4.88, 0.005);
  EXPECT_NEAR(a["return_loss_dB"][356].get<double>(), 26.2, 0.05);
  EXPECT_NEAR(a["Z_abs_ohm"][356].get<double>(), std::abs(z), 1e-12);
  EXPECT_NEAR(a["phase_deg"][356].get<double>(), std::arg(z) * 180 / std::numbers::pi, 1e-12);
  const double gamma = std::abs((z - 50.0) / (z + 50.0));
  EXPECT_NEAR(a["vswr"][356].get<double>(), (1 + gamma) / (1 - gamma), 1e-9);
  for (const char* key : {"Z_abs_ohm", "phase_deg", "return_loss_dB", "vswr", "current_A_per_V"})
    EXPECT_EQ(a[key].size(), 701u) << key;
  EXPECT_FALSE(a.contains("unavailable")) << a["unavailable"];
}

// The sweep's point at f0 is the match's Zin: both come from the same
// evaluation of the same network. Not bit for bit: a value written in pF and
// read back is not always the same double (x / 1e-12 * 1e-12).
TEST(CliSweep, PointAtF0IsTheMatchsImpedance) {
  const json matches[] = {
      {{"coil", kTypicalCoil}},
      {{"coil", {{"L_nH", 1500}, {"R_ohm", 1}, {"C_pF", 4}}}, {"emc", true}},
      {{"topology", "differential"},
       {"coil", {{"L_nH", 1500}, {"R_ohm", 1}}},
       {"emc", json::object()}},
      {{"topology", "balun"}, {"coil", {{"L_nH", 1000}, {"R_ohm", 0.5}}}, {"balun_ratio", 0.8}},
      {{"coil", kTypicalCoil}, {"emc", true}, {"port", "antenna"}},
  };
  for (const json& inputs : matches) {
    SCOPED_TRACE(inputs.dump());
    json request = inputs;
    request["request"] = "match";
    const json match = answerTo(request.dump());
    json network = inputs;
    network.erase("port");
    for (const char* key : {"Rext_ohm", "C1_pF", "C2_pF"}) network[key] = match[key];
    json extra = {{"points", 701}};
    if (inputs.contains("port")) extra["port"] = inputs["port"];
    const json swept = answerTo(sweepOf(network, extra).dump());
    ASSERT_EQ(swept["f_MHz"][356], 13.56);
    const auto z = complexAt(match["Zin_ohm"]);
    EXPECT_NEAR(std::abs(complexAt(swept["Zin_ohm"][356]) - z), 0, 1e-12 * std::abs(z));
    EXPECT_NEAR(swept["resonance_MHz"].get<double>(), 13.56, 1e-8);
  }
}

// After an exact match without Cant, from an ideal source, the coil current is
// a series RLC's: bandwidth (R + Rext) / (2 pi L), peak where L resonates with
// C1 + C2, Q the peak over the bandwidth.
TEST(CliSweep, MatchedCurrentIsASeriesRlcs) {
  const json match = answerTo(json({{"request", "match"}, {"coil", kTypicalCoil}}).dump());
  const double Rext = match["Rext_ohm"],
               C = match["C1_pF"].get<double>() + match["C2_pF"].get<double>();
  const json a = answerTo(sweepOf({{"coil", kTypicalCoil},
                                   {"Rext_ohm", Rext},
                                   {"C1_pF", match["C1_pF"]},
                                   {"C2_pF", match["C2_pF"]}})
                              .dump());
  const double L = 635.61e-9;
  const double bandwidth_kHz = (0.31 + Rext) / (2 * std::numbers::pi * L) / 1e3;
  const double peak_MHz = 1 / (2 * std::numbers::pi * std::sqrt(L * C * 1e-12)) / 1e6;
  EXPECT_NEAR(a["bandwidth_kHz"].get<double>(), bandwidth_kHz, 1e-6 * bandwidth_kHz);
  EXPECT_NEAR(a["current_peak_MHz"].get<double>(), peak_MHz, 1e-8 * peak_MHz);
  EXPECT_NEAR(a["Q"].get<double>(), peak_MHz * 1e3 / bandwidth_kHz, 1e-5);
  EXPECT_NEAR(a["bandwidth_high_MHz"].get<double>() - a["bandwidth_low_MHz"].get<double>(),
              bandwidth_kHz / 1e3, 1e-9);
}

TEST(CliSweep, ParallelPairsAreTheirTotals) {
  const auto answers = answersTo(
      sweepOf({{"coil", kTypicalCoil},
               {"Rext_ohm", json::array({1.3, 27})},
               {"C1_pF", json::array({33, 5.6})},
               {"C2_pF", json::array({110, 68})}},
              {{"points", 11}})
          .dump() +
      "\n" +
      sweepOf(
          {{"coil", kTypicalCoil}, {"Rext_ohm", 1.3 * 27 / 28.3}, {"C1_pF", 38.6}, {"C2_pF", 178}},
          {{"points", 11}})
          .dump() +
      "\n");
  ASSERT_EQ(answers.size(), 2u);
  for (std::size_t i = 0; i < 11; ++i) {
    const auto a = complexAt(answers[0]["Zin_ohm"][i]), b = complexAt(answers[1]["Zin_ohm"][i]);
    EXPECT_NEAR(std::abs(a - b), 0, 1e-9 * std::abs(b));
  }
}

struct Missing {
  const char* what;
  json extra;
  std::vector<const char*> nullKeys;
  const char* says;
};

TEST(CliSweep, WhatTheBandDoesNotHoldIsNullWithItsReason) {
  const json network = {
      {"coil", kTypicalCoil}, {"Rext_ohm", 1.24}, {"C1_pF", 38.16}, {"C2_pF", 178.8}};
  const Missing cases[] = {
      {"below the resonance",
       {{"from_MHz", 10}, {"to_MHz", 12}, {"points", 201}},
       {"resonance_MHz", "current_peak_MHz", "bandwidth_kHz", "Q"},
       "outside 10 to 12 MHz"},
      {"an edge outside",
       {{"from_MHz", 13}, {"to_MHz", 13.7}, {"points", 71}},
       {"bandwidth_kHz", "bandwidth_low_MHz", "bandwidth_high_MHz", "Q"},
       "a -3 dB edge of the current lies outside 13 to 13.7 MHz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const json a = answerTo(sweepOf(network, c.extra).dump());
    for (const char* key : c.nullKeys) {
      EXPECT_TRUE(a[key].is_null()) << key;
      ASSERT_TRUE(a["unavailable"][key].is_string()) << key;
    }
    EXPECT_NE(a["unavailable"]["Q"].get<std::string>().find(c.says), std::string::npos)
        << a["unavailable"];
  }
}

TEST(CliSweep, TheCapOfPointsItselfIsAnswered) {
  const json a = answerTo(
      sweepOf({{"coil", kTypicalCoil}, {"Rext_ohm", 1.24}, {"C1_pF", 38.16}, {"C2_pF", 178.8}},
              {{"from_MHz", 13}, {"to_MHz", 14}, {"points", 100001}})
          .dump());
  EXPECT_EQ(a["f_MHz"].size(), 100001u);
  EXPECT_EQ(a["f_MHz"].back(), 14);
}

}  // namespace
}  // namespace antenna::testing

namespace antenna::testing {
namespace {

// Each plot asked for comes back as a whole SVG document drawn from the
// sweep; a plot name that is not known, or one asked twice, is refused by
// name before anything is computed.
TEST(CliSweepPlots, EveryPlotAskedForIsAWholeSvgDocument) {
  const nlohmann::json network = {
      {"coil", {{"L_nH", 635.61}, {"R_ohm", 0.31}}}, {"Rext_ohm", 1.24}, {"C1_pF", 38.16},
      {"C2_pF", 178.8}};
  const nlohmann::json a = answerTo(
      nlohmann::json{{"request", "sweep"},
                     {"network", network},
                     {"points", 201},
                     {"plots", {"smith", "impedance", "return_loss", "current"}}}
          .dump());
  ASSERT_TRUE(a.contains("svg")) << a.dump().substr(0, 300);
  for (const char* name : {"smith", "impedance", "return_loss", "current"}) {
    const std::string svg = a["svg"].value(name, "");
    EXPECT_NE(svg.find("<svg"), std::string::npos) << name;
    EXPECT_NE(svg.rfind("</svg>"), std::string::npos) << name;
    EXPECT_EQ(svg.find("nan"), std::string::npos) << name;
  }
  const nlohmann::json none =
      answerTo(nlohmann::json{{"request", "sweep"}, {"network", network}, {"points", 11}}.dump());
  EXPECT_FALSE(none.contains("svg"));

  for (const nlohmann::json& plots :
       {nlohmann::json{"smith", "smith"}, nlohmann::json{"polar"}, nlohmann::json{1}}) {
    const nlohmann::json e = answerTo(
        nlohmann::json{{"request", "sweep"}, {"network", network}, {"plots", plots}}.dump());
    EXPECT_NE(e.value("error", "").find("\"plots\" must list plots among"), std::string::npos)
        << plots.dump() << " -> " << e.dump();
  }
}

}  // namespace
}  // namespace antenna::testing
