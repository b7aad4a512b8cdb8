#pragma once
// Shared ground for the tests of the calculation core: every test starts from
// the environment a freshly started program has and must leave it clean, and
// faults are compared by kind.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "core/arithmetic_environment.h"
#include "core/calc_fault.h"

namespace antenna::testing {

class ArithmeticTest : public ::testing::Test {
 protected:
  void SetUp() override { establishArithmetic(); }
  void TearDown() override {
    EXPECT_TRUE(arithmeticIsClean()) << "a test left an event pending or the settings changed";
  }
};

// The kind of the CalcFault that f raises, or nothing when it returns.
template <class F>
std::optional<CalcFaultKind> faultOf(F&& f) {
  try {
    f();
  } catch (const CalcFault& fault) {
    return fault.kind();
  }
  return std::nullopt;
}

// Bit-for-bit equality, so that -0 differs from +0.
inline bool sameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
inline bool sameBits(long double a, long double b) {
  return std::memcmp(&a, &b, 10) == 0;  // the 6 padding bytes carry nothing
}

}  // namespace antenna::testing
