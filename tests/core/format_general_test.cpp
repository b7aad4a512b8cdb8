// General form: where plain notation gives way to exponent notation (decided
// on the rounded digits), how the exponent is spelled, and signs and zeros.
#include "core/format_general.h"

#include <limits>
#include <string>

#include "tests/core/arithmetic_fixture.h"

namespace antenna {
namespace {

using testing::ArithmeticTest;

struct GeneralCase {
  const char* name;
  long double x;
  const char* text;
};

const GeneralCase kGeneral[] = {
    {"exponent_has_no_plus_and_no_leading_zeros", 1e100L, "1E100"},
    {"negative_exponent_with_fraction", 1.5e-10L, "1.5E-10"},
    {"negative_value_in_exponent_form", -1.5e20L, "-1.5E20"},
    {"integer_padded_with_zeros", 1.5e14L, "150000000000000"},
    {"largest_plain_integer", 999999999999999.4L, "999999999999999"},
    {"rounds_up_into_exponent_form", 999999999999999.6L, "1E15"},
    {"smallest_plain_value", 0.001L, "0.001"},
    {"negative_smallest_plain", -0.0001L, "-0.0001"},
    // The form follows the rounded digits: this lies below 0.0001.
    {"rounds_up_into_plain_form", 0.0001L * (1.0L - 1e-17L), "0.0001"},
    {"just_below_plain_range", 0.0000999999L, "9.99999E-5"},
    {"fifteen_digits_after_point", 0.123456789012345678L, "0.123456789012346"},
    {"digits_on_both_sides", -1234.5678L, "-1234.5678"},
    {"largest_extended", std::numeric_limits<long double>::max(), "1.18973149535723E4932"},
    {"smallest_normal_extended", std::numeric_limits<long double>::min(), "3.36210314311209E-4932"},
    {"extended_subnormal_is_zero", std::numeric_limits<long double>::denorm_min(), "0"},
    {"negative_subnormal_is_zero", -std::numeric_limits<long double>::denorm_min(), "0"},
    // Never reached from a calculation; written plainly rather than as garbage.
    {"infinity", std::numeric_limits<long double>::infinity(), "INF"},
    {"negative_infinity", -std::numeric_limits<long double>::infinity(), "-INF"},
    {"nan", std::numeric_limits<long double>::quiet_NaN(), "NAN"},
};

class FormatGeneral : public ArithmeticTest, public ::testing::WithParamInterface<GeneralCase> {};

TEST_P(FormatGeneral, WritesTheText) {
  const GeneralCase& c = GetParam();
  EXPECT_EQ(formatGeneral(c.x), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatGeneral, ::testing::ValuesIn(kGeneral),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace antenna
