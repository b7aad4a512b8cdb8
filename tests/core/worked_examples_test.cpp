// The typical road through the calculator, text in and text out, as the
// pages do it: parse each field, hold it as 32 bits, compute, format. The
// texts are the programs' worked examples (tests/support/worked_examples.h),
// here reached through the formulas alone, without the button logic.
#include <string>
#include <string_view>

#include "core/coil.h"
#include "core/decimal_separator.h"
#include "core/format_fixed2.h"
#include "core/format_general.h"
#include "core/matching_network.h"
#include "core/parse_field_number.h"
#include "core/round_to_float32.h"
#include "core/summary_checks.h"
#include "tests/core/arithmetic_fixture.h"
#include "tests/support/worked_examples.h"

namespace antenna {
namespace {

// Recomputes the worked examples by calling the core functions directly, with texts as the only
// link between most steps. Each input text is parsed and rounded to 32 bits by field(), and each
// result is formatted and compared with the text the program shows. Outline sides and diameters
// are the exception and stay extended. The later tests feed zero or huge inputs and check which
// result can still be shown before a following step faults. The decimal separator is state shared
// by parsing and formatting, so it is set before each test.
class WorkedExamplesTest : public testing::ArithmeticTest {
 protected:
  void SetUp() override {
    ArithmeticTest::SetUp();
    setDecimalSeparator('.');
  }
};
using testing::faultOf;
using namespace field;
constexpr Program kDesign = Program::DesignTool;
constexpr Program kCompact = Program::CompactCalculator;

// A field's text at the end of a program's typical road (or at its start).
const char* at(Program program, CalculatorField f) {
  // A string_view does not promise a terminating NUL, so handing out data() as a C string relies
  // on the view covering a whole literal. The pointer stays valid after the view is gone for the
  // same reason.
  return worked::textAfterRoad(program, f).data();  // the tables hold literals
}

// Either step can fault: parsing on a bad text, rounding on a number too large for 32 bits.
float field(std::string_view text) {
  return roundToFloat32(parseFieldNumber(text));
}

// Only the dimensions that the shape uses are parsed; the others are passed as zero, so a row can
// leave their texts empty.
std::string perimeterText(CoilShape shape, std::string_view a, std::string_view b,
                          std::string_view d) {
  // The outline is used at the full precision of its text.
  const long double av = shape == CoilShape::Rectangular ? parseFieldNumber(a) : 0.0L;
  const long double bv = shape == CoilShape::Rectangular ? parseFieldNumber(b) : 0.0L;
  const long double dv = shape == CoilShape::Circular ? parseFieldNumber(d) : 0.0L;
  return formatGeneral(coilPerimeter(shape, av, bv, dv));
}

TEST_F(WorkedExamplesTest, Perimeters) {
  const struct {
    const char* name;
    CoilShape shape;
    const char* a;
    const char* b;
    const char* d;
    const char* shown;
  } cases[] = {
      {"design_tool_start", CoilShape::Rectangular, at(kDesign, kOutlineSideA),
       at(kDesign, kOutlineSideB), "", at(kDesign, kPerimeter)},
      {"calculator_start", CoilShape::Rectangular, at(kCompact, kOutlineSideA),
       at(kCompact, kOutlineSideB), "", at(kCompact, kPerimeter)},
      {"full_precision_no_32_bit_artefact", CoilShape::Rectangular, "60.3", "54.1", "", "228.8"},
      {"circle_of_20", CoilShape::Circular, "", "", "20", "62.8"},
      {"circle_uses_3_14", CoilShape::Circular, "", "", "10", "31.4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(perimeterText(c.shape, c.a, c.b, c.d), c.shown);
  }
}

TEST_F(WorkedExamplesTest, CoilMatchingAndTransfer) {
  for (Program p : worked::kBothPrograms) {
    SCOPED_TRACE(worked::programName(p));
    CoilInputs in;
    // The perimeter is itself a result of the road, but is taken here from its shown text, so this
    // test does not depend on coilPerimeter.
    in.turns = field(at(p, kTurns));
    in.perimeter = field(at(p, kPerimeter));
    in.width = field(at(p, kTraceWidth));
    in.thickness = field(at(p, kCopperThickness));
    const std::string rant = formatGeneral(coilResistance(in));
    const std::string lant = formatGeneral(coilInductance(in));
    EXPECT_EQ(rant, at(p, kRant));
    EXPECT_EQ(lant, at(p, kLant));

    // The matching page re-reads Lant first, then Rant.
    const float lantValue = field(lant);
    const float rantValue = field(rant);
    const float rext = matchingRext(lantValue, rantValue);
    // matchingCs receives rext itself, not this re-read value. The comparison further down shows
    // that the two are equal, so it makes no difference which one is used.
    const float rextValue = field(formatGeneral(rext));
    EXPECT_EQ(formatGeneral(rext), at(p, kRext));
    const float cs = matchingCs(lantValue, rantValue, rext);
    EXPECT_EQ(formatGeneral(cs), at(p, kCs));
    EXPECT_EQ(formatGeneral(matchingCp(lantValue, cs)), at(p, kCp));
    EXPECT_EQ(rextValue, rext) << "15 digits give the 32-bit value back";

    // Starts again from the expected texts instead of the strings computed above, so a mismatch in
    // the coil or matching step does not also spoil the transfer check.
    const auto summary = summaryTransfer(field(at(p, kRant)), field(at(p, kLant)),
                                         field(at(p, kRext)), field(at(p, kCs)),
                                         field(at(p, kCp)));
    const std::array<std::string, 5> shown = {at(p, kSummaryRant), at(p, kSummaryLant),
                                              at(p, kSummaryRe), at(p, kSummaryCs),
                                              at(p, kSummaryCp)};
    EXPECT_EQ(summary, shown);
  }
}

TEST_F(WorkedExamplesTest, DesignToolChecks) {
  const float rant = field(at(kDesign, kSummaryRant)), lant = field(at(kDesign, kSummaryLant));
  const float re = field(at(kDesign, kSummaryRe));
  const float cs = field(at(kDesign, kSummaryCs)), cp = field(at(kDesign, kSummaryCp));
  const ResonanceCheck check = resonanceCheck(lant, cs, cp);
  const std::string frText = formatFixed2(check.fr);
  EXPECT_EQ(frText, at(kDesign, kResonance));
  EXPECT_EQ(formatFixed2(check.deviation) + "%", at(kDesign, kDeviation))
      << "-0.00104 loses its sign";
  // The frequency goes through its two-decimal text before it is used, so passing check.fr
  // directly could change the last digit of the quality.
  EXPECT_EQ(formatFixed2(qEstimate(rant, lant, re, field(frText))), at(kDesign, kQuality));
}

TEST_F(WorkedExamplesTest, CalculatorQuality) {
  // Without a frequency argument the estimate uses the fixed omega 85.1568, which is 6.28 * 13.56,
  // so no resonance check has to come first.
  EXPECT_EQ(formatFixed2(qEstimate(field(at(kCompact, kSummaryRant)),
                                   field(at(kCompact, kSummaryLant)),
                                   field(at(kCompact, kSummaryRe)))),
            at(kCompact, kQuality));
}

// With no inductance only the subtraction of Rant is left, so Rext is exactly -Rant and raises no
// fault. The division by Lant comes in matchingCs, after Rext could already be shown.
TEST_F(WorkedExamplesTest, ZeroInductanceShowsNegativeRextBeforeTheFault) {
  const float lant = field("0"), rant = field(at(kDesign, kRant));
  const float rext = matchingRext(lant, rant);
  EXPECT_EQ(formatGeneral(rext), "-" + std::string(at(kDesign, kRant)));
  EXPECT_EQ(faultOf([&] { (void)matchingCs(lant, rant, rext); }), CalcFaultKind::EZeroDivide);
}

// Resistance grows with the perimeter and is simply 0 here, while the inductance divides by the
// perimeter. Two separate calls let the first result be written before the second faults.
TEST_F(WorkedExamplesTest, ZeroPerimeterShowsZeroResistanceBeforeTheFault) {
  CoilInputs in;
  in.turns = field(at(kDesign, kTurns));
  in.perimeter = field("0");
  in.width = field(at(kDesign, kTraceWidth));
  in.thickness = field(at(kDesign, kCopperThickness));
  EXPECT_EQ(formatGeneral(coilResistance(in)), "0");
  EXPECT_EQ(faultOf([&] { (void)coilInductance(in); }), CalcFaultKind::EZeroDivide);
}

// Here Rext is 0 - 0, which must show as "0" without a minus sign, unlike the case with a real
// Rant.
TEST_F(WorkedExamplesTest, MatchingFromTheStartTextsShowsRextZeroBeforeTheFault) {
  const float lant = field("0"), rant = field("0");
  const float rext = matchingRext(lant, rant);
  EXPECT_EQ(formatGeneral(rext), "0");
  EXPECT_EQ(faultOf([&] { (void)matchingCs(lant, rant, rext); }), CalcFaultKind::EZeroDivide);
}

// 1e39 parses without trouble as an extended value; the rounding faults, since the largest 32-bit
// value is about 3.4e38.
TEST_F(WorkedExamplesTest, FieldBeyond32BitsFaultsWithOverflow) {
  EXPECT_EQ(faultOf([] { (void)field("1e39"); }), CalcFaultKind::EOverflow);
}

// Each side fits the extended range, which ends near 1.19e4932, but the two together already make
// 1.2e4932. The fault therefore comes from the arithmetic and not from the parsing.
TEST_F(WorkedExamplesTest, PerimeterBeyondTheExtendedRangeFaultsWithOverflow) {
  EXPECT_EQ(faultOf([] { (void)perimeterText(CoilShape::Rectangular, "6e4931", "6e4931", ""); }),
            CalcFaultKind::EOverflow);
}

}  // namespace
}  // namespace antenna
