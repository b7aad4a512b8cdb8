// Answers that cannot be delivered end the run at once, loudly: a message on
// standard error and status 1, never a quiet 0 after computing the rest of
// the input for nobody. The input stays open in every case, so a program that
// went on reading would never end and miss the deadline.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "calc_process.h"

namespace antenna::testing {
namespace {

struct LostOutput {
  const char* what;
  std::vector<std::string> args;
  Output output;
  bool readerGoesAway;  // the test closes its reading end before any answer
};

void PrintTo(const LostOutput& lost, std::ostream* os) { *os << lost.what; }

class CliLostOutput : public ::testing::TestWithParam<LostOutput> {};

TEST_P(CliLostOutput, EndsAtOnceWithAMessageAndStatusOne) {
  const LostOutput& lost = GetParam();
  if (lost.output == Output::FullDevice) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no device on which every write fails";
#else
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
#endif
  }
  CalcProcess calc(lost.args, {lost.output, /*captureErrors=*/true});
  if (lost.readerGoesAway) calc.closeOutput();
  calc.write("{\"text\": \"1\"}\n{\"text\": \"2\"}\n");

  std::optional<int> status = calc.exitStatus();
  ASSERT_TRUE(status) << "still running with its answers lost";
  std::string errors = calc.errors();
  EXPECT_EQ(*status, 1) << errors;
  EXPECT_NE(errors.find("antenna_calc: cannot write to standard output"), std::string::npos)
      << errors;
}

// On POSIX the child inherits the test's ignored SIGPIPE, so a reader that
// went away shows up as a failed write, not as a death by signal.
INSTANTIATE_TEST_SUITE_P(
    , CliLostOutput,
    ::testing::Values(LostOutput{"answers into a full device", {}, Output::FullDevice, false},
                      LostOutput{"no standard output at all", {}, Output::Closed, false},
                      LostOutput{"reader gone, SIGPIPE ignored", {}, Output::Pipe, true},
                      LostOutput{"help into a full device", {"--help"}, Output::FullDevice,
                                 false}),
    [](const ::testing::TestParamInfo<LostOutput>& info) {
      std::string name;
      for (const char* c = info.param.what; *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

}  // namespace
}  // namespace antenna::testing
