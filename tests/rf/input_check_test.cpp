/*
 * Pins the full text of the refusal messages: the quantity's name, the rule it broke, then the
 * value, with NaN and the infinities spelled out. An accepted value gives an empty result with no
 * message to read.
 */
#include "rf/input_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace antenna::rf {
namespace {

struct MessageCase {
  InputCheck check;
  const char* expected;
};

TEST(InputCheck, MessageNamesQuantityRuleAndValue) {
  const MessageCase cases[] = {
      {requirePositive("coil.L_H", -1e-6), "coil.L_H must be positive and finite (got -1e-06)"},
      {requirePositive("Q", 0), "Q must be positive and finite (got 0)"},
      {requirePositive("Z_ohm", std::nan("")), "Z_ohm must be positive and finite (got NaN)"},
      {requireNonNegative("parts.C2_F", -std::numeric_limits<double>::infinity()),
       "parts.C2_F must be zero or positive, and finite (got -infinity)"},
      {requireNonNegative("coil.C_F", std::numeric_limits<double>::infinity()),
       "coil.C_F must be zero or positive, and finite (got infinity)"},
  };
  for (const auto& c : cases) {
    // Stops the test here when a check accepted its value, because the next line dereferences the
    // result.
    ASSERT_TRUE(c.check);
    EXPECT_EQ(c.check->message(), c.expected);
  }
  EXPECT_FALSE(requirePositive("x", 1e-300));
  EXPECT_FALSE(requireNonNegative("x", 0));
}

}  // namespace
}  // namespace antenna::rf
