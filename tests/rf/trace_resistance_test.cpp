#include "rf/trace_resistance.h"

#include <gtest/gtest.h>

namespace antenna::rf {
namespace {

// The figure usually quoted for copper at 13.56 MHz, 17.7 um, is that of
// 1.68e-8 Ohm m; IEC 60028's annealed copper, which the library uses, gives
// 17.9 um.
TEST(SkinDepth, CopperAtTheCarrier) {
  EXPECT_NEAR(skinDepth_m(13.56e6, 1.68e-8), 17.7e-6, 0.05e-6);
  EXPECT_NEAR(skinDepth_m(13.56e6), 17.9e-6, 0.05e-6);
}

// The effective section must be right on both sides of t = 2 delta: copper much
// thinner than the skin conducts over its whole section, copper much thicker in
// a shell of depth delta, and in between never more than its section.
struct SectionCase {
  const char* name;
  double width_over_delta;
  double thickness_over_delta;
  double expected_over_delta2;  // A / delta^2; negative: w t (the whole section)
  double tolerance;
};

const SectionCase kSections[] = {
    {"thin copper conducts over all of it", 50, 0.05, -1, 1e-6},
    {"both sides thin", 0.05, 0.02, -1, 1e-9},
    {"thick copper: a shell of depth delta", 100, 20, 2 * (100 + 20) - 4, 1e-8},
    {"very thick copper", 1e6, 1e5, 2 * (1e6 + 1e5) - 4, 1e-9},
};

TEST(ConductingSection, ThinAndThickCopper) {
  const double delta = 17.9e-6;
  for (const SectionCase& c : kSections) {
    const double w = c.width_over_delta * delta;
    const double t = c.thickness_over_delta * delta;
    const double expected =
        c.expected_over_delta2 < 0 ? w * t : c.expected_over_delta2 * delta * delta;
    EXPECT_NEAR(conductingSection_m2(w, t, delta), expected, c.tolerance * expected) << c.name;
  }
}

TEST(ConductingSection, NeverMoreThanTheWholeSection) {
  const double delta = 17.9e-6;
  for (double t = 0.01 * delta; t < 100 * delta; t *= 1.3) {
    const double w = 1e-3;
    EXPECT_LE(conductingSection_m2(w, t, delta), w * t * (1 + 1e-12)) << "t / delta " << t / delta;
  }
}

TEST(TraceResistance, AcIsDcForThinCopperAtLowFrequency) {
  // 1 kHz: delta about 2 mm, far above 1 mm x 35 um.
  const double dc = dcResistance_ohm(0.5, 1e-3, 35e-6);
  EXPECT_NEAR(acResistance_ohm(0.5, 1e-3, 35e-6, 1e3), dc, 1e-6 * dc);
  EXPECT_GT(acResistance_ohm(0.5, 1e-3, 35e-6, 13.56e6), dc);
}

}  // namespace
}  // namespace antenna::rf
