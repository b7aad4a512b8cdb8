// Every digit the tool shows must be the same on every machine and platform it
// is built for. These run a large, fixed, pseudo-random set of field texts and
// formula inputs through the core and fold every result (the 80 bits of each
// extended value, the 32 bits of each quantity, each text written and the kind
// of each fault) into one hash per group, which must equal the pinned constant.
// The Windows build (MinGW-w64 under wine) runs the same tests, so a different
// start-up x87 state, a long double of another width, a C library that leaks
// into the conversions or arithmetic done in another order all show up here as
// one changed number.
//
// Only results that are exactly defined on every x87 are pinned: parsing,
// formatting, rounding to 32 bits and the formulas made of the four operations
// alone. What goes through ln or e^x (fyl2x, f2xm1) may differ in its last bit
// between Intel and AMD, so it is checked three other ways: the functions'
// accuracy against a quad-precision reference (ext_functions_test), the
// arithmetic of the formulas around them with correctly rounded stand-ins
// (formula_arithmetic/), and the Windows build against the native build on the
// same machine in the same run (x87_hash_windows_test).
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
using testing::hashResults;
using testing::movedMessage;
using testing::resultGroup;
using testing::ResultGroup;
using testing::ResultHash;

constexpr std::uint64_t kFieldTextHash = 0x61422ABDB65759CA;
constexpr std::uint64_t kExactFormulaHash = 0xEA20AD179CCF406E;

constexpr const char* kPinned = "pinned in x87_hash_test.cpp";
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
  EXPECT_EQ(hex(point.hash()), hex(kFieldTextHash)) << movedMessage(
      resultGroup(ResultGroup::FieldTexts), point, kFieldTextHash, kPinned, kExactMeaning);
}

// The same texts typed with a comma under a "," setting: the separator may
// change nothing but itself.
TEST_F(X87HashTest, CommaSeparatorChangesNothingButItself) {
  const ResultHash comma = hashFieldTexts(',');
  EXPECT_EQ(hex(comma.hash()), hex(kFieldTextHash))
      << movedMessage(resultGroup(ResultGroup::FieldTexts), comma, kFieldTextHash,
                      "the hash of the same texts typed with '.'", kExactMeaning);
}

TEST_F(X87HashTest, FormulasWithoutLnOrExpComputeThePinnedResults) {
  const ResultHash h = hashResults(ResultGroup::ExactFormulas);
  EXPECT_EQ(hex(h.hash()), hex(kExactFormulaHash)) << movedMessage(
      resultGroup(ResultGroup::ExactFormulas), h, kExactFormulaHash, kPinned, kExactMeaning);
}

}  // namespace
}  // namespace antenna
