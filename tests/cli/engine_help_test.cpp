// --help lists every engine request with its keys' defaults and caps.
#include <gtest/gtest.h>

#include <string>

#include "calc_process.h"

namespace antenna::testing {
namespace {

// Searches the help for fixed fragments, so its layout and the text between them may change
// freely.
TEST(CliEngineHelp, ListsEveryEngineRequestWithItsCaps) {
  CalcProcess calc({"--help"});
  // No request is sent, so input ends before the first read.
  calc.closeInput();
  std::string all;
  // The line ends are kept, so a fragment cannot match across two lines.
  for (const std::string& line : calc.readAllLines()) all += line + "\n";
  // Checked after the output is read to its end, since a process with a full output pipe could not
  // exit.
  EXPECT_EQ(calc.wait(), 0);
  // Fragments must match to the space. The two ranges repeat the "points" and "trials" caps in
  // kBadRequests.
  for (const char* needle : {"\"request\": \"coil\"",
                             "\"request\": \"match\"",
                             "\"request\": \"sweep\"",
                             "\"request\": \"parts\"",
                             "\"request\": \"spread\"",
                             "\"request\": \"protocol\"",
                             "\"request\": \"advice\"",
                             "2 to 100001",
                             "1 to 1000000",
                             "\"seed\": 1",
                             "\"Q\": 35",
                             "700 differential",
                             "\"unavailable\"",
                             "\"infeasible\"",
                             "\"window\"",
                             "\"coil_tolerance_pct\"",
                             "\"series\": \"E24\"",
                             "\"pairs\": true",
                             "\"emc\"",
                             "\"balun_ratio\"",
                             "\"port\""})
    EXPECT_NE(all.find(needle), std::string::npos) << needle;
}

}  // namespace
}  // namespace antenna::testing
