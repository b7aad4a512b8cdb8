/*
 * Pins which user inputs are accepted and the exact sentence given for a refused one, then the
 * tolerance bands that part values get by default. The input tests build tables of finished check
 * results and hand them to one helper, which compares the text. The part tolerance tests compare
 * numbers directly, since those functions return a tolerance and not a message.
 */
#include "rf/input_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace antenna::rf {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct CheckCase {
  const char* what;
  CheckResult result;
  std::string message;  // empty: accepted
};

// An empty expected message means the result must be empty too, and an unexpected refusal is
// printed. For the other rows an empty result is replaced by "(accepted)", so a check that lets a
// bad value through fails as a readable text mismatch. EXPECT rather than ASSERT lets the
// remaining rows run after a failure.
void expectCases(std::initializer_list<CheckCase> cases) {
  for (const CheckCase& c : cases) {
    if (c.message.empty()) {
      EXPECT_FALSE(c.result) << c.what << ": " << c.result.value_or("");
    } else {
      EXPECT_EQ(c.result.value_or("(accepted)"), c.message) << c.what;
    }
  }
}

// Finiteness is reported ahead of sign: minus infinity must be finite, not merely non-negative.
// Zero separates the two checks, refused for a part value but accepted for a coil resistance.
TEST(InputChecks, PartValues) {
  expectCases({
      {"positive", checkPartValue("C1_pF", 38.6e-12), ""},
      {"zero", checkPartValue("C1_pF", 0), "\"C1_pF\" must not be zero"},
      {"negative", checkPartValue("C1_pF", -1e-12), "\"C1_pF\" must not be negative"},
      {"NaN", checkPartValue("C1_pF", kNaN), "\"C1_pF\" is not a number"},
      {"infinite", checkPartValue("C1_pF", kInf), "\"C1_pF\" must be finite"},
      {"minus infinity", checkPartValue("C1_pF", -kInf), "\"C1_pF\" must be finite"},
      {"zero coil resistance", checkNonNegativeValue("R_ohm", 0), ""},
      {"negative coil resistance", checkNonNegativeValue("R_ohm", -0.1),
       "\"R_ohm\" must not be negative"},
  });
}

// A tolerance is either a fraction of the value or an amount in SI units, and its lower edge must
// stay above zero. 100 % of 0.31 lands exactly on zero and 0.5 pF on 0.3 pF would pass below it,
// so both get the same message. A value of zero, an absent part, takes only a zero tolerance,
// which is what a default Tolerance holds.
TEST(InputChecks, Tolerances) {
  expectCases({
      {"1 %", checkTolerance("C1 tolerance", Tolerance::fraction(0.01), 39e-12), ""},
      {"0.25 pF", checkTolerance("C1 tolerance", Tolerance::amount(0.25e-12), 4.7e-12), ""},
      {"none on zero", checkTolerance("Cant tolerance", {}, 0), ""},
      {"negative", checkTolerance("C1 tolerance", Tolerance::fraction(-0.01), 39e-12),
       "\"C1 tolerance\" must not be negative"},
      {"negative amount", checkTolerance("C1 tolerance", Tolerance::amount(-1e-13), 39e-12),
       "\"C1 tolerance\" must not be negative"},
      {"NaN", checkTolerance("C1 tolerance", Tolerance::fraction(kNaN), 39e-12),
       "\"C1 tolerance\" is not a number"},
      {"100 %", checkTolerance("R tolerance", Tolerance::fraction(1), 0.31),
       "\"R tolerance\" must be smaller than the value itself (it would reach zero)"},
      {"0.5 pF on 0.3 pF", checkTolerance("C1b tolerance", Tolerance::amount(0.5e-12), 0.3e-12),
       "\"C1b tolerance\" must be smaller than the value itself (it would reach zero)"},
      {"some on zero", checkTolerance("Cant tolerance", Tolerance::amount(1e-12), 0),
       "\"Cant tolerance\" must be zero on a value of zero"},
  });
}

// Names are read in either case, and a refused name is quoted back to at most 40 characters so
// that long input cannot flood the message. Range ends are inclusive: 2.2 to 2.2 holds one E3
// value. 1.05 to 1.08 falls between the E24 neighbours 1.0 and 1.1 and so holds none, while 1e-15
// to 1 spans 15 decades against the 12 allowed.
TEST(InputChecks, SeriesNamesAndRanges) {
  expectCases({
      {"E96", checkSeriesName("series", "E96"), ""},
      {"lower case", checkSeriesName("series", "e24"), ""},
      {"unknown", checkSeriesName("series", "E25"),
       "\"series\" must be one of E3, E6, E12, E24, E48, E96 or E192, not \"E25\""},
      {"a long name is cut", checkSeriesName("series", std::string(100, 'x')),
       "\"series\" must be one of E3, E6, E12, E24, E48, E96 or E192, not \"" +
           std::string(40, 'x') + "...\""},
      {"default capacitors", checkValueRange("range", ESeries::E24, 0.1e-12, 10e-9), ""},
      {"one value", checkValueRange("range", ESeries::E3, 2.2, 2.2), ""},
      {"reversed", checkValueRange("range", ESeries::E24, 10, 1),
       "\"range\" must not have its lower end above its upper end"},
      {"empty", checkValueRange("range", ESeries::E24, 1.05, 1.08), "\"range\" holds no E24 value"},
      {"too wide", checkValueRange("range", ESeries::E24, 1e-15, 1),
       "\"range\" must not span more than 12 decades"},
      {"zero end", checkValueRange("range", ESeries::E24, 0, 1),
       "\"range\" must lie between 1e-18 and 1e+18 (SI units)"},
      {"NaN end", checkValueRange("range", ESeries::E24, 1, kNaN), "\"range\" is not a number"},
  });
}

// The count arrives as a floating-point number, so a fraction, NaN or 1e30 can be refused with the
// value as given instead of being lost in a conversion to an integer. Both limits, 1 and 1000000,
// are themselves accepted.
TEST(InputChecks, Trials) {
  expectCases({
      {"one", checkTrials("trials", 1), ""},
      {"the cap", checkTrials("trials", 1e6), ""},
      {"over the cap", checkTrials("trials", 2e6),
       "\"trials\" must be at most 1000000 (got 2000000)"},
      {"far over", checkTrials("trials", 1e30), "\"trials\" must be at most 1000000 (got 1e+30)"},
      {"fraction", checkTrials("trials", 2.5), "\"trials\" must be a whole number (got 2.5)"},
      {"zero", checkTrials("trials", 0), "\"trials\" must be at least 1 (got 0)"},
      {"negative", checkTrials("trials", -5), "\"trials\" must be at least 1 (got -5)"},
      {"NaN", checkTrials("trials", kNaN), "\"trials\" is not a number"},
      {"infinite", checkTrials("trials", kInf), "\"trials\" must be finite"},
  });
}

// Below 10 pF a grade is a fixed amount, from 10 pF on a percentage: fine gives 0.1 pF on 4.7 pF
// but 1 % of 39 pF, 0.39 pF. Medium and coarse give 2 % and 5 % of 180 pF, 3.6 pF and 9 pF.
TEST(PartTolerance, C0gGradesChangeFromAbsoluteToRelativeAt10pF) {
  const struct {
    double C_F;
    C0gGrade grade;
    double half_F;
  } cases[] = {
      {4.7e-12, kC0gFine, 0.1e-12},   {9.1e-12, kC0gMedium, 0.25e-12},
      {9.1e-12, kC0gCoarse, 0.5e-12}, {10e-12, kC0gFine, 0.1e-12},
      {10e-12, kC0gCoarse, 0.5e-12},  {39e-12, kC0gFine, 0.39e-12},
      {180e-12, kC0gMedium, 3.6e-12}, {180e-12, kC0gCoarse, 9e-12},
  };
  for (const auto& c : cases) {
    // The bands are near 1e-13 F, so 1e-25 allows only the rounding of the multiplication.
    EXPECT_NEAR(c0gTolerance(c.C_F, c.grade).halfWidth(c.C_F), c.half_F, 1e-25) << c.C_F;
  }
  // At 10 pF both rules give the same band for the fine and coarse grades,
  // but the part is sold by the relative one.
  EXPECT_EQ(c0gTolerance(10e-12, kC0gFine).relative, 0.01);
  // Just under the limit the amount still applies; 1 % would give 0.099 pF here.
  EXPECT_EQ(c0gTolerance(9.9e-12, kC0gFine).absolute_SI, 0.1e-12);
}

// The series decides the grade: E24 parts get the coarse one and E96 parts the fine one. For
// capacitors the 10 pF limit still chooses the form, so 5.6 pF gets 0.5 pF while 38.3 pF gets 1 %.
TEST(PartTolerance, DefaultsFollowTheSeries) {
  EXPECT_EQ(defaultTolerance(PartKind::Resistor, 1.2, ESeries::E24).relative, 0.05);
  EXPECT_EQ(defaultTolerance(PartKind::Resistor, 1.24, ESeries::E96).relative, 0.01);
  EXPECT_EQ(defaultTolerance(PartKind::Capacitor, 5.6e-12, ESeries::E24).absolute_SI, 0.5e-12);
  EXPECT_EQ(defaultTolerance(PartKind::Capacitor, 38.3e-12, ESeries::E96).relative, 0.01);
}

}  // namespace
}  // namespace antenna::rf
