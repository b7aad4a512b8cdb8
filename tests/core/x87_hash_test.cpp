// Every digit the tool shows must be the same on every machine and platform it
// is built for. These run a large, fixed, pseudo-random set of field texts
// through parsing, rounding to 32 bits and both formatters, and fold every
// result (the 80 bits of each extended value, the 32 bits of each quantity,
// each text written and the kind of each fault) into one hash, which must
// equal the pinned constant. The Windows build (MinGW-w64 under wine) runs the
// same tests, so a different start-up x87 state, a long double of another
// width or a C library that leaks into the conversions shows up here as one
// changed number.
//
// Only results exactly defined on every x87 are pinned. The formulas are
// pinned at full width in full_width/formula_arithmetic_test.cpp, with
// correctly rounded stand-ins for ln and e^x: the real ones (fyl2x, f2xm1) may
// differ in their last bit between Intel and AMD processors. Those are checked
// against a quad-precision reference in ext_functions_test.cpp, and the
// Windows build's results against the native build's on the same machine in
// full_width/native_comparison_windows_test.cpp.
//
// When a deliberate change of the core changes results, the failure message
// prints the new hash; pin it only after the worked examples explain the change.
#include "core/x87.h"
#include "tests/core/arithmetic_fixture.h"
#include "tests/core/result_hashes/result_groups.h"

namespace antenna {
namespace {

using testing::hashFieldTexts;
using testing::hex;
using testing::movedMessage;
using testing::resultGroup;
using testing::ResultGroup;
using testing::ResultHash;

constexpr std::uint64_t kFieldTextHash = 0x61422ABDB65759CA;

constexpr const char* kExactMeaning =
    "These results are exactly defined on every x87, so the code or the build changed, not the "
    "machine.";

// Windows starts every new thread at 53-bit precision (0x027F); ours sets the
// full extended environment whatever it finds, which this checks by starting
// each case from that state.
class X87HashTest : public testing::ArithmeticTest {
 protected:
  void SetUp() override {
    x87::setControlWord(0x027F);
    ArithmeticTest::SetUp();
  }
};

TEST_F(X87HashTest, FieldTextsParseAndFormatToThePinnedResults) {
  const ResultHash point = hashFieldTexts('.');
  EXPECT_EQ(hex(point.hash()), hex(kFieldTextHash))
      << movedMessage(resultGroup(ResultGroup::FieldTexts), "results", point, kFieldTextHash,
                      "pinned in x87_hash_test.cpp", kExactMeaning);
}

// The same texts typed with a comma under a "," setting: the separator may
// change nothing but itself.
TEST_F(X87HashTest, CommaSeparatorChangesNothingButItself) {
  const ResultHash comma = hashFieldTexts(',');
  EXPECT_EQ(hex(comma.hash()), hex(kFieldTextHash))
      << movedMessage(resultGroup(ResultGroup::FieldTexts), "results", comma, kFieldTextHash,
                      "the hash of the same texts typed with '.'", kExactMeaning);
}

}  // namespace
}  // namespace antenna
