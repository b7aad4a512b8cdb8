// The Windows build against the native Linux build, on the same machine in the
// same run: every result group, the ones through ln and e^x included, must
// hash to exactly what the native build wrote. Both run the same x87
// instructions on the same processor, so even the last bits that differ
// between processor makers must agree; a difference is the Windows build's
// (its start-up state, its C library, its compiler), never the machine's.
//
// make test-windows writes the native hashes first and names the file in
// ANTENNA_NATIVE_RESULT_HASHES. Without it (the Windows tests run on their
// own) there is nothing to compare against, and the test says so and skips.
#include <cstdlib>
#include <string>

#include "tests/core/arithmetic_fixture.h"
#include "tests/core/result_hashes/native_hashes.h"

namespace antenna {
namespace {

using testing::GroupHash;
using testing::hashResults;
using testing::hex;
using testing::movedMessage;
using testing::ResultGroupInfo;
using testing::ResultHash;

class X87HashWindowsTest : public testing::ArithmeticTest {};

TEST_F(X87HashWindowsTest, EveryResultGroupMatchesTheNativeBuild) {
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
  for (const ResultGroupInfo& group : testing::resultGroups()) {
    SCOPED_TRACE(group.key);
    const GroupHash* expected = nullptr;
    for (const GroupHash& n : *native)
      if (n.key == group.key) expected = &n;
    ASSERT_NE(expected, nullptr) << path << " has no line for " << group.key;
    const ResultHash h = hashResults(group.group);
    EXPECT_EQ(hex(h.hash()), hex(expected->hash)) << movedMessage(
        group, h, expected->hash,
        "written by the native build in " + std::string(path) + " (" +
            std::to_string(expected->results) + " results)",
        "Both were computed on this machine, so the Windows build computes differently "
        "from the native one.");
  }
}

}  // namespace
}  // namespace antenna
