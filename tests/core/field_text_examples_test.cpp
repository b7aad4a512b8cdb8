// The worked examples of what the user reads: a typed text stored as a
// 32-bit quantity and written back in both forms, and extended values (such
// as the perimeter) written without the 32-bit step.
#include <string>

#include "core/format_fixed2.h"
#include "core/format_general.h"
#include "core/parse_field_number.h"
#include "core/round_to_float32.h"
#include "tests/core/arithmetic_fixture.h"

namespace antenna {
namespace {

using testing::ArithmeticTest;
using testing::sameBits;

// Runs two tables through formatGeneral and formatFixed2. Rows of the first start as text and are
// narrowed to 32 bits, so their output shows the digits that step leaves behind; rows of the
// second go to the formatters as extended values. The same 0.13 therefore reads 0.129999995231628
// in the first table and 0.13 in the second.
struct StoredCase {
  const char* name;
  const char* text;
  float quantity;  // the compiler's correctly rounded float of the same decimal
  const char* general;
  const char* fixed2;
};

// Rounding works on the stored value, not on the typed text: 2.675 is held as 2.67499995..., so
// two decimals give 2.67. The fixed form stays plain up to 18 integer digits, so 1e18, stored just
// below itself, is written out while 1e20 turns to an exponent.
const StoredCase kStored[] = {
    {"point_13_shows_float_digits", "0.13", 0.13f, "0.129999995231628", "0.13"},
    {"exact_binary_fraction", "60.5", 60.5f, "60.5", "60.50"},
    {"point_1", "0.1", 0.1f, "0.100000001490116", "0.10"},
    {"one_point_47", "1.47", 1.47f, "1.47000002861023", "1.47"},
    {"carrier_frequency", "13.56", 13.56f, "13.5600004196167", "13.56"},
    {"stored_below_the_half_rounds_down", "2.675", 2.675f, "2.67499995231628", "2.67"},
    {"two_decimals_carry_into_integer", "0.995", 0.995f, "0.995000004768372", "1.00"},
    {"two_decimals_carry_adds_a_digit", "99.995", 99.995f, "99.995002746582", "100.00"},
    {"two_stage_rounding", "0.12186953", 0.12186953f, "0.121869526803494", "0.12"},
    {"below_point_0001_is_exponent_form", "0.0001", 0.0001f, "9.99999974737875E-5", "0.00"},
    {"negative_rounding_to_zero_drops_sign", "-0.004", -0.004f, "-0.00400000018998981", "0.00"},
    {"negative_rounding_up_keeps_sign", "-0.006", -0.006f, "-0.00600000005215406", "-0.01"},
    {"negative_half", "-0.5", -0.5f, "-0.5", "-0.50"},
    {"fraction_rounded_to_float", "123456.789", 123456.789f, "123456.7890625", "123456.79"},
    {"sixteen_digit_integer", "1e16", 1e16f, "1.00000002725642E16", "10000000272564224.00"},
    {"eighteen_digit_integer", "1e18", 1e18f, "9.99999984306749E17", "999999984306749440.00"},
    {"beyond_18_digits_fixed2_uses_exponent", "1e20", 1e20f, "1.00000002004088E20",
     "1.00000002004087734E20"},
};

class StoredQuantity : public ArithmeticTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredQuantity, IsWrittenBackDigitForDigit) {
  const StoredCase& c = GetParam();
  const float q = roundToFloat32(parseFieldNumber(c.text));
  // Checked first, so that a wrong text below points to the formatter and not to parsing or
  // rounding.
  EXPECT_TRUE(sameBits(q, c.quantity));
  EXPECT_EQ(formatGeneral(q), c.general);
  EXPECT_EQ(formatFixed2(q), c.fixed2);
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Examples, StoredQuantity, ::testing::ValuesIn(kStored),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExtendedCase {
  const char* name;
  // A function rather than a value, so that parsing and arithmetic run in the test body after the
  // fixture's SetUp, not while the table is being initialized.
  long double (*value)();
  const char* general;
  const char* fixed2;
};

long double parsed(const char* text) {
  return parseFieldNumber(text);
}

// The general form has 15 significant digits, so 999999999999999.9 rounds up to 1E15, while the
// fixed form still shows 999999999999999.90. An exact half goes away from zero, 0.125 to 0.13.
const ExtendedCase kExtended[] = {
    {"parsed_point_13_has_no_float_tail", [] { return parsed("0.13"); }, "0.13", "0.13"},
    {"perimeter_of_two_sides", [] { return (parsed("60.3") + parsed("54.1")) * 2.0L; }, "228.8",
     "228.80"},
    {"exact_eighth", [] { return 0.125L; }, "0.125", "0.13"},
    {"exact_negative_eighth", [] { return -0.125L; }, "-0.125", "-0.13"},
    {"point_0001_is_still_plain", [] { return parsed("0.0001"); }, "0.0001", "0.00"},
    {"point_00001_is_exponent_form", [] { return parsed("0.00001"); }, "1E-5", "0.00"},
    {"ten_to_14_is_plain", [] { return 1e14L; }, "100000000000000", "100000000000000.00"},
    {"ten_to_15_is_exponent_form", [] { return 1e15L; }, "1E15", "1000000000000000.00"},
    {"rounding_up_to_ten_to_15", [] { return parsed("999999999999999.9"); }, "1E15",
     "999999999999999.90"},
    {"two_thirds", [] { return 2.0L / 3.0L; }, "0.666666666666667", "0.67"},
    {"zero", [] { return 0.0L; }, "0", "0.00"},
    {"negative_zero", [] { return -0.0L; }, "0", "0.00"},
};

class ExtendedValue : public ArithmeticTest, public ::testing::WithParamInterface<ExtendedCase> {};

TEST_P(ExtendedValue, IsWrittenWithoutTheFloatStep) {
  const ExtendedCase& c = GetParam();
  const long double x = c.value();
  EXPECT_EQ(formatGeneral(x), c.general);
  EXPECT_EQ(formatFixed2(x), c.fixed2);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExtendedValue, ::testing::ValuesIn(kExtended),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace antenna
