// The decimal decomposition under both formatters: two-stage rounding (18
// digits first, then half-up on that string), the cut after F decimals, the
// carry that lengthens the exponent, and 18 significant digits at every
// binary exponent, including the very small numbers whose first decimal
// exponent estimate is one too high.
#include "core/decimal_digits.h"

#include <cmath>
#include <string>

#include "core/format_general.h"
#include "core/parse_field_number.h"
#include "core/round_to_float32.h"
#include "core/x87.h"
#include "tests/core/arithmetic_fixture.h"

namespace antenna {
namespace {

using testing::ArithmeticTest;

constexpr int kAll = kUnlimitedDecimals;

struct DigitsCase {
  const char* name;
  long double x;
  int significant;
  int decimals;
  int exponent;
  bool negative;
  const char* digits;
};

const DigitsCase kDigitsCases[] = {
    {"exact_half_rounds_away_from_zero", 0.125L, 18, 2, 0, false, "13"},
    {"negative_exact_half_rounds_away_from_zero", -0.125L, 18, 2, 0, true, "13"},
    // Exactly ...803493499755..., first rounded to 18 digits ...8034935, then
    // to 15 digits: up, although the exact value lies below the halfway point.
    {"two_stage_rounding_goes_up", 0.121869526803493499755859375L, 15, kAll, 0, false,
     "121869526803494"},
    {"the_eighteen_digit_string", 0.121869526803493499755859375L, 18, kAll, 0, false,
     "1218695268034935"},
    {"negative_rounding_to_nothing_loses_sign", -0.0040000001899898052215576171875L, 18, 2, -2,
     false, ""},
    {"negative_rounding_up_keeps_sign", -0.006000000052154064178466796875L, 18, 2, -1, true, "1"},
    {"cut_exactly_at_first_digit_below_half", 0.001L, 18, 2, -2, false, ""},
    {"cut_before_first_digit", 0.0001L, 18, 2, 0, false, ""},
    {"carry_through_nines_to_integer", 0.99500000476837158203125L, 18, 2, 1, false, "1"},
    {"carry_lengthens_integer_part", 99.99500274658203125L, 18, 2, 3, false, "1"},
    {"carry_drops_the_nines_only", 1.2999L, 3, kAll, 1, false, "13"},
    {"trailing_zeros_dropped", 60.5L, 15, kAll, 2, false, "605"},
    {"plain_integer", 1e14L, 15, kAll, 15, false, "1"},
    {"quantity_of_123456_789", 123456.7890625L, 15, kAll, 6, false, "1234567890625"},
    {"two_thirds", 2.0L / 3.0L, 15, kAll, 0, false, "666666666666667"},
    {"large_value_keeps_18_digits", 100000002004087734272.0L, 18, 2, 21, false,
     "100000002004087734"},
    {"positive_zero", 0.0L, 15, kAll, 0, false, ""},
    {"negative_zero_is_not_negative", -0.0L, 15, kAll, 0, false, ""},
    {"extended_subnormal_counts_as_zero", 0x1p-16440L, 15, kAll, 0, false, ""},
    {"largest_extended", 0x1.fffffffffffffffep16383L, 15, kAll, 4933, false, "118973149535723"},
    {"smallest_normal_extended", 0x1p-16382L, 15, kAll, -4931, false, "336210314311209"},
    {"negative_keeps_sign", -2.5L, 15, kAll, 1, true, "25"},
};

class DecimalDigitsCases : public ArithmeticTest,
                           public ::testing::WithParamInterface<DigitsCase> {};

TEST_P(DecimalDigitsCases, GiveExponentSignAndDigits) {
  const DigitsCase& c = GetParam();
  const DecimalDigits d = toDecimalDigits(c.x, c.significant, c.decimals);
  EXPECT_EQ(d.digits, c.digits);
  EXPECT_EQ(d.exponent, c.exponent);
  EXPECT_EQ(d.negative, c.negative);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalDigitsCases, ::testing::ValuesIn(kDigitsCases),
                         [](const auto& info) { return std::string(info.param.name); });

using EighteenDigits = ArithmeticTest;

// At every binary exponent the decomposition must find the true decimal
// exponent and a first digit other than zero. log10(2^e2) is never within
// 1e-5 of an integer for these exponents, so the long double product below
// decides the floor safely.
TEST_F(EighteenDigits, AtEveryBinaryExponent) {
  const long double log10of2 = 0.301029995663981195213738894724493027L;
  int wrong = 0;
  for (int e2 = -16382; e2 <= 16383 && wrong < 5; ++e2) {
    for (long double mantissa : {1.0L, 1.5L}) {
      const long double x = std::ldexp(mantissa, e2);
      const DecimalDigits d = toDecimalDigits(x, 18, kAll);
      const int expected = static_cast<int>(std::floor(std::log10(mantissa) + e2 * log10of2)) + 1;
      if (d.digits.empty() || d.digits[0] == '0' || d.digits.size() > 18 ||
          d.exponent != expected) {
        ADD_FAILURE() << "2^" << e2 << " * " << static_cast<double>(mantissa) << ": D "
                      << d.exponent << " (expected " << expected << "), digits " << d.digits;
        ++wrong;
      }
    }
  }
}

// Every power of ten from 1e-4931 to 1e4932 reads back as itself at 15
// digits, which also needs the corrected exponent for tiny numbers.
TEST_F(EighteenDigits, PowersOfTenReadBackAsThemselves) {
  int wrong = 0;
  for (int k = -4931; k <= 4932 && wrong < 5; ++k) {
    const long double x = parseFieldNumber("1e" + std::to_string(k));
    const DecimalDigits d = toDecimalDigits(x, 15, kAll);
    if (d.digits != "1" || d.exponent != k + 1) {
      ADD_FAILURE() << "1e" << k << " gave D " << d.exponent << ", digits " << d.digits;
      ++wrong;
    }
  }
}

// The estimate of the decimal exponent is one too high here; without the
// correction only 17 digits would be produced.
TEST_F(EighteenDigits, TinyPerimeterIsWrittenInFull) {
  long double perimeter = (parseFieldNumber("4.99e-206") + parseFieldNumber("0")) * 2.0L;
  EXPECT_EQ(formatGeneral(perimeter), "9.98E-206");
  const DecimalDigits d = toDecimalDigits(perimeter, 18, kAll);
  EXPECT_EQ(d.exponent, -205);
  EXPECT_EQ(d.digits.substr(0, 3), "998");
}

// Formatting runs between the steps of a calculation and must leave the
// caller's flags alone: no event of its own, none of the caller's lost.
TEST_F(EighteenDigits, LeaveTheCallersFlagsAlone) {
  x87::clearEvents();
  toDecimalDigits(2.0L / 3.0L, 15, kAll);
  EXPECT_EQ(x87::events(), 0);

  volatile long double big = 1e4000L;
  long double r = big * big;
  x87::pin(r);
  const auto pending = x87::events();
  toDecimalDigits(0x1p-16382L, 18, 2);
  EXPECT_EQ(x87::events(), pending);
  x87::clearEvents();
}

}  // namespace
}  // namespace antenna
