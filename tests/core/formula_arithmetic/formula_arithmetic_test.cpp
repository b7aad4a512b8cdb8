// The arithmetic of the formulas that go through ln and e^x (Lant; Rext, Cs
// and Cp in a row; Fr with its deviation and Q), pinned to one hash although
// the real extLn and extExp may differ in their last bit between Intel and AMD
// processors.
//
// This program is built from the core's own sources with only extLn and extExp
// replaced by stand-ins that return the correctly rounded ln x and e^x
// (correctly_rounded_ln_exp.cpp): numbers that are the same on every machine.
// Everything around them, the order of each product, quotient and sum, every
// constant, each rounding to 32 bits, the power function's rules and every
// fault, is the shipped code, and all of it is exactly defined on every x87.
// So the hash of the results is one number everywhere, and any change to that
// arithmetic (two multiplications done in the other order, say) moves it.
// How close the real elementary functions come to these values is checked in
// ext_functions_test; that the real results agree between the Windows and the
// native build, in x87_hash_windows_test.
//
// When a deliberate change of the core changes results, the failure message
// prints the new hash; pin it only after the worked examples explain the change.
#include "tests/core/arithmetic_fixture.h"
#include "tests/core/result_hashes/result_groups.h"

namespace antenna {
namespace {

using testing::hex;
using testing::ResultGroup;
using testing::ResultHash;

constexpr std::uint64_t kElementaryFormulaHash = 0xD6892659902E5F3E;

class FormulaArithmeticTest : public testing::ArithmeticTest {};

TEST_F(FormulaArithmeticTest, FormulasThroughLnAndExpComputeThePinnedResults) {
  const ResultHash h = testing::hashResults(ResultGroup::ElementaryFormulas);
  EXPECT_EQ(hex(h.hash()), hex(kElementaryFormulaHash)) << testing::movedMessage(
      testing::resultGroup(ResultGroup::ElementaryFormulas), h, kElementaryFormulaHash,
      "pinned in formula_arithmetic_test.cpp with correctly rounded ln and e^x",
      "The elementary functions are the same correctly rounded stand-ins on every machine "
      "here, so the arithmetic around them changed, not the machine.");
}

}  // namespace
}  // namespace antenna
