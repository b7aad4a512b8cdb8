// Engine requests that cannot be carried out: one {"error": ...} line each,
// naming the key (with its path) and the rule it breaks, caps stated; the
// next line is answered as if nothing had happened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_process.h"

namespace antenna::testing {
namespace {

using nlohmann::json;

// One row of the table below. The fields are plain pointers to string literals, which live as long
// as the program, so nothing here owns or frees memory. All three have the same type and the rows
// fill them by position, so two swapped strings still compile and show up only as a failing row.
struct BadRequest {
  // Names the row in a failure message through SCOPED_TRACE. It is not sent to the program and no
  // check depends on its wording.
  const char* what;
  // The request exactly as the program receives it, without the line end, which the test appends.
  // It has to stay on one line: a line break inside the raw string would split it into two inputs
  // and shift the answers of every later row. Writing it as text and not building it with json
  // keeps the spelling of numbers such as 1e300, which dump() would write as 1e+300.
  const char* line;
  // Compared in full and not searched for a fragment, so a new wording, cap or number format in
  // the program needs the same change here. Numbers appear as the program prints them, not as the
  // request spells them: 1e300 in the request comes back as 1e+300.
  const char* error;  // the whole message
};

// The range rows share one span of 1e-18 to 1e18 in SI units, restated in the unit of the key:
// 1e-09 to 1e+27 for nH, 1e-24 to 1e+12 for MHz, 1e-06 to 1e+30 for pF. An L of 1e-320 nH is above
// zero, yet it would become 0 once multiplied by 1e-9, so only the range check can catch it. Some
// rows also fix the order of checks: an L of 0 or -1 lies below the range too but must get the
// sign message, and an empty "network" beside "coil" must get the message about both being given,
// not one about missing parts.
const std::vector<BadRequest> kBadRequests = {
    {"match without a coil", R"({"request":"match"})", R"("coil" is missing)"},
    {"coil without L", R"({"request":"match","coil":{"R_ohm":1}})", R"("coil.L_nH" is missing)"},
    {"negative L", R"({"request":"match","coil":{"L_nH":-1,"R_ohm":1}})",
     R"("coil.L_nH" must be greater than 0 (got -1))"},
    {"zero L", R"({"request":"match","coil":{"L_nH":0,"R_ohm":1}})",
     R"("coil.L_nH" must be greater than 0 (got 0))"},
    {"L as a string", R"({"request":"match","coil":{"L_nH":"1000","R_ohm":1}})",
     R"("coil.L_nH" must be a number)"},
    {"zero R (a lossless coil has no Q)", R"({"request":"match","coil":{"L_nH":1000,"R_ohm":0}})",
     R"("coil.R_ohm" must be greater than 0 (got 0))"},
    {"negative Cant", R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1,"C_pF":-2}})",
     R"("coil.C_pF" must not be negative (got -2))"},
    {"a key in another unit", R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1,"L_uH":1}})",
     R"(unknown key "coil.L_uH")"},
    {"L beyond the SI range", R"({"request":"match","coil":{"L_nH":1e300,"R_ohm":1}})",
     R"("coil.L_nH" must be from 1e-09 to 1e+27 (got 1e+300))"},
    {"L that underflows in SI", R"({"request":"match","coil":{"L_nH":1e-320,"R_ohm":1}})",
     R"("coil.L_nH" must be from 1e-09 to 1e+27 (got 1e-320))"},
    {"coil as an array", R"({"request":"match","coil":[1000,1]})", R"("coil" must be an object)"},
    {"zero Q", R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1},"Q":0})",
     R"("Q" must be greater than 0 (got 0))"},
    {"negative Q", R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1},"Q":-35})",
     R"("Q" must be greater than 0 (got -35))"},
    {"zero Za", R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1},"Z_ohm":0})",
     R"("Z_ohm" must be greater than 0 (got 0))"},
    {"a frequency beyond the SI range",
     R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1},"f_MHz":1e303})",
     R"("f_MHz" must be from 1e-24 to 1e+12 (got 1e+303))"},
    {"unknown topology",
     R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1},"topology":"triangle"})",
     R"("topology" must be one of "single-ended", "differential", "balun" (got "triangle"))"},
    {"unknown port", R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1},"port":"reader"})",
     R"("port" must be one of "chip", "antenna" (got "reader"))"},
    {"emc neither object nor flag", R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1},"emc":5})",
     R"("emc" must be an object, true or false)"},
    {"negative L0", R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1},"emc":{"L0_nH":-1}})",
     R"("emc.L0_nH" must not be negative (got -1))"},
    {"unknown key in emc", R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1},"emc":{"C0":68}})",
     R"(unknown key "emc.C0")"},
    {"balun ratio without a balun",
     R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1},"balun_ratio":2})",
     R"("balun_ratio" applies only to "topology": "balun")"},
    {"zero balun ratio",
     R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1},"topology":"balun","balun_ratio":0})",
     R"("balun_ratio" must be greater than 0 (got 0))"},
    {"misspelt key", R"({"request":"match","coil":{"L_nH":1000,"R_ohm":1},"Qq":35})",
     R"(unknown key "Qq")"},
    {"sweep without a network", R"({"request":"sweep"})", R"("network" is missing)"},
    {"zero C1",
     R"({"request":"sweep","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":0,"C2_pF":100}})",
     R"("network.C1_pF" must be greater than 0 (got 0))"},
    {"negative Rext",
     R"({"request":"sweep","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":-1,"C1_pF":30,"C2_pF":100}})",
     R"("network.Rext_ohm" must not be negative (got -1))"},
    {"three parts in parallel",
     R"({"request":"sweep","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":[30,1,2],"C2_pF":100}})",
     R"("network.C1_pF" must be a number or an array of two numbers (parts in parallel) (got 3 numbers))"},
    {"a zero part in a pair",
     R"({"request":"sweep","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":[30,0],"C2_pF":100}})",
     R"("network.C1_pF" must hold parts greater than 0 (got 0))"},
    {"from above to",
     R"({"request":"sweep","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"from_MHz":17,"to_MHz":10})",
     R"("to_MHz" must be above "from_MHz" (got 10 and 17))"},
    {"from equal to to",
     R"({"request":"sweep","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"from_MHz":13,"to_MHz":13})",
     R"("to_MHz" must be above "from_MHz" (got 13 and 13))"},
    {"one point over the cap",
     R"({"request":"sweep","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"points":100002})",
     R"("points" must be a whole number from 2 to 100001 (got 100002))"},
    {"a single point",
     R"({"request":"sweep","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"points":1})",
     R"("points" must be a whole number from 2 to 100001 (got 1))"},
    {"a fractional number of points",
     R"({"request":"sweep","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"points":70.5})",
     R"("points" must be a whole number from 2 to 100001 (got 70.5))"},
    {"zero from",
     R"({"request":"sweep","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"from_MHz":0})",
     R"("from_MHz" must be greater than 0 (got 0))"},
    {"negative source resistance",
     R"({"request":"sweep","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"source_ohm":-50})",
     R"("source_ohm" must not be negative (got -50))"},
    {"both network and coil", R"({"request":"parts","coil":{"L_nH":1000,"R_ohm":1},"network":{}})",
     R"("network" and "coil" exclude each other: give the parts ("network") or a match to compute them ("coil" with the match keys))"},
    {"neither network nor coil", R"({"request":"parts"})",
     R"("network" is missing: give the parts ("network") or a match to compute them ("coil" with the match keys))"},
    {"unknown series", R"({"request":"parts","coil":{"L_nH":1000,"R_ohm":1},"series":"E25"})",
     R"("series" must be one of E3, E6, E12, E24, E48, E96 or E192, not "E25")"},
    {"unknown series of one part",
     R"({"request":"parts","coil":{"L_nH":1000,"R_ohm":1},"C1":{"series":"e7"}})",
     R"("C1.series" must be one of E3, E6, E12, E24, E48, E96 or E192, not "e7")"},
    {"range upside down",
     R"({"request":"parts","coil":{"L_nH":1000,"R_ohm":1},"C1":{"range_pF":[100,10]}})",
     R"("C1.range_pF" must not have its lower end above its upper end)"},
    {"range beyond the SI range",
     R"({"request":"parts","coil":{"L_nH":1000,"R_ohm":1},"C1":{"range_pF":[1e-30,10]}})",
     R"("C1.range_pF" must be from 1e-06 to 1e+30 (got 1e-30))"},
    {"negative tolerance",
     R"({"request":"parts","coil":{"L_nH":1000,"R_ohm":1},"C1":{"tolerance_pct":-1}})",
     R"("C1.tolerance_pct" must not be negative (got -1))"},
    {"pairs not a flag", R"({"request":"parts","coil":{"L_nH":1000,"R_ohm":1},"pairs":"yes"})",
     R"("pairs" must be true or false)"},
    {"Q beside a given network",
     R"({"request":"parts","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"Q":35})",
     R"("Q" applies to a match (with "coil"), not to a "network" with its parts)"},
    {"zero trials",
     R"({"request":"spread","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"trials":0})",
     R"("trials" must be a whole number from 1 to 1000000 (got 0))"},
    {"one trial over the cap",
     R"({"request":"spread","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"trials":1000001})",
     R"("trials" must be a whole number from 1 to 1000000 (got 1000001))"},
    {"negative seed",
     R"({"request":"spread","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"seed":-1})",
     R"("seed" must be a whole number from 0 to 9007199254740991 (got -1))"},
    {"unknown distribution",
     R"({"request":"spread","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"distribution":"gauss"})",
     R"("distribution" must be one of "uniform", "normal" (got "gauss"))"},
    {"3-sigma cut with uniform draws",
     R"({"request":"spread","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"cut_at_3_sigma":false})",
     R"("cut_at_3_sigma" applies to "distribution": "normal" only)"},
    {"coil tolerance of 100 %",
     R"({"request":"spread","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"coil_tolerance_pct":{"L":100}})",
     R"("coil_tolerance_pct.L" must be below 100 (got 100))"},
    {"Cant tolerance without Cant",
     R"({"request":"spread","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"coil_tolerance_pct":{"C":1}})",
     R"("coil_tolerance_pct.C" needs a self-capacitance: "coil.C_pF" is 0)"},
    {"unknown coil tolerance",
     R"({"request":"spread","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"coil_tolerance_pct":{"Q":1}})",
     R"(unknown key "coil_tolerance_pct.Q")"},
    {"pairs for fitted parts",
     R"({"request":"spread","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"pairs":true})",
     R"("pairs" applies when the parts are chosen (the match keys with "coil"), not to a "network" whose parts are fitted already)"},
    {"range for fitted parts",
     R"({"request":"spread","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"C1":{"range_pF":[1,10]}})",
     R"("C1.range_pF" applies when the parts are chosen, not to a "network" whose parts are fitted already)"},
    {"tolerance of 150 %",
     R"({"request":"spread","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"tolerance_pct":150})",
     R"("tolerance_pct" must be below 100 (got 150))"},
    {"window tolerance of 100 %",
     R"({"request":"advice","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"window":{"Z_tolerance_pct":100}})",
     R"("window.Z_tolerance_pct" must be below 100 (got 100))"},
    {"window phase of 90 degrees",
     R"({"request":"advice","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"window":{"phase_deg":90}})",
     R"("window.phase_deg" must be below 90 (got 90))"},
    {"negative window Za",
     R"({"request":"advice","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"window":{"Z_ohm":-50}})",
     R"("window.Z_ohm" must be greater than 0 (got -50))"},
    {"zero window frequency",
     R"({"request":"advice","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"window":{"f_MHz":0}})",
     R"("window.f_MHz" must be greater than 0 (got 0))"},
    {"misspelt window key",
     R"({"request":"advice","network":{"coil":{"L_nH":1000,"R_ohm":1},"Rext_ohm":1,"C1_pF":30,"C2_pF":100},"window":{"fMHz":13}})",
     R"(unknown key "window.fMHz")"},
    {"advice without a network", R"({"request":"advice"})", R"("network" is missing)"},
    {"unknown request", R"({"request":"tune"})",
     R"(unknown request "tune" (expected "coil", "match", "sweep", "parts", "spread", "protocol", "advice", "fit", "judge"))"},
    {"request not a string", R"({"request":7})", R"("request" must be a string)"},
};

// Puts a good request behind each bad one and checks the answers in pairs. That shows two things
// for each row: the bad line yields exactly one error line, and it leaves the program able to read
// on. A new row in the table is covered without any change here.
TEST(CliEngineErrors, EachBadRequestNamesItsKeyAndRule) {
  // Collects the lines of the whole table, so that a bad request is also followed by all the rows
  // after it and not just by its own good request.
  std::string input;
  // Each row adds two lines, the bad request and then a "protocol" request that needs no coil or
  // network and so does not depend on anything the bad line held. Row i therefore owns answers 2 *
  // i and 2 * i + 1; row 3, for example, owns answers 6 and 7.
  for (const BadRequest& bad : kBadRequests)
    input += std::string(bad.line) + "\n{\"request\":\"protocol\",\"Q\":20}\n";
  // Answers carry nothing that ties them to a request, so the checks below rely on their order
  // alone: one answer for each input line, in the order of the lines.
  const auto answers = answersTo(input);
  // This has to be an ASSERT, because it ends the test before the loop indexes into a list that
  // may be too short. A bad line that got no answer, or two, would also shift every later pair and
  // make sound rows fail under the wrong label.
  ASSERT_EQ(answers.size(), 2 * kBadRequests.size());
  // The index runs over rows and not over answers, since the row supplies the label and the
  // expected message while the two answers are reached from it by arithmetic.
  for (std::size_t i = 0; i < kBadRequests.size(); ++i) {
    // The even positions hold the answers to the bad requests. The reference avoids a copy and
    // stays valid because the list does not change during the loop.
    const json& answer = answers[2 * i];
    // Lasts until the end of this pass of the loop, so it labels a failure of either check below
    // with the row it belongs to. The answer need not be added, as EXPECT_EQ prints both sides.
    SCOPED_TRACE(kBadRequests[i].what);
    // Comparing whole objects also rejects an answer that has the right message but carries
    // further keys, such as numbers computed before the error was found. The inner braces form a
    // key and value pair, which makes the expected value an object. EXPECT and not ASSERT lets the
    // remaining rows run, so one changed wording shows every row it touches.
    EXPECT_EQ(answer, json({{"error", kBadRequests[i].error}}));
    // Looking for one key is enough to tell a real "protocol" answer from an error line, which
    // would lack it. The values under "checks" are not examined here. contains() returns false if
    // the answer is not an object at all, so an odd answer fails this check without throwing.
    EXPECT_TRUE(answers[2 * i + 1].contains("checks")) << "the next line is answered";
  }
}

}  // namespace
}  // namespace antenna::testing
