// The summary page's transfer, resonance check and quality estimates.
#include "core/summary_checks.h"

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

class SummaryChecksTest : public testing::ArithmeticTest {
 protected:
  void SetUp() override {
    ArithmeticTest::SetUp();
    setDecimalSeparator('.');
  }
};
using testing::faultOf;
using testing::sameBits;

constexpr Program kDesign = Program::DesignTool;
constexpr Program kCompact = Program::CompactCalculator;

// The text the program's typical road leaves in a field.
std::string_view road(Program program, CalculatorField f) {
  return worked::textAfterRoad(program, f);
}

// A field text as the page holds it: parsed to extended, kept as 32 bits.
float field(std::string_view text) {
  return roundToFloat32(parseFieldNumber(text));
}

// A two-decimal result text as a number, for checks to within its last digit.
double number(std::string_view text) {
  return std::strtod(std::string(text).c_str(), nullptr);
}

// The summary page's fields after the program's typical road transferred them.
SummaryValues summaryAfterRoad(Program program) {
  const auto value = [program](CalculatorField f) { return field(road(program, f)); };
  return {value(field::kSummaryRant), value(field::kSummaryLant), value(field::kSummaryRe),
          value(field::kSummaryCs), value(field::kSummaryCp)};
}

TEST_F(SummaryChecksTest, TransferRoundsEachValueToTwoDecimalsInOrder) {
  const auto at = [](CalculatorField f) { return road(kDesign, f); };
  const auto texts =
      summaryTransfer(field(at(field::kRant)), field(at(field::kLant)), field(at(field::kRext)),
                      field(at(field::kCs)), field(at(field::kCp)));
  const std::array<std::string, 5> expected = {
      std::string(at(field::kSummaryRant)), std::string(at(field::kSummaryLant)),
      std::string(at(field::kSummaryRe)), std::string(at(field::kSummaryCs)),
      std::string(at(field::kSummaryCp))};
  EXPECT_EQ(texts, expected);
}

// Design tool, continuing its typical road from the transferred fields. Fr
// lies a little below the carrier, and the deviation shows as zero.
TEST_F(SummaryChecksTest, DesignToolWorkedExample) {
  const SummaryValues v = summaryAfterRoad(kDesign);
  const ResonanceCheck r = resonanceCheck(v.lant, v.cs, v.cp);
  EXPECT_EQ(r.fr, resonanceFrequency(v.lant, v.cs, v.cp));
  EXPECT_NEAR(r.fr, number(road(kDesign, field::kResonance)), 0.005);
  EXPECT_EQ(r.deviation, resonanceDeviation(r.fr));
  EXPECT_LT(r.deviation, -0.00104f);
  EXPECT_GT(r.deviation, -0.00105f);

  // Q re-reads the two-decimal Fr text, not the frequency itself.
  const float q = qEstimate(v.rant, v.lant, v.re, field(road(kDesign, field::kResonance)));
  EXPECT_NEAR(q, number(road(kDesign, field::kQuality)), 0.005);
}

TEST_F(SummaryChecksTest, CalculatorWorkedExample) {
  const SummaryValues v = summaryAfterRoad(kCompact);
  const float q = qEstimate(v.rant, v.lant, v.re);
  EXPECT_NEAR(q, number(road(kCompact, field::kQuality)), 0.005);
}

TEST_F(SummaryChecksTest, DeviationIsSignedAndFromThe32BitFrequency) {
  EXPECT_GT(resonanceDeviation(14.0f), 0.0f);
  EXPECT_LT(resonanceDeviation(13.0f), 0.0f);
  // 13.56f lies above 13.56, so even the carrier itself deviates a little.
  EXPECT_GT(resonanceDeviation(13.56f), 0.0f);
  EXPECT_NEAR(resonanceDeviation(13.56f), 0.0, 1e-5);
  EXPECT_NEAR(resonanceDeviation(6.78f), -50.0, 1e-4);
}

TEST_F(SummaryChecksTest, TypedOverReChangesQuality) {
  const SummaryValues v = summaryAfterRoad(kDesign);
  const float fr = field(road(kDesign, field::kResonance));
  EXPECT_GT(qEstimate(v.rant, v.lant, 1.0f, fr), qEstimate(v.rant, v.lant, 2.0f, fr));
  EXPECT_GT(qEstimate(v.rant, v.lant, 1.0f), qEstimate(v.rant, v.lant, 2.0f));
}

// The two variants differ only in how omega is formed: 6.28 * Fr against the
// fixed 85.1568, so they agree closely when Fr is the carrier.
TEST_F(SummaryChecksTest, QualityVariantsAgreeAtTheCarrier) {
  const SummaryValues v = summaryAfterRoad(kDesign);
  const float carrier = field("13.56");
  EXPECT_NEAR(qEstimate(v.rant, v.lant, v.re, carrier), qEstimate(v.rant, v.lant, v.re), 1e-4);
}

struct FailureCase {
  const char* name;
  SummaryValues v;
  std::optional<CalcFaultKind> resonance;
  std::optional<CalcFaultKind> quality;
};

TEST_F(SummaryChecksTest, Failures) {
  // The design tool's fields after its typical road, one or more made bad.
  // Values in the order Rant, Lant, Re, Cs, Cp.
  const SummaryValues r = summaryAfterRoad(kDesign);
  const FailureCase cases[] = {
      {"negative_total_capacitance",
       {r.rant, r.lant, r.re, r.cs, -300.0f},
       CalcFaultKind::EInvalidOp,
       std::nullopt},
      {"negative_inductance",
       {r.rant, -r.lant, r.re, r.cs, r.cp},
       CalcFaultKind::EInvalidOp,
       std::nullopt},
      {"zero_total_capacitance",
       {r.rant, r.lant, r.re, r.cs, -r.cs},
       CalcFaultKind::EZeroDivide,
       std::nullopt},
      {"zero_inductance",
       {r.rant, 0.0f, r.re, r.cs, r.cp},
       CalcFaultKind::EZeroDivide,
       std::nullopt},
      {"zero_total_resistance",
       {r.rant, r.lant, -r.rant, r.cs, r.cp},
       std::nullopt,
       CalcFaultKind::EZeroDivide},
      {"zero_resistance_and_inductance",
       {0.0f, 0.0f, 0.0f, r.cs, r.cp},
       CalcFaultKind::EZeroDivide,
       CalcFaultKind::EInvalidOp},
      {"frequency_beyond_32_bits",
       {r.rant, 1e-38f, r.re, 1e-38f, 0.0f},
       CalcFaultKind::EOverflow,
       std::nullopt},
      {"quality_beyond_32_bits",
       {1e-38f, 3e38f, 0.0f, r.cs, r.cp},
       std::nullopt,
       CalcFaultKind::EOverflow},
  };
  const float fr = field(road(kDesign, field::kResonance));
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(faultOf([&] { (void)resonanceCheck(c.v.lant, c.v.cs, c.v.cp); }), c.resonance);
    EXPECT_TRUE(arithmeticIsClean());
    EXPECT_EQ(faultOf([&] { (void)qEstimate(c.v.rant, c.v.lant, c.v.re, fr); }), c.quality);
    EXPECT_EQ(faultOf([&] { (void)qEstimate(c.v.rant, c.v.lant, c.v.re); }), c.quality);
    EXPECT_TRUE(arithmeticIsClean());
  }
}

TEST_F(SummaryChecksTest, ResonanceFaultComesBeforeAnyDeviation) {
  // A fault in Fr must leave nothing for the deviation step to use.
  const SummaryValues v = summaryAfterRoad(kDesign);
  EXPECT_EQ(faultOf([&] { (void)resonanceFrequency(v.lant, v.cs, -300.0f); }),
            CalcFaultKind::EInvalidOp);
}

}  // namespace
}  // namespace antenna
