// The formulas' arithmetic, pinned at full width: a change in the order of two
// multiplications, a constant or a rounding step moves one of these hashes.
//
// Rounding every result to 32 bits hides its last 40 bits, so two orders of
// the same arithmetic almost always give the same quantity; what a change
// moves is the extended value before that rounding. This program is built from
// the core's own sources with a roundToFloat32 that records each value handed
// to it (recording_round_to_float32.cpp), and both the quantities (with the
// faults) and those unrounded values are hashed.
//
// The real extLn and extExp (fyl2x, f2xm1) may differ in their last bit
// between Intel and AMD processors, so here they are replaced by stand-ins
// that return the correctly rounded ln x and e^x (correctly_rounded_ln_exp.cpp):
// the same numbers on every machine. Everything else, the order of each
// product, quotient and sum, every constant, each rounding to 32 bits, the
// power function's rules and every fault, is the shipped code, and all of it
// is exactly defined on every x87, so each hash is one number everywhere.
// How close the real ln and e^x come to these values is checked in
// ext_functions_test; the real results of the Windows build against the native
// build's, in native_comparison_windows_test.
//
// When a deliberate change of the core changes results, the failure message
// prints the new hash; pin it only after the worked examples explain the change.
#include "tests/core/arithmetic_fixture.h"
#include "tests/core/full_width/unrounded_values.h"

namespace antenna {
namespace {

using testing::GroupHashes;
using testing::hex;
using testing::ResultGroup;

class FormulaArithmeticTest : public testing::ArithmeticTest {};

TEST_F(FormulaArithmeticTest, FormulasComputeThePinnedResultsAtFullWidth) {
  const struct {
    ResultGroup group;
    std::uint64_t results;
    std::uint64_t unrounded;
  } pinned[] = {
      {ResultGroup::ExactFormulas, 0xEA20AD179CCF406E, 0xC6169A9ACABB0523},
      {ResultGroup::ElementaryFormulas, 0xD6892659902E5F3E, 0xA67746463E0B2C0D},
  };
  const char* from = "pinned in formula_arithmetic_test.cpp";
  const char* meaning =
      "Every step here is exactly defined on every x87 (ln and e^x are correctly rounded "
      "stand-ins), so the arithmetic of the formulas changed, not the machine.";
  for (const auto& p : pinned) {
    const auto& group = testing::resultGroup(p.group);
    SCOPED_TRACE(group.key);
    const GroupHashes h = testing::hashWithUnrounded(p.group);
    EXPECT_EQ(hex(h.results.hash()), hex(p.results))
        << testing::movedMessage(group, "results", h.results, p.results, from, meaning);
    EXPECT_EQ(hex(h.unrounded.hash()), hex(p.unrounded))
        << testing::movedMessage(group, "unrounded values", h.unrounded, p.unrounded, from,
                                 meaning);
  }
}

}  // namespace
}  // namespace antenna
