#include "rf/reflection.h"

#include <gtest/gtest.h>

#include <complex>

namespace antenna::rf {
namespace {

// Reflections whose impedances are known by heart: a match, twice and half R,
// a short, a reactance equal to R, and a negative resistance (|S| > 1).
TEST(Reflection, KnownPairsBothWays) {
  using C = std::complex<double>;
  struct Case {
    C Z_ohm;
    double R_ohm;
    C s;
  } cases[] = {
      {{50, 0}, 50, {0, 0}},   {{100, 0}, 50, {1.0 / 3, 0}}, {{25, 0}, 50, {-1.0 / 3, 0}},
      {{0, 0}, 50, {-1, 0}},   {{0, 50}, 50, {0, 1}},        {{0, -75}, 75, {0, -1}},
      {{-100, 0}, 50, {3, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_LE(std::abs(reflectionFromImpedance(c.Z_ohm, c.R_ohm) - c.s), 1e-15) << c.Z_ohm;
    EXPECT_LE(std::abs(impedanceFromReflection(c.s, c.R_ohm) - c.Z_ohm), 1e-13) << c.Z_ohm;
  }
}

}  // namespace
}  // namespace antenna::rf
