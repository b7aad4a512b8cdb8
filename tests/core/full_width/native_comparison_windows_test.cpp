// The Windows build against the native Linux build, on the same machine in the
// same run: every result group, the ones through ln and e^x included, both its
// results and the unrounded values behind them at full width, must hash to
// exactly what the native build wrote. Both run the same x87 instructions on
// the same processor, so even the last bits that differ between processor
// makers must agree; a difference is the Windows build's (its start-up state,
// its C library, its compiler), never the machine's.
//
// make test-windows writes the native hashes first and names the file in
// ANTENNA_NATIVE_RESULT_HASHES. Without it (the Windows tests run on their
// own) there is nothing to compare against, and the test says so and skips.
#include <cstdlib>
#include <string>

#include "core/x87.h"
#include "tests/core/arithmetic_fixture.h"
#include "tests/core/full_width/native_hashes.h"

namespace antenna {
namespace {

using testing::hex;
using testing::NativeHashes;

// Started from the 53-bit precision that Windows gives a new thread, as the
// native hashes were not.
class NativeComparisonTest : public testing::ArithmeticTest {
 protected:
  void SetUp() override {
    x87::setControlWord(0x027F);
    ArithmeticTest::SetUp();
  }
};

TEST_F(NativeComparisonTest, EveryResultGroupMatchesTheNativeBuildOnThisMachine) {
  const char* path = std::getenv("ANTENNA_NATIVE_RESULT_HASHES");
  if (path == nullptr || *path == '\0') {
    GTEST_SKIP() << "ANTENNA_NATIVE_RESULT_HASHES is not set: no native hashes to compare "
                    "against (make test-windows writes them and sets it)";
  }
  const auto native = testing::readNativeHashes(path);
  if (!native) {
    GTEST_SKIP() << "no native hashes in " << path
                 << ": nothing to compare against (make test-windows writes them)";
  }
  const std::string from = std::string("written by the native build to ") + path;
  const char* meaning =
      "Both were computed on this machine, so the Windows build computes differently from the "
      "native one.";
  for (const auto& group : testing::resultGroups()) {
    SCOPED_TRACE(group.key);
    const NativeHashes* expected = nullptr;
    for (const NativeHashes& n : *native)
      if (n.key == group.key) expected = &n;
    ASSERT_NE(expected, nullptr) << path << " has no line for " << group.key;
    const testing::GroupHashes h = testing::hashWithUnrounded(group.group);
    EXPECT_EQ(hex(h.results.hash()), hex(expected->results)) << testing::movedMessage(
        group, "results", h.results, expected->results, from, meaning);
    EXPECT_EQ(hex(h.unrounded.hash()), hex(expected->unrounded)) << testing::movedMessage(
        group, "unrounded values", h.unrounded, expected->unrounded, from, meaning);
  }
}

}  // namespace
}  // namespace antenna
