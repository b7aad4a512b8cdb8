// The 50 Ohm matching network: Rext, then Cs, then Cp.
#include "core/matching_network.h"

#include <cstdlib>
#include <string>

#include "core/round_to_float32.h"
#include "tests/core/arithmetic_fixture.h"
#include "tests/support/worked_examples.h"

namespace antenna {
namespace {

class MatchingNetworkTest : public testing::ArithmeticTest {};
using testing::faultOf;
using testing::sameBits;

constexpr Program kDesign = Program::DesignTool;
constexpr Program kCompact = Program::CompactCalculator;

// The 32-bit value behind the 15-digit text that the program's typical road
// leaves in a field.
float shown(Program program, CalculatorField f) {
  // Nine significant digits already identify a 32-bit value, so the 15-digit text reads back as
  // exactly the float behind it.
  return std::strtof(std::string(worked::textAfterRoad(program, f)).c_str(), nullptr);
}

TEST_F(MatchingNetworkTest, WorkedExamples) {
  for (Program p : worked::kBothPrograms) {
    SCOPED_TRACE(worked::programName(p));
    const MatchingNetwork m = matchingNetwork(shown(p, field::kLant), shown(p, field::kRant));
    EXPECT_EQ(m.rext, shown(p, field::kRext));
    EXPECT_EQ(m.cs, shown(p, field::kCs));
    EXPECT_EQ(m.cp, shown(p, field::kCp));
  }
}

TEST_F(MatchingNetworkTest, StepsChainThroughTheRounded32BitValues) {
  const float lant = shown(kDesign, field::kLant);
  const float rant = shown(kDesign, field::kRant);
  const float rext = matchingRext(lant, rant);
  const float cs = matchingCs(lant, rant, rext);
  EXPECT_EQ(matchingCp(lant, cs), shown(kDesign, field::kCp));
  // A typed-over Cs enters Cp as it stands.
  EXPECT_EQ(matchingCp(lant, 0.0f), roundToFloat32(1e9L / (7251.68058624L * lant)));
}

TEST_F(MatchingNetworkTest, CapacitancesNeedNotAddUpToTheUnroundedTotal) {
  const float lant = shown(kDesign, field::kLant);
  const MatchingNetwork m = matchingNetwork(lant, shown(kDesign, field::kRant));
  const long double c0 = 1e9L / (7251.68058624L * lant);
  // Cs and Cp are each rounded to 32 bits, so their sum may miss the extended total slightly. The
  // cast keeps the addition in long double, which adds no float rounding of its own.
  EXPECT_NEAR(static_cast<double>(m.cs + static_cast<long double>(m.cp) - c0), 0.0, 1e-4);
}

TEST_F(MatchingNetworkTest, NegativeRextIsAResultNotAFault) {
  // omega L / 35 is about 0.0024 Ohm for 1 nH, well below Rant.
  const MatchingNetwork m = matchingNetwork(1.0f, 0.5f);
  // Rext comes to about 0.0024 - 0.5 = -0.4976, and the later steps must still run on it.
  EXPECT_LT(m.rext, 0.0f);
  EXPECT_GT(m.cs, 0.0f);
}

TEST_F(MatchingNetworkTest, ZeroInductanceProducesRextThenFaultsOnTheTotalCapacitance) {
  const float rant = shown(kDesign, field::kRant);
  // At zero inductance its term vanishes and exactly the negated Rant remains; Cs is the first
  // step that divides by the inductance.
  EXPECT_EQ(matchingRext(0.0f, rant), -rant);
  EXPECT_EQ(faultOf([&] { (void)matchingCs(0.0f, rant, -rant); }), CalcFaultKind::EZeroDivide);
  EXPECT_EQ(faultOf([&] { (void)matchingNetwork(0.0f, rant); }), CalcFaultKind::EZeroDivide);
}

TEST_F(MatchingNetworkTest, StartTextsZeroAndZeroGiveRextZeroThenFault) {
  // sameBits tells 0.0 from -0.0, which EXPECT_EQ would accept as equal.
  EXPECT_TRUE(sameBits(matchingRext(0.0f, 0.0f), 0.0f));
  EXPECT_EQ(faultOf([] { (void)matchingCs(0.0f, 0.0f, 0.0f); }), CalcFaultKind::EZeroDivide);
}

enum class Step { Rext, Cs, Cp };

struct FailureCase {
  const char* name;
  float lant;
  float rant;
  Step failingStep;
  CalcFaultKind kind;
};

// In rext_beyond_32_bits the inductance term is about 3e38 * 0.00243 = 7.3e35; subtracting the
// negative Rant gives about 3.407e38, just over the 32-bit limit of 3.403e38.
const FailureCase kFailures[] = {
    {"zero_inductance", 0.0f, 0.3f, Step::Cs, CalcFaultKind::EZeroDivide},
    {"negative_inductance_square_root", -100.0f, 0.3f, Step::Cs, CalcFaultKind::EInvalidOp},
    {"rext_beyond_32_bits", 3e38f, -3.4e38f, Step::Rext, CalcFaultKind::EOverflow},
    // C0 (about 1.4e43 pF) lies beyond 32 bits but is never rounded itself;
    // only Cp, which keeps nearly all of it, faults.
    {"cp_beyond_32_bits", 1e-38f, 0.0f, Step::Cp, CalcFaultKind::EOverflow},
};

// Runs the steps as the page does, each on the rounded result of the last,
// and names the step that faulted.
std::optional<Step> failingStep(float lant, float rant, std::optional<CalcFaultKind>& kind) {
  // Advanced before each call, so when one throws, step names the call in progress. Without a
  // fault it ends at Cp, which is why kind is tested before step is returned.
  Step step = Step::Rext;
  kind = faultOf([&] {
    const float rext = matchingRext(lant, rant);
    step = Step::Cs;
    const float cs = matchingCs(lant, rant, rext);
    step = Step::Cp;
    (void)matchingCp(lant, cs);
  });
  if (!kind) return std::nullopt;
  return step;
}

TEST_F(MatchingNetworkTest, Failures) {
  for (const FailureCase& c : kFailures) {
    SCOPED_TRACE(c.name);
    std::optional<CalcFaultKind> kind;
    EXPECT_EQ(failingStep(c.lant, c.rant, kind), c.failingStep);
    EXPECT_EQ(kind, c.kind);
    EXPECT_TRUE(arithmeticIsClean());
    // The same inputs in a single call must fault with the same kind as the separate steps.
    EXPECT_EQ(faultOf([&] { (void)matchingNetwork(c.lant, c.rant); }), c.kind);
  }
}

TEST_F(MatchingNetworkTest, CsBeyond32BitsFaults) {
  // For 1e-30 nH the total capacitance is about 1e9 / 7.25e-27 = 1.4e35, which still fits in 32
  // bits; the Rext of 1e30 carries Cs past the limit.
  EXPECT_EQ(faultOf([] { (void)matchingCs(1e-30f, 0.0f, 1e30f); }), CalcFaultKind::EOverflow);
}

TEST_F(MatchingNetworkTest, AfterAFaultTheSameInputsGiveTheFreshResult) {
  const float lant = shown(kCompact, field::kLant);
  const float rant = shown(kCompact, field::kRant);
  // Taken before the two faults below, as the reference for the bitwise comparison after them.
  const MatchingNetwork fresh = matchingNetwork(lant, rant);
  EXPECT_NE(faultOf([] { (void)matchingNetwork(0.0f, 0.0f); }), std::nullopt);
  EXPECT_NE(faultOf([] { (void)matchingNetwork(-1.0f, 0.0f); }), std::nullopt);
  const MatchingNetwork again = matchingNetwork(lant, rant);
  EXPECT_TRUE(sameBits(again.rext, fresh.rext));
  EXPECT_TRUE(sameBits(again.cs, fresh.cs));
  EXPECT_TRUE(sameBits(again.cp, fresh.cp));
}

}  // namespace
}  // namespace antenna
