// antenna_calc's "advice" request: the tuning procedure's values land on Za,
// follow the rules of thumb for a direct match, and say when nothing can.
#include <gtest/gtest.h>

#include <string>

#include "calc_process.h"

namespace antenna::testing {
namespace {

using nlohmann::json;

const json kTypicalCoil = {{"L_nH", 635.61}, {"R_ohm", 0.31}};

json adviceOf(const json& network, const json& extra = json::object()) {
  json request = {{"request", "advice"}, {"network", network}};
  request.update(extra);
  return request;
}

// With the exact match's Rext, step 2 ends on the exact match's C1 and C2,
// whatever C1 and C2 the network had; the directions are the pages' rules:
// resonance above the carrier -> more C2; |Z| at phase 0 high -> more C1.
TEST(CliAdvice, EndsOnTheExactMatch) {
  const json match = answerTo(json({{"request", "match"}, {"coil", kTypicalCoil}}).dump());
  json network = {{"coil", kTypicalCoil},
                  {"Rext_ohm", match["Rext_ohm"]},
                  {"C1_pF", match["C1_pF"].get<double>() * 0.9},
                  {"C2_pF", match["C2_pF"].get<double>() * 0.9}};
  const json a = answerTo(adviceOf(network).dump());
  EXPECT_EQ(a["verdict"], "outside");
  EXPECT_GT(a["resonance_MHz"].get<double>(), 13.56);
  EXPECT_EQ(a["phase_step"]["change"], "more");
  EXPECT_NEAR(a["phase_step"]["Zin_ohm"][1].get<double>(), 0, 1e-9);
  EXPECT_GT(a["phase_step"]["Zin_ohm"][0].get<double>(), 50);
  EXPECT_EQ(a["tuned"]["C1_change"], "more");
  EXPECT_NEAR(a["tuned"]["C1_pF"].get<double>(), match["C1_pF"].get<double>(), 1e-9);
  EXPECT_NEAR(a["tuned"]["C2_pF"].get<double>(), match["C2_pF"].get<double>(), 1e-9);
  EXPECT_NEAR(a["tuned"]["Zin_ohm"][0].get<double>(), 50, 1e-9);
  EXPECT_NEAR(a["tuned"]["Zin_ohm"][1].get<double>(), 0, 1e-9);
  EXPECT_TRUE(a["tuned"]["inside"].get<bool>());
  ASSERT_EQ(a["steps"].size(), 3u);
  EXPECT_EQ(a["steps"][0].get<std::string>().rfind("Outside the window", 0), 0u);
}

TEST(CliAdvice, CalculatorsPartsAreInsideTheWindow) {
  const json a = answerTo(
      adviceOf({{"coil", kTypicalCoil}, {"Rext_ohm", 1.24}, {"C1_pF", 38.16}, {"C2_pF", 178.8}})
          .dump());
  EXPECT_EQ(a["verdict"], "inside");
  EXPECT_NEAR(a["Zin_ohm"][0].get<double>(), 49.69, 0.005);
  EXPECT_NEAR(a["Zin_ohm"][1].get<double>(), -4.88, 0.005);
  // A narrower window of its own puts the same network outside: |phase| 5.6 deg.
  const json narrow = answerTo(
      adviceOf({{"coil", kTypicalCoil}, {"Rext_ohm", 1.24}, {"C1_pF", 38.16}, {"C2_pF", 178.8}},
               {{"window", {{"phase_deg", 5}}}})
          .dump());
  EXPECT_EQ(narrow["verdict"], "outside");
  EXPECT_EQ(narrow["window"]["phase_deg"], 5);
}

TEST(CliAdvice, DifferentialIsPerLineAgainst700Ohm) {
  const json a = answerTo(adviceOf({{"topology", "differential"},
                                    {"coil", {{"L_nH", 1500}, {"R_ohm", 1}}},
                                    {"Rext_ohm", 1.3257},
                                    {"C1_pF", 15},
                                    {"C2_pF", 165}})
                              .dump());
  EXPECT_EQ(a["per_line"], true);
  EXPECT_EQ(a["window"]["Z_ohm"], 700);
  EXPECT_NEAR(a["tuned"]["Zin_ohm"][0].get<double>(), 700, 1e-8);
  EXPECT_NE(a["steps"][1].get<std::string>().find("(each line)"), std::string::npos);
}

TEST(CliAdvice, NoCapacitorsReachZaSaysWhy) {
  // 10 nH with 0.06 Ohm in all: a parallel resistance of 12 Ohm, below 50.
  const json a = answerTo(adviceOf({{"coil", {{"L_nH", 10}, {"R_ohm", 0.01}}},
                                    {"Rext_ohm", 0.05},
                                    {"C1_pF", 1000},
                                    {"C2_pF", 1000}})
                              .dump());
  EXPECT_TRUE(a["tuned"].is_null());
  EXPECT_EQ(a["reason"], "branch-conductance-too-high");
  EXPECT_NE(a["infeasible"].get<std::string>().find("no C1 and C2 reach 50 Ohm"),
            std::string::npos);
}

}  // namespace
}  // namespace antenna::testing
