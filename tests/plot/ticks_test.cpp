/*
 * Holds niceTicks, niceScale and formatTick to tables of worked examples and to a few properties
 * swept over many inputs. One loop per table feeds the rows to the function and puts the row's
 * name or value into a failure's message. Tick values and scale ends are compared exactly, steps
 * with a small tolerance. The last test joins two functions: the decimals niceTicks reports go to
 * formatTick to make the labels.
 */
#include "plot/ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace antenna::plot {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct TickCase {
  const char* name;
  double lo, hi;
  // Counts both end ticks: 0 to 1 in fifths takes 6, so a limit of 5 moves on to step 0.5 and 3
  // ticks.
  int maxCount;
  // A floor for the step, 0 for none. Over 0 to 3 with room for 10, step 0.5 would fit with 7
  // ticks, but a floor of 1 leaves 0, 1, 2, 3.
  double minStep;
  std::vector<double> expected;  // exact: each tick is k*m/10^e with one rounding
};

// Ranges the charts meet (sweeps in MHz, |Z| in ohm, phase, return loss,
// counts) and the awkward ones (negative, tiny, reversed, far from zero).
const TickCase kTickCases[] = {
    {"sweep 10-17 MHz", 10, 17, 8, 0, {10, 11, 12, 13, 14, 15, 16, 17}},
    {"unit range in fifths", 0, 1, 6, 0, {0, 0.2, 0.4, 0.6, 0.8, 1}},
    {"tenths print as tenths", 0.1, 0.5, 5, 0, {0.1, 0.2, 0.3, 0.4, 0.5}},
    {"too many tenths go to 0.2", 0, 1, 5, 0, {0, 0.5, 1}},
    {"impedance up to 2334 ohm", 0, 2334, 6, 0, {0, 500, 1000, 1500, 2000}},
    {"negative range", -35, -5, 4, 0, {-30, -20, -10}},
    {"across zero", -0.3, 0.25, 6, 0, {-0.3, -0.2, -0.1, 0, 0.1, 0.2}},
    {"narrow band around 13.56 MHz",
     13.5,
     13.62,
     7,
     0,
     {13.5, 13.52, 13.54, 13.56, 13.58, 13.6, 13.62}},
    {"tiny picofarad range", 1e-12, 5e-12, 5, 0, {1e-12, 2e-12, 3e-12, 4e-12, 5e-12}},
    {"reversed range", 17, 10, 8, 0, {10, 11, 12, 13, 14, 15, 16, 17}},
    {"counts never step below one", 0, 3, 10, 1, {0, 1, 2, 3}},
    {"far from zero", 1e6, 1e6 + 4, 5, 0, {1e6, 1e6 + 1, 1e6 + 2, 1e6 + 3, 1e6 + 4}},
};

TEST(NiceTicks, TableOfRanges) {
  for (const auto& c : kTickCases) {
    SCOPED_TRACE(c.name);
    const Ticks t = niceTicks(c.lo, c.hi, c.maxCount, c.minStep);
    // Compares element by element with ==, so 0.30000000000000004 fails where 0.3 is expected.
    EXPECT_EQ(t.values, c.expected);
    EXPECT_LE(static_cast<int>(t.values.size()), c.maxCount);
  }
}

TEST(NiceTicks, StepIsOneTwoOrFiveTimesAPowerOfTen) {
  for (double span : {0.00037, 0.9, 7.0, 13.0, 450.0, 9.9e5}) {
    for (int count = 2; count <= 12; ++count) {
      const Ticks t = niceTicks(1.0, 1.0 + span, count);
      // Scales the step into 1 to 10: for 0.05 the floor of the logarithm is -2, and 0.05 / 0.01
      // gives 5. The division may round, hence the tolerance below.
      const double mantissa = t.step / std::pow(10.0, std::floor(std::log10(t.step)));
      EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                  std::abs(mantissa - 5) < 1e-9)
          << "span " << span << " count " << count << " step " << t.step;
      EXPECT_LE(static_cast<int>(t.values.size()), count);
      // One tick is all that can be asked: from 1 to 8 with count 2, step 2 gives four ticks and
      // step 5 leaves only 5.
      EXPECT_GE(t.values.size(), 1u);
    }
  }
}

TEST(NiceTicks, EmptyRangeIsWidenedAroundItsValue) {
  const Ticks t = niceTicks(50, 50, 5);
  // Must stop the test on failure, as front() and back() of an empty vector are undefined.
  ASSERT_FALSE(t.values.empty());
  EXPECT_LE(t.values.front(), 50);
  EXPECT_GE(t.values.back(), 50);
  // Zero is its own case: widening in proportion to the value would leave it empty.
  EXPECT_FALSE(niceTicks(0, 0, 5).values.empty());
}

TEST(NiceTicks, NonFiniteRangeGivesNoTicks) {
  EXPECT_TRUE(niceTicks(kNaN, 1, 5).values.empty());
  EXPECT_TRUE(niceTicks(0, kInf, 5).values.empty());
  // Both ends are finite, but their distance, 2e308, overflows a double to infinity.
  EXPECT_TRUE(niceTicks(-1e308, 1e308, 5).values.empty());
}

TEST(NiceTicks, AbsurdCountIsCapped) {
  EXPECT_LE(niceTicks(0, 1, 1 << 30).values.size(), 1000u);
}

struct ScaleCase {
  const char* name;
  double lo, hi;
  int maxCount;
  double expectedLo, expectedHi, expectedStep;
};

const ScaleCase kScaleCases[] = {
    {"data 3.2..97 to 0..100", 3.2, 97, 6, 0, 100, 20},
    {"return loss 0..26.2 dB", 0, 26.2, 8, 0, 30, 5},
    {"current 0..56.8 mA/V", 0, 56.79, 8, 0, 60, 10},
    {"negative data", -7.5, -0.4, 5, -8, 0, 2},
    {"already round", 0, 40, 5, 0, 40, 10},
};

TEST(NiceScale, WidensToWholeSteps) {
  for (const auto& c : kScaleCases) {
    SCOPED_TRACE(c.name);
    const Scale s = niceScale(c.lo, c.hi, c.maxCount);
    EXPECT_EQ(s.lo, c.expectedLo);
    EXPECT_EQ(s.hi, c.expectedHi);
    EXPECT_DOUBLE_EQ(s.ticks.step, c.expectedStep);
    EXPECT_LE(static_cast<int>(s.ticks.values.size()), c.maxCount);
    // Unlike plain ticks, a scale starts and ends on a tick: 3.2 to 97 becomes 0 to 100 in steps
    // of 20, six ticks.
    EXPECT_EQ(s.ticks.values.front(), s.lo);
    EXPECT_EQ(s.ticks.values.back(), s.hi);
  }
}

struct FormatCase {
  double value;
  int decimals;
  const char* expected;
};

const FormatCase kFormatCases[] = {
    {0.30000000000000004, 1, "0.3"},
    {-0.5, 1, "\u22120.5"},  // a true minus sign
    {-0.0, 1, "0.0"},        // never a negative zero
    {-0.04, 1, "0.0"},       // rounds to zero: no sign
    {13.56, 2, "13.56"},
    {1500, 0, "1500"},
    {2.5e-12, 13, "0.0000000000025"},
    {kNaN, 1, ""},
    {kInf, 0, ""},
};

TEST(FormatTick, Table) {
  for (const auto& c : kFormatCases)
    EXPECT_EQ(formatTick(c.value, c.decimals), c.expected) << c.value;
}

TEST(FormatTick, DecimalsOfTheStepShowEveryTickExactly) {
  const Ticks t = niceTicks(13.5, 13.62, 7);
  EXPECT_EQ(t.decimals, 2);
  std::vector<std::string> labels;
  // All labels share the step's decimals, so 13.6 becomes "13.60" beside "13.52".
  for (double v : t.values) labels.push_back(formatTick(v, t.decimals));
  EXPECT_EQ(labels, (std::vector<std::string>{"13.50", "13.52", "13.54", "13.56", "13.58", "13.60",
                                              "13.62"}));
}

}  // namespace
}  // namespace antenna::plot
