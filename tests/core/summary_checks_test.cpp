// The summary page's transfer, resonance check and quality estimates.
#include "core/summary_checks.h"

#include "core/decimal_separator.h"
#include "core/round_to_float32.h"
#include "tests/core/arithmetic_fixture.h"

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

// A two-decimal summary text as the page holds it after the transfer.
float field(long double parsed) {
  return roundToFloat32(parsed);
}

TEST_F(SummaryChecksTest, TransferRoundsEachValueToTwoDecimalsInOrder) {
  const auto texts = summaryTransfer(0.305015385150909f, 635.612121582031f, 1.24146163463593f,
                                     38.1553916931152f, 178.799362182617f);
  const std::array<std::string, 5> expected = {"0.31", "635.61", "1.24", "38.16", "178.80"};
  EXPECT_EQ(texts, expected);
}

// Design tool, continuing the worked examples: fields "0.31", "635.61",
// "1.24", "38.16", "178.80" give Fr "13.56", deviation "0.00%", Q "34.92".
TEST_F(SummaryChecksTest, DesignToolWorkedExample) {
  const float lant = field(635.61L), cs = field(38.16L), cp = field(178.80L);
  const ResonanceCheck r = resonanceCheck(lant, cs, cp);
  EXPECT_EQ(r.fr, resonanceFrequency(lant, cs, cp));
  EXPECT_NEAR(r.fr, 13.56, 0.005);
  EXPECT_EQ(r.deviation, resonanceDeviation(r.fr));
  EXPECT_LT(r.deviation, -0.00104f);
  EXPECT_GT(r.deviation, -0.00105f);

  // Q re-reads the two-decimal Fr text, not the frequency itself.
  const float q = qEstimate(field(0.31L), lant, field(1.24L), field(13.56L));
  EXPECT_NEAR(q, 34.92, 0.005);
}

TEST_F(SummaryChecksTest, CalculatorWorkedExample) {
  const float q = qEstimate(field(0.25L), field(339.73L), field(0.57L));
  EXPECT_NEAR(q, 35.28, 0.005);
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
  const float lant = field(635.61L);
  const float fr = field(13.56L);
  EXPECT_GT(qEstimate(0.31f, lant, 1.0f, fr), qEstimate(0.31f, lant, 2.0f, fr));
  EXPECT_GT(qEstimate(0.31f, lant, 1.0f), qEstimate(0.31f, lant, 2.0f));
}

// The two variants differ only in how omega is formed: 6.28 * Fr against the
// fixed 85.1568, so they agree closely when Fr is the carrier.
TEST_F(SummaryChecksTest, QualityVariantsAgreeAtTheCarrier) {
  const float lant = field(635.61L);
  EXPECT_NEAR(qEstimate(0.31f, lant, 1.24f, field(13.56L)), qEstimate(0.31f, lant, 1.24f), 1e-4);
}

struct FailureCase {
  const char* name;
  SummaryValues v;
  std::optional<CalcFaultKind> resonance;
  std::optional<CalcFaultKind> quality;
};

TEST_F(SummaryChecksTest, Failures) {
  // Values in the order Rant, Lant, Re, Cs, Cp.
  const FailureCase cases[] = {
      {"negative_total_capacitance",
       {0.31f, 635.61f, 1.24f, 38.16f, -300.0f},
       CalcFaultKind::EInvalidOp,
       std::nullopt},
      {"negative_inductance",
       {0.31f, -635.61f, 1.24f, 38.16f, 178.80f},
       CalcFaultKind::EInvalidOp,
       std::nullopt},
      {"zero_total_capacitance",
       {0.31f, 635.61f, 1.24f, 38.16f, -38.16f},
       CalcFaultKind::EZeroDivide,
       std::nullopt},
      {"zero_inductance",
       {0.31f, 0.0f, 1.24f, 38.16f, 178.80f},
       CalcFaultKind::EZeroDivide,
       std::nullopt},
      {"zero_total_resistance",
       {0.31f, 635.61f, -0.31f, 38.16f, 178.80f},
       std::nullopt,
       CalcFaultKind::EZeroDivide},
      {"zero_resistance_and_inductance",
       {0.0f, 0.0f, 0.0f, 38.16f, 178.80f},
       CalcFaultKind::EZeroDivide,
       CalcFaultKind::EInvalidOp},
      {"frequency_beyond_32_bits",
       {0.31f, 1e-38f, 1.24f, 1e-38f, 0.0f},
       CalcFaultKind::EOverflow,
       std::nullopt},
      {"quality_beyond_32_bits",
       {1e-38f, 3e38f, 0.0f, 38.16f, 178.80f},
       std::nullopt,
       CalcFaultKind::EOverflow},
  };
  const float fr = field(13.56L);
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
  EXPECT_EQ(faultOf([] { (void)resonanceFrequency(635.61f, 38.16f, -300.0f); }),
            CalcFaultKind::EInvalidOp);
}

}  // namespace
}  // namespace antenna
