// The typical road through the calculator, text in and text out, as the
// pages do it: parse each field, hold it as 32 bits, compute, format.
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

namespace antenna {
namespace {

class WorkedExamplesTest : public testing::ArithmeticTest {
 protected:
  void SetUp() override {
    ArithmeticTest::SetUp();
    setDecimalSeparator('.');
  }
};
using testing::faultOf;

float field(std::string_view text) {
  return roundToFloat32(parseFieldNumber(text));
}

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
      {"design_tool_start", CoilShape::Rectangular, "60.5", "54.5", "", "230"},
      {"calculator_start", CoilShape::Rectangular, "115", "75", "", "380"},
      {"full_precision_no_32_bit_artefact", CoilShape::Rectangular, "60.3", "54.1", "", "228.8"},
      {"circle_of_20", CoilShape::Circular, "", "", "20", "62.8"},
      {"circle_uses_3_14", CoilShape::Circular, "", "", "10", "31.4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(perimeterText(c.shape, c.a, c.b, c.d), c.shown);
  }
}

struct Road {
  const char* name;
  // coil page
  const char* turns;
  const char* perimeter;
  const char* width;
  const char* thickness;
  const char* rant;
  const char* lant;
  // matching page
  const char* rext;
  const char* cs;
  const char* cp;
  // summary page after the transfer
  std::array<std::string, 5> summary;
};

const Road kRoads[] = {
    {"design_tool",
     "2",
     "230",
     "1",
     "0.13",
     "0.305015385150909",
     "635.612121582031",
     "1.24146163463593",
     "38.1553916931152",
     "178.799362182617",
     {"0.31", "635.61", "1.24", "38.16", "178.80"}},
    {"calculator",
     "1",
     "380",
     "1",
     "0.13",
     "0.251969248056412",
     "339.733001708984",
     "0.574618637561798",
     "52.1894989013672",
     "353.714752197266",
     {"0.25", "339.73", "0.57", "52.19", "353.71"}},
};

TEST_F(WorkedExamplesTest, CoilMatchingAndTransfer) {
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.name);
    CoilInputs in;
    in.turns = field(r.turns);
    in.perimeter = field(r.perimeter);
    in.width = field(r.width);
    in.thickness = field(r.thickness);
    const std::string rant = formatGeneral(coilResistance(in));
    const std::string lant = formatGeneral(coilInductance(in));
    EXPECT_EQ(rant, r.rant);
    EXPECT_EQ(lant, r.lant);

    // The matching page re-reads Lant first, then Rant.
    const float lantValue = field(lant);
    const float rantValue = field(rant);
    const float rext = matchingRext(lantValue, rantValue);
    const float rextValue = field(formatGeneral(rext));
    EXPECT_EQ(formatGeneral(rext), r.rext);
    const float cs = matchingCs(lantValue, rantValue, rext);
    EXPECT_EQ(formatGeneral(cs), r.cs);
    EXPECT_EQ(formatGeneral(matchingCp(lantValue, cs)), r.cp);
    EXPECT_EQ(rextValue, rext) << "15 digits give the 32-bit value back";

    const auto summary =
        summaryTransfer(field(r.rant), field(r.lant), field(r.rext), field(r.cs), field(r.cp));
    EXPECT_EQ(summary, r.summary);
  }
}

TEST_F(WorkedExamplesTest, DesignToolChecks) {
  const float rant = field("0.31"), lant = field("635.61"), re = field("1.24");
  const float cs = field("38.16"), cp = field("178.80");
  const ResonanceCheck check = resonanceCheck(lant, cs, cp);
  const std::string frText = formatFixed2(check.fr);
  EXPECT_EQ(frText, "13.56");
  EXPECT_EQ(formatFixed2(check.deviation) + "%", "0.00%") << "-0.00104 loses its sign";
  EXPECT_EQ(formatFixed2(qEstimate(rant, lant, re, field(frText))), "34.92");
}

TEST_F(WorkedExamplesTest, CalculatorQuality) {
  EXPECT_EQ(formatFixed2(qEstimate(field("0.25"), field("339.73"), field("0.57"))), "35.28");
}

TEST_F(WorkedExamplesTest, ZeroInductanceShowsNegativeRextBeforeTheFault) {
  const float lant = field("0"), rant = field("0.305015385150909");
  const float rext = matchingRext(lant, rant);
  EXPECT_EQ(formatGeneral(rext), "-0.305015385150909");
  EXPECT_EQ(faultOf([&] { (void)matchingCs(lant, rant, rext); }), CalcFaultKind::EZeroDivide);
}

TEST_F(WorkedExamplesTest, ZeroPerimeterShowsZeroResistanceBeforeTheFault) {
  CoilInputs in;
  in.turns = field("2");
  in.perimeter = field("0");
  in.width = field("1");
  in.thickness = field("0.13");
  EXPECT_EQ(formatGeneral(coilResistance(in)), "0");
  EXPECT_EQ(faultOf([&] { (void)coilInductance(in); }), CalcFaultKind::EZeroDivide);
}

TEST_F(WorkedExamplesTest, MatchingFromTheStartTextsShowsRextZeroBeforeTheFault) {
  const float lant = field("0"), rant = field("0");
  const float rext = matchingRext(lant, rant);
  EXPECT_EQ(formatGeneral(rext), "0");
  EXPECT_EQ(faultOf([&] { (void)matchingCs(lant, rant, rext); }), CalcFaultKind::EZeroDivide);
}

TEST_F(WorkedExamplesTest, FieldBeyond32BitsFaultsWithOverflow) {
  EXPECT_EQ(faultOf([] { (void)field("1e39"); }), CalcFaultKind::EOverflow);
}

TEST_F(WorkedExamplesTest, PerimeterBeyondTheExtendedRangeFaultsWithOverflow) {
  EXPECT_EQ(faultOf([] { (void)perimeterText(CoilShape::Rectangular, "6e4931", "6e4931", ""); }),
            CalcFaultKind::EOverflow);
}

}  // namespace
}  // namespace antenna
