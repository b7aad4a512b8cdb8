// Reading field texts: which texts are numbers, what they are worth, the exact
// message of a rejected text, and that reading never disturbs the arithmetic
// environment of the calculation around it.
#include "core/parse_field_number.h"

#include <cmath>
#include <string>

#include "core/decimal_separator.h"
#include "core/format_fixed2.h"
#include "core/format_general.h"
#include "core/round_to_float32.h"
#include "core/x87.h"
#include "tests/core/arithmetic_fixture.h"

namespace antenna {
namespace {

using testing::ArithmeticTest;
using testing::faultOf;
using testing::sameBits;

struct AcceptedCase {
  const char* name;
  std::string text;
  long double value;
};

const AcceptedCase kAccepted[] = {
    {"spaces_around_are_skipped", " 60.5 ", 60.5L},
    {"plus_and_bare_fraction", "+.5", 0.5L},
    {"trailing_separator", "5.", 5.0L},
    {"separator_alone_is_zero", ".", 0.0L},
    {"minus_separator_is_negative_zero", "-.", -0.0L},
    {"minus_zero_is_negative_zero", "-0", -0.0L},
    {"exponent_letter_without_digits", "1e", 1.0L},
    {"exponent_sign_without_digits", "1E+", 1.0L},
    {"fraction_with_bare_exponent", "2.5E+", 2.5L},
    {"plain_exponent", "1e3", 1000.0L},
    {"negative_exponent", "25e-1", 2.5L},
    {"separator_then_exponent", ".E5", 0.0L},
    {"leading_zeros", "007", 7.0L},
    {"exponent_leading_zeros_do_not_count", "1e0000000001", 10.0L},
    // One integer scaled once: 13 / 100, not 0.1 + 0.03.
    {"digits_form_one_integer", "0.13", 13.0L / 100.0L},
    {"fraction_digits_shift_the_exponent", "12.345e1", 12345.0L / 100.0L},
    {"negative_fraction", "-0.5", -0.5L},
    {"nineteen_digits_still_exact", "9999999999999999999", 9999999999999999999.0L},
    // 2^64 + 1 needs 65 bits: the last addition rounds (ties to even).
    {"twentieth_digit_rounds", "18446744073709551617", 0x1p64L},
    // One division by T0[18], one by T1[1] (1e32L is that nearest value).
    {"below_the_float_range", "1e-50", (1.0L / 1e18L) / 1e32L},
    {"fraction_far_below_everything_is_zero", "0." + std::string(6000, '0') + "1", 0.0L},
    {"exponent_stops_at_4999_below", "1e-4999", 0.0L},
};

class AcceptedText : public ArithmeticTest, public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedText, ParsesToItsValue) {
  const AcceptedCase& c = GetParam();
  const long double x = parseFieldNumber(c.text);
  EXPECT_TRUE(sameBits(x, c.value)) << c.text << " read as " << static_cast<double>(x);
}

INSTANTIATE_TEST_SUITE_P(Cases, AcceptedText, ::testing::ValuesIn(kAccepted),
                         [](const auto& info) { return std::string(info.param.name); });

struct RejectedCase {
  const char* name;
  std::string text;
};

const RejectedCase kRejected[] = {
    {"empty", ""},
    {"spaces_only", "   "},
    {"plus_alone", "+"},
    {"minus_alone", "-"},
    {"exponent_without_mantissa", "E5"},
    {"comma_is_no_separator_by_default", "1,5"},
    {"space_inside", "1 5"},
    {"space_inside_after_space", " 1 2"},
    {"second_separator", "1.5.2"},
    {"hexadecimal", "0x10"},
    {"unit_letters", "12mm"},
    {"tab_before", "\t1"},
    {"tab_after", "1\t"},
    {"exponent_digit_left_unread", "1e5000"},
    {"beyond_extended_range", "1E4999"},
    {"beyond_extended_range_negative", "-1E4999"},
    {"just_beyond_extended_range", "1.2e4932"},
    {"sign_twice", "+-1"},
    {"sign_after_spaces_then_space", "- 1"},
    {"exponent_twice", "1e2e3"},
    {"full_width_digit", "\xef\xbc\x91"},
    {"placeholder_text", "Edit7"},
    // The accumulated digits overflow before the exponent could bring them back.
    {"mantissa_overflows_before_scaling", "1" + std::string(4940, '0') + "e-4900"},
};

class RejectedText : public ArithmeticTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(RejectedText, FailsWithTheWholeTextInTheMessage) {
  const RejectedCase& c = GetParam();
  try {
    parseFieldNumber(c.text);
    ADD_FAILURE() << "accepted '" << c.text << "'";
  } catch (const CalcFault& fault) {
    EXPECT_EQ(fault.kind(), CalcFaultKind::EConvertError);
    EXPECT_EQ(fault.message(), "'" + c.text + "' is not a valid floating point value");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RejectedText, ::testing::ValuesIn(kRejected),
                         [](const auto& info) { return std::string(info.param.name); });

using ParseMessage = ArithmeticTest;

TEST_F(ParseMessage, QuotesTheTextExactlyAsRead) {
  EXPECT_EQ(CalcFault::convertError("").message(), "'' is not a valid floating point value");
  try {
    parseFieldNumber(" 1 2");
    ADD_FAILURE();
  } catch (const CalcFault& fault) {
    EXPECT_EQ(fault.message(), "' 1 2' is not a valid floating point value");
  }
  try {
    parseFieldNumber("");
    ADD_FAILURE();
  } catch (const CalcFault& fault) {
    EXPECT_EQ(fault.message(), "'' is not a valid floating point value");
  }
}

using ParseRange = ArithmeticTest;

// Reading and storing are separate steps with separate failures.
TEST_F(ParseRange, HugeTextParsesButOverflowsWhenStored) {
  long double x = 0;
  ASSERT_NO_THROW(x = parseFieldNumber("1e500"));
  EXPECT_GT(x, 9.9999e499L);
  EXPECT_LT(x, 1.0001e500L);
  EXPECT_EQ(faultOf([&] { roundToFloat32(x); }), CalcFaultKind::EOverflow);
  EXPECT_EQ(faultOf([] { roundToFloat32(parseFieldNumber("1e39")); }), CalcFaultKind::EOverflow);
}

TEST_F(ParseRange, TinyTextParsesAndStoresAsZeroWithoutFault) {
  float q = 1.0f;
  EXPECT_EQ(faultOf([&] { q = roundToFloat32(parseFieldNumber("1e-50")); }), std::nullopt);
  EXPECT_TRUE(sameBits(q, 0.0f));
}

TEST_F(ParseRange, LargestExponentThatCanBeReadIs4999) {
  EXPECT_GT(parseFieldNumber("1e4931"), 9.99e4930L);
  EXPECT_GT(parseFieldNumber("0.000001e4937"), 9.99e4930L);
  EXPECT_EQ(faultOf([] { parseFieldNumber("1e4999"); }), CalcFaultKind::EConvertError);
  EXPECT_EQ(faultOf([] { parseFieldNumber("0e4999"); }), std::nullopt);
}

// With a regional separator other than "." the texts follow it both ways.
class CommaSeparator : public ArithmeticTest {
 protected:
  void SetUp() override {
    ArithmeticTest::SetUp();
    setDecimalSeparator(',');
  }
  void TearDown() override {
    setDecimalSeparator('.');
    ArithmeticTest::TearDown();
  }
};

TEST_F(CommaSeparator, ReadsAndWritesTheComma) {
  const float q = roundToFloat32(parseFieldNumber("0,13"));
  EXPECT_TRUE(sameBits(q, 0.13f));
  EXPECT_EQ(formatGeneral(q), "0,129999995231628");
  EXPECT_EQ(formatFixed2(q), "0,13");
  EXPECT_EQ(formatGeneral(parseFieldNumber("1,5")), "1,5");
  EXPECT_EQ(formatGeneral(roundToFloat32(parseFieldNumber("0,0001"))), "9,99999974737875E-5");
}

TEST_F(CommaSeparator, RejectsTheStartTextsWrittenWithAPoint) {
  for (const char* text : {"0.13", "60.5", "54.5", "1.5"}) {
    EXPECT_EQ(faultOf([&] { parseFieldNumber(text); }), CalcFaultKind::EConvertError) << text;
  }
}

// Parsing runs in the middle of calculations: it must keep the caller's
// control word and flags exactly, and hold back every event of its own.
class ParseEnvironment : public ArithmeticTest {
 protected:
  // Leaves the given events pending, as an unchecked earlier step would.
  static void raisePendingEvents() {
    volatile long double big = 1e4000L;
    long double r = big * big;  // overflow and inexact
    x87::pin(r);
  }
};

const char* const kEnvironmentTexts[] = {
    "0.1", "1E4999", "1e5000", "12mm", "1e-4940", "", "-.", "1e500",
};

TEST_F(ParseEnvironment, LeavesCleanFlagsCleanWhateverTheText) {
  for (const char* text : kEnvironmentTexts) {
    x87::clearEvents();
    faultOf([&] { parseFieldNumber(text); });
    EXPECT_EQ(x87::events(), 0) << text;
    EXPECT_EQ(x87::controlWord(), x87::kControlWord) << text;
  }
}

TEST_F(ParseEnvironment, KeepsTheCallersPendingEvents) {
  for (const char* text : kEnvironmentTexts) {
    x87::clearEvents();
    raisePendingEvents();
    const auto before = x87::events();
    ASSERT_NE(before & x87::kOverflow, 0);
    faultOf([&] { parseFieldNumber(text); });
    EXPECT_EQ(x87::events(), before) << text;
  }
  x87::clearEvents();
}

// Under another rounding mode and precision, and with faults unmasked, the
// text still reads the same value and an overflowing text still fails as a
// conversion rather than trapping.
TEST_F(ParseEnvironment, WorksUnderTheCallersControlWordAndRestoresIt) {
  const long double expected = parseFieldNumber("0.1");
  const std::uint16_t words[] = {
      0x1332,  // invalid, zero-divide and overflow unmasked
      0x0F7F,  // round toward zero
      0x027F,  // 53-bit significand
      0x007F,  // 24-bit significand
  };
  for (std::uint16_t cw : words) {
    long double x = 0;
    std::optional<CalcFaultKind> fault;
    x87::clearEvents();
    x87::setControlWord(cw);
    const std::uint16_t before = x87::controlWord();  // reserved bit 6 reads as 1
    x = parseFieldNumber("0.1");
    fault = faultOf([] { parseFieldNumber("1E4999"); });
    const std::uint16_t after = x87::controlWord();
    const std::uint16_t events = x87::events();
    x87::setControlWord(x87::kControlWord);
    EXPECT_TRUE(sameBits(x, expected)) << std::hex << cw;
    EXPECT_EQ(fault, CalcFaultKind::EConvertError) << std::hex << cw;
    EXPECT_EQ(after, before);
    EXPECT_EQ(events & x87::kFaulting, 0) << std::hex << cw;
  }
  x87::clearEvents();
}

}  // namespace
}  // namespace antenna
