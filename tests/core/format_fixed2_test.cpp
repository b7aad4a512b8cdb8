// Two-decimal form: half-up on the 18-digit string (so a value a hair below a
// half still rounds up once its 18 digits read as a half), carries, the sign
// of values that round to zero, and exponent notation only from 10^18 on.
#include "core/format_fixed2.h"

#include <limits>
#include <string>

#include "core/parse_field_number.h"
#include "tests/core/arithmetic_fixture.h"

namespace antenna {
namespace {

using testing::ArithmeticTest;

struct Fixed2Case {
  const char* name;
  long double x;
  const char* text;
};

const Fixed2Case kFixed2[] = {
    {"pads_to_two_decimals", 1234.5L, "1234.50"},
    {"integer_gets_two_zeros", 7.0L, "7.00"},
    {"carry_makes_ten", 9.999L, "10.00"},
    {"negative_carry_makes_thousand", -999.999L, "-1000.00"},
    {"small_value_one_cent", 0.01L, "0.01"},
    {"just_under_half_a_cent", 0.004L, "0.00"},
    {"tiny_negative_is_unsigned_zero", -1e-300L, "0.00"},
    {"negative_subnormal_is_unsigned_zero", -std::numeric_limits<long double>::denorm_min(),
     "0.00"},
    {"seventeen_digit_integer_is_plain", 1e17L, "100000000000000000.00"},
    {"eighteen_digit_integer_is_plain", 123456789012345678.0L, "123456789012345678.00"},
    {"ten_to_18_is_exponent_form", 1e18L, "1E18"},
    {"negative_exponent_form", -1e20L, "-1E20"},
    {"exponent_form_keeps_18_digits", 1234567890123456789012.0L, "1.23456789012345679E21"},
    {"never_grouped", 1234567.891L, "1234567.89"},
};

class FormatFixed2 : public ArithmeticTest, public ::testing::WithParamInterface<Fixed2Case> {};

TEST_P(FormatFixed2, WritesTheText) {
  const Fixed2Case& c = GetParam();
  EXPECT_EQ(formatFixed2(c.x), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatFixed2, ::testing::ValuesIn(kFixed2),
                         [](const auto& info) { return std::string(info.param.name); });

using FormatFixed2Halves = ArithmeticTest;

// Typed halves of a cent, read as extended: whichever side of the half the
// binary value falls, its 18-digit string ends in 5 and rounds away from zero.
TEST_F(FormatFixed2Halves, RoundAwayFromZeroOnTheEighteenDigitString) {
  const struct {
    const char* text;
    const char* fixed2;
  } halves[] = {
      {"0.015", "0.02"},   {"1.005", "1.01"}, {"2.675", "2.68"},
      {"-1.005", "-1.01"}, {"0.125", "0.13"}, {"-0.005", "-0.01"},
  };
  for (const auto& h : halves) {
    EXPECT_EQ(formatFixed2(parseFieldNumber(h.text)), h.fixed2) << h.text;
  }
}

}  // namespace
}  // namespace antenna
