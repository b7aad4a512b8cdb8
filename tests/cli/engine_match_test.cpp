// antenna_calc's "match" request: the published exact matches, Za + 0j after
// every match, the calculator's values beside them, and every reason a match
// can fail for.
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

json matchRequest(double L_nH, double R_ohm) {
  return {{"request", "match"}, {"coil", {{"L_nH", L_nH}, {"R_ohm", R_ohm}}}};
}

// Every request of a table in one run of the program, one answer each.
std::vector<json> answersToAll(const std::vector<json>& requests) {
  std::string input;
  for (const json& r : requests) input += r.dump() + "\n";
  auto answers = answersTo(input);
  EXPECT_EQ(answers.size(), requests.size());
  answers.resize(requests.size());
  return answers;
}

struct PublishedMatch {
  double L_nH, R_ohm;
  double Rext_ohm, C1_pF, C2_pF;  // as published, to the digits shown
  double Rext_step, C_step;       // the last digit shown
};

// The reference pages' exact single-ended matches at Q 35, Za 50 Ohm, and the
// calculator's typical road (635.61 nH, 0.31 Ohm).
const PublishedMatch kPublished[] = {
    {1500, 1.0, 2.6514, 24.948, 67.095, 1e-4, 1e-3},
    {1000, 0.5, 1.9343, 30.642, 107.519, 1e-4, 1e-3},
    {2500, 0.95, 5.1357, 19.281, 35.907, 1e-4, 1e-3},
    {635.61, 0.31, 1.2373, 38.623, 178.954, 1e-4, 1e-3},
};

TEST(CliMatch, PublishedExactMatches) {
  std::vector<json> requests;
  for (const auto& p : kPublished) requests.push_back(matchRequest(p.L_nH, p.R_ohm));
  const auto answers = answersToAll(requests);
  for (std::size_t i = 0; i < std::size(kPublished); ++i) {
    const PublishedMatch& p = kPublished[i];
    const json& a = answers[i];
    SCOPED_TRACE(a.dump());
    EXPECT_NEAR(a["Rext_ohm"].get<double>(), p.Rext_ohm, p.Rext_step / 2);
    EXPECT_NEAR(a["C1_pF"].get<double>(), p.C1_pF, p.C_step / 2);
    EXPECT_NEAR(a["C2_pF"].get<double>(), p.C2_pF, p.C_step / 2);
    EXPECT_NEAR(a["Zin_ohm"][0].get<double>(), 50, 50e-9);
    EXPECT_NEAR(a["Zin_ohm"][1].get<double>(), 0, 50e-9);
  }
}

// The calculator's formulas on the typical road give the parts its summary
// shows (Re 1.24, Cs 38.16, Cp 178.80), and those miss 50 Ohm.
TEST(CliMatch, CalculatorsValuesBesideTheExactOnes) {
  const json a = answerTo(json::parse(R"({"request":"match","topology":"single-ended",
      "coil":{"L_nH":635.61,"R_ohm":0.31,"C_pF":0},"Q":35,"Z_ohm":50,"f_MHz":13.56})")
                              .dump());
  const json& calculator = a["calculator"];
  ASSERT_TRUE(calculator.is_object()) << a.dump();
  EXPECT_NEAR(calculator["Rext_ohm"].get<double>(), 1.24, 0.005);
  EXPECT_NEAR(calculator["C1_pF"].get<double>(), 38.16, 0.005);
  EXPECT_NEAR(calculator["C2_pF"].get<double>(), 178.80, 0.005);
  const double re = calculator["Zin_ohm"][0], im = calculator["Zin_ohm"][1];
  EXPECT_GT(std::abs(std::complex<double>(re - 50, im)), 1) << "the approximation is visible";
}

struct MatchCase {
  const char* name;
  const char* request;
  double Z_ohm;  // what the port must show
};

// Za + 0j after every match, whatever the topology, filter, balun, port or
// self-capacitance.
TEST(CliMatch, EveryMatchGivesExactlyZa) {
  const MatchCase cases[] = {
      {"differential 700 Ohm", R"({"request":"match","topology":"differential",
        "coil":{"L_nH":1500,"R_ohm":1}})",
       700},
      {"differential behind its filter", R"({"request":"match","topology":"differential",
        "coil":{"L_nH":1500,"R_ohm":1,"C_pF":4},"emc":{}})",
       700},
      {"balun 0.7 behind the filter", R"({"request":"match","topology":"balun",
        "coil":{"L_nH":1500,"R_ohm":1},"emc":true,"balun_ratio":0.7})",
       50},
      {"single-ended behind the filter, seen from the chip",
       R"({"request":"match","coil":{"L_nH":635.61,"R_ohm":0.31},"emc":{"C0_pF":100}})", 50},
      {"single-ended behind the filter, seen from the antenna port",
       R"({"request":"match","coil":{"L_nH":635.61,"R_ohm":0.31},"emc":{},"port":"antenna"})", 50},
      {"Cant, Q 100 into 20 Ohm at 13 MHz",
       R"({"request":"match","coil":{"L_nH":2000,"R_ohm":0.4,"C_pF":8},"Q":100,"Z_ohm":20,
        "f_MHz":13})",
       20},
  };
  std::vector<json> requests;
  for (const auto& c : cases) requests.push_back(json::parse(c.request));
  const auto answers = answersToAll(requests);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(std::string(cases[i].name) + ": " + answers[i].dump());
    ASSERT_TRUE(answers[i]["Zin_ohm"].is_array());
    EXPECT_NEAR(answers[i]["Zin_ohm"][0].get<double>(), cases[i].Z_ohm, 1e-9 * cases[i].Z_ohm);
    EXPECT_NEAR(answers[i]["Zin_ohm"][1].get<double>(), 0, 1e-9 * cases[i].Z_ohm);
  }
}

TEST(CliMatch, DifferentialValuesArePerLineAndTheCalculatorHasNone) {
  const json a =
      answerTo(R"({"request":"match","topology":"differential","coil":{"L_nH":1500,"R_ohm":1}})");
  EXPECT_EQ(a["per_line"], true);
  // Rext = w L / (2 Q) - R / 2 per line.
  EXPECT_NEAR(a["Rext_ohm"].get<double>(), 2 * std::numbers::pi * 13.56e6 * 1.5e-6 / 70 - 0.5, 1e-9);
  EXPECT_TRUE(a["calculator"].is_null());
  EXPECT_EQ(a["unavailable"]["calculator"],
            "the calculator computes the single-ended network only");
}

struct Infeasible {
  const char* reason;  // the stable key
  const char* request;
  const char* says;  // words the plain reason holds
};

TEST(CliMatch, EveryInfeasibleCaseNamesItsReason) {
  const Infeasible cases[] = {
      {"coil-below-target-Q", R"({"request":"match","coil":{"L_nH":635.61,"R_ohm":3}})",
       "already below the target Q 35"},
      {"branch-conductance-too-high", R"({"request":"match","coil":{"L_nH":10,"R_ohm":0.01}})",
       "above 1/50 Ohm"},
      {"shunt-capacitor-negative",
       R"({"request":"match","coil":{"L_nH":5000,"R_ohm":1},"Z_ohm":5})", "C2 would be -"},
      {"series-capacitor-negative",
       R"({"request":"match","coil":{"L_nH":10,"R_ohm":0.01},"emc":{"C0_pF":3000}})",
       "C1 would be -"},
      {"coil-self-resonance-too-close",
       R"({"request":"match","coil":{"L_nH":1000,"R_ohm":0.5,"C_pF":100}})",
       "resonates by itself at about 15.92 MHz, too close"},
      {"coil-self-resonant-below-f0",
       R"({"request":"match","coil":{"L_nH":1000,"R_ohm":0.5,"C_pF":200}})",
       "at or below 13.56 MHz"},
  };
  std::vector<json> requests;
  for (const auto& c : cases) requests.push_back(json::parse(c.request));
  const auto answers = answersToAll(requests);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const json& a = answers[i];
    SCOPED_TRACE(std::string(cases[i].reason) + ": " + a.dump());
    EXPECT_EQ(a["reason"], cases[i].reason);
    ASSERT_TRUE(a["infeasible"].is_string());
    EXPECT_NE(a["infeasible"].get<std::string>().find(cases[i].says), std::string::npos);
    for (const char* key : {"Rext_ohm", "C1_pF", "C2_pF", "Zin_ohm"})
      EXPECT_FALSE(a.contains(key)) << "no numbers for a match that does not exist: " << key;
    // The calculator's values still come, for the engineer to compare.
    EXPECT_TRUE(a["calculator"].is_object());
  }
}

// A coil below the target Q gives the calculator a negative Rext: its values
// come, its impedance is null with the reason.
TEST(CliMatch, CalculatorsNegativeValueHasNoImpedance) {
  const json a = answerTo(R"({"request":"match","coil":{"L_nH":635.61,"R_ohm":3}})");
  const json& calculator = a["calculator"];
  EXPECT_LT(calculator["Rext_ohm"].get<double>(), 0);
  EXPECT_TRUE(calculator["Zin_ohm"].is_null());
  EXPECT_NE(calculator["unavailable"]["Zin_ohm"].get<std::string>().find("no such part"),
            std::string::npos);
}

}  // namespace
}  // namespace antenna::testing
