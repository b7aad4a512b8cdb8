// The coil's perimeter, equivalent resistance and inductance.
#include "core/coil.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/decimal_separator.h"
#include "core/parse_field_number.h"
#include "core/round_to_float32.h"
#include "tests/core/arithmetic_fixture.h"
#include "tests/support/worked_examples.h"

namespace antenna {
namespace {

// Compares the coil formulas with exact values, worked example texts and expected fault kinds.
// Coil inputs are built as 32-bit floats by inputs(), with non-exact values narrowed by quantity()
// first, because a result depends on that rounding. Results are then compared exactly, by bits
// where the sign of zero matters, and failing calls run inside faultOf, which yields the fault
// kind or nothing. The last tests show that a fault in one calculation leaves no trace in the
// next.
class CoilTest : public testing::ArithmeticTest {
 protected:
  void SetUp() override {
    ArithmeticTest::SetUp();
    setDecimalSeparator('.');  // the worked texts are written with a point
  }
};
using testing::faultOf;
using testing::sameBits;

// A field text as the page holds it: parsed to extended, kept as 32 bits.
float quantity(long double parsed) {
  return roundToFloat32(parsed);
}
float quantity(std::string_view text) {
  return roundToFloat32(parseFieldNumber(text));
}
// The 32-bit value that a 15-digit result text stands for.
float shown(std::string_view text) {
  // Fifteen digits are more than the nine that identify a 32-bit value, so reading the text back
  // gives that very float and callers can compare with EXPECT_EQ. The std::string supplies the
  // terminating null that a string_view does not promise.
  return std::strtof(std::string(text).c_str(), nullptr);
}

// The order is N, l, D, t. Whole-number arguments such as inputs(2, 230, 1, 0) convert to float
// exactly; fractions like 0.13 go through quantity() first.
CoilInputs inputs(float n, float l, float d, float t, CoilShape shape = CoilShape::Rectangular) {
  CoilInputs in;
  in.turns = n;
  in.perimeter = l;
  in.width = d;
  in.thickness = t;
  in.shape = shape;
  return in;
}

TEST_F(CoilTest, PerimeterKeepsTheFullPrecisionOfItsInputs) {
  EXPECT_EQ(coilPerimeter(CoilShape::Rectangular, 60.5L, 54.5L, 0.0L), 230.0L);
  EXPECT_EQ(coilPerimeter(CoilShape::Rectangular, 115.0L, 75.0L, 0.0L), 380.0L);
  // 60.3 + 54.1 in extended is within an ulp of 114.4, far from any 32-bit value.
  EXPECT_LE(fabsl(coilPerimeter(CoilShape::Rectangular, 60.3L, 54.1L, 0.0L) - 228.8L), 1e-16L);
}

TEST_F(CoilTest, CircularPerimeterUsesPiAsThreePointOneFour) {
  // The sides of 999 are decoys: a circle must ignore them and give 20 * 3.14 = 62.8.
  EXPECT_TRUE(sameBits(coilPerimeter(CoilShape::Circular, 999.0L, 999.0L, 20.0L), 20.0L * 3.14L));
  EXPECT_LE(fabsl(coilPerimeter(CoilShape::Circular, 0.0L, 0.0L, 10.0L) - 31.4L), 1e-17L);
}

TEST_F(CoilTest, PerimeterBeyondTheExtendedRangeFaultsWithOverflow) {
  // 6e4931 + 6e4931 is 1.2e4932, just above the largest extended value of about 1.19e4932, so the
  // sum itself overflows.
  EXPECT_EQ(faultOf([] { (void)coilPerimeter(CoilShape::Rectangular, 6e4931L, 6e4931L, 0.0L); }),
            CalcFaultKind::EOverflow);
  EXPECT_EQ(faultOf([] { (void)coilPerimeter(CoilShape::Rectangular, 4e4931L, 4e4931L, 0.0L); }),
            CalcFaultKind::EOverflow)
      << "the sum fits, doubling it does not";
  EXPECT_EQ(faultOf([] { (void)coilPerimeter(CoilShape::Circular, 0.0L, 0.0L, 1e4932L); }),
            CalcFaultKind::EOverflow);
}

TEST_F(CoilTest, ShapeFactorsAreThe32BitValues) {
  // Widening to extended is exact, so these comparisons fail if a factor is held with more
  // precision than 32 bits.
  EXPECT_EQ(static_cast<long double>(shapeFactor(CoilShape::Rectangular)),
            1.47000002861022949218750L);
  EXPECT_EQ(static_cast<long double>(shapeFactor(CoilShape::Circular)), 1.07000005245208740234375L);
}

// The coil page's fields when the program's typical road reaches its coil step.
CoilInputs roadInputs(Program program) {
  const auto value = [program](CalculatorField f) {
    return quantity(worked::textAfterRoad(program, f));
  };
  // The shape stays at its default, so both programs' roads are taken as rectangular coils.
  return inputs(value(field::kTurns), value(field::kPerimeter), value(field::kTraceWidth),
                value(field::kCopperThickness));
}

TEST_F(CoilTest, WorkedExamples) {
  for (Program program : worked::kBothPrograms) {
    SCOPED_TRACE(worked::programName(program));
    const CoilInputs in = roadInputs(program);
    const CoilParameters p = coilParameters(in);
    EXPECT_EQ(p.rant, shown(worked::textAfterRoad(program, field::kRant)));
    EXPECT_EQ(p.lant, shown(worked::textAfterRoad(program, field::kLant)));
    // The single-value functions must agree exactly with the combined one, since the tests below
    // use either form.
    EXPECT_EQ(coilResistance(in), p.rant);
    EXPECT_EQ(coilInductance(in), p.lant);
  }
}

TEST_F(CoilTest, ShapeChangesOnlyTheInductance) {
  CoilInputs in = inputs(2.0f, 230.0f, 1.0f, quantity(0.13L));
  const CoilParameters rectangular = coilParameters(in);
  in.shape = CoilShape::Circular;
  const CoilParameters circular = coilParameters(in);
  EXPECT_EQ(circular.rant, rectangular.rant);
  // The shape factor is subtracted from the logarithm, so the smaller one gives more inductance:
  // ln 230 is about 5.438, leaving 4.368 for the circle against 3.968 for the rectangle.
  EXPECT_GT(circular.lant, rectangular.lant);
}

// L = 2 l[cm] (ln(l/D) - K) N^1.8, checked in double against the estimate.
TEST_F(CoilTest, FractionalTurnsFollowTheTurnsExponent) {
  const float lant = coilInductance(inputs(2.5f, 230.0f, 1.0f, quantity(0.13L)));
  // 230 mm is 23 cm and D is 1, so this is 46 * 3.968 * 5.203, about 950. The tolerance of 1e-6
  // leaves room for the 32-bit rounding of the result.
  const double expected = 2.0 * 23.0 * (std::log(230.0) - 1.47000002861022949) * std::pow(2.5, 1.8);
  EXPECT_NEAR(lant / expected, 1.0, 1e-6);
}

TEST_F(CoilTest, ZeroPerimeterGivesZeroResistanceThenFaultsInTheInductance) {
  const CoilInputs in = inputs(2.0f, 0.0f, 1.0f, quantity(0.13L));
  // Comparing bits also rules out -0, which EXPECT_EQ would accept as equal to 0.
  EXPECT_TRUE(sameBits(coilResistance(in), 0.0f));
  EXPECT_EQ(faultOf([&] { (void)coilInductance(in); }), CalcFaultKind::EZeroDivide);
}

struct FailureCase {
  const char* name;
  CoilInputs in;
  std::optional<CalcFaultKind> resistance;  // nothing: Rant is produced
  std::optional<CalcFaultKind> inductance;
};

TEST_F(CoilTest, FailuresOfEachStep) {
  const float t = quantity(0.13L);
  // A nonzero value over zero reports EZeroDivide, while zero over zero reports EInvalidOp; that
  // is why zero width changes kind once turns or perimeter are zero too. Thickness matters to the
  // resistance alone. The overflow rows fit the extended range but not 32 bits: 1e30 turns to the
  // power 1.8 is already 1e54, against a float limit near 3.4e38.
  const FailureCase cases[] = {
      {"zero_thickness", inputs(2, 230, 1, 0), CalcFaultKind::EZeroDivide, std::nullopt},
      {"zero_width", inputs(2, 230, 0, t), CalcFaultKind::EZeroDivide, CalcFaultKind::EZeroDivide},
      {"zero_width_and_zero_turns", inputs(0, 230, 0, t), CalcFaultKind::EInvalidOp,
       CalcFaultKind::EZeroDivide},
      {"zero_width_and_zero_perimeter", inputs(2, 0, 0, t), CalcFaultKind::EInvalidOp,
       CalcFaultKind::EInvalidOp},
      {"zero_perimeter", inputs(2, 0, 1, t), std::nullopt, CalcFaultKind::EZeroDivide},
      {"zero_turns", inputs(0, 230, 1, t), std::nullopt, CalcFaultKind::EZeroDivide},
      {"negative_turns", inputs(-2, 230, 1, t), std::nullopt, CalcFaultKind::EInvalidOp},
      {"negative_width", inputs(2, 230, -1, t), std::nullopt, CalcFaultKind::EInvalidOp},
      {"negative_perimeter", inputs(2, -230, 1, t), std::nullopt, CalcFaultKind::EInvalidOp},
      {"resistance_beyond_32_bits", inputs(3e38f, 3e38f, 1e-30f, 1e-30f), CalcFaultKind::EOverflow,
       CalcFaultKind::EOverflow},
      {"inductance_beyond_32_bits", inputs(1e30f, 230, 1, t), std::nullopt,
       CalcFaultKind::EOverflow},
      // Regression: with the turns factor formed before the length term a
      // negative N reports EInvalidOp, where ln(l / D) must fault first.
      {"length_term_before_turns_factor", inputs(-2, 0, 1, t), std::nullopt,
       CalcFaultKind::EZeroDivide},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(faultOf([&] { (void)coilResistance(c.in); }), c.resistance);
    // Checked after each step, so that a fault left pending by the resistance cannot be mistaken
    // for one of the inductance.
    EXPECT_TRUE(arithmeticIsClean());
    EXPECT_EQ(faultOf([&] { (void)coilInductance(c.in); }), c.inductance);
    EXPECT_TRUE(arithmeticIsClean());
  }
}

TEST_F(CoilTest, NegativeTurnsGiveANegativeResistance) {
  CoilInputs in = roadInputs(Program::DesignTool);
  // Flipping the sign of a float changes no other bit, so the result must be the exact negative.
  // The resistance accepts such an N, although the inductance faults on it.
  in.turns = -in.turns;
  EXPECT_EQ(coilResistance(in), -shown(worked::textAfterRoad(Program::DesignTool, field::kRant)));
}

TEST_F(CoilTest, ParametersStopAtTheFirstFaultingStep) {
  // Zero thickness fails only in the resistance and zero perimeter only in the inductance, so the
  // two calls show that a fault from either step reaches the caller.
  EXPECT_EQ(faultOf([] { (void)coilParameters(inputs(2, 230, 1, 0)); }),
            CalcFaultKind::EZeroDivide);
  EXPECT_EQ(faultOf([] { (void)coilParameters(inputs(2, 0, 1, 1)); }), CalcFaultKind::EZeroDivide);
}

TEST_F(CoilTest, AfterAFaultTheSameInputsGiveTheFreshResult) {
  const CoilInputs good = inputs(2.0f, 230.0f, 1.0f, quantity(0.13L));
  const CoilParameters fresh = coilParameters(good);
  // One input for each kind of fault, in order: division by zero, logarithm of a negative number,
  // overflow.
  const CoilInputs faults[] = {inputs(2, 230, 0, 0), inputs(-2, 230, 1, 1),
                               inputs(1e30f, 230, 1, 1)};
  for (const CoilInputs& bad : faults) {
    EXPECT_NE(faultOf([&] { (void)coilParameters(bad); }), std::nullopt);
    const CoilParameters again = coilParameters(good);
    EXPECT_TRUE(sameBits(again.rant, fresh.rant));
    EXPECT_TRUE(sameBits(again.lant, fresh.lant));
  }
}

}  // namespace
}  // namespace antenna
