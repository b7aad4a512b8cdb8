/*
 * Feeds one wrong value at a time to the layout and option checks and compares the whole sentence
 * that describe makes of the error. Each table row holds a lambda that spoils a fresh copy of a
 * valid input, so a row's result depends on its own change alone. The last test goes the other
 * way: layouts at the limits must pass the check, and estimateCoil must then return finite numbers
 * for them.
 */
#include "rf/coil_input_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "rf/coil_estimates.h"

namespace antenna::rf {
namespace {

// NaN compares false with every number, so a rule written as value <= 0 would let it through; its
// rows expect the finiteness sentence instead.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Must pass the check itself, or rows would report a fault they did not cause. Its two turns
// matter to the zero-spacing rows.
const CoilLayout kGood{CoilOutline::Rectangular, 60.5e-3, 54.5e-3, 2, 1e-3, 1e-3, 35e-6};

struct BadLayout {
  const char* name;
  std::function<void(CoilLayout&)> spoil;
  const char* sentence;  // empty: the layout is fine
};

// The rows also fix which rule speaks first: finite, then sign, then range. Minus infinity turns
// is "finite number", not "greater than zero"; 0 turns is "greater than zero", not "at least 1";
// 0.5 passes both and meets the minimum.
const BadLayout kLayouts[] = {
    {"side a NaN", [](CoilLayout& c) { c.outerA_m = kNaN; },
     "outer side a must be a finite number"},
    {"side b infinite", [](CoilLayout& c) { c.outerB_m = kInf; },
     "outer side b must be a finite number"},
    {"side b zero", [](CoilLayout& c) { c.outerB_m = 0; },
     "outer side b must be greater than zero"},
    {"side b unused by a square",
     [](CoilLayout& c) {
       // A square has one side, so even a NaN in side b must go unnoticed.
       c.outline = CoilOutline::Square;
       c.outerB_m = kNaN;
     },
     ""},
    {"diameter negative",
     [](CoilLayout& c) {
       // The outline changes the wording too: the same field is a side, a diameter or a width
       // across flats.
       c.outline = CoilOutline::Circular;
       c.outerA_m = -1;
     },
     "outer diameter must be greater than zero"},
    {"octagon too large",
     [](CoilLayout& c) {
       c.outline = CoilOutline::Octagonal;
       c.outerA_m = 11;
     },
     "outer width across flats must be at most 10 m"},
    {"turns zero", [](CoilLayout& c) { c.turns = 0; }, "number of turns must be greater than zero"},
    {"half a turn", [](CoilLayout& c) { c.turns = 0.5; }, "number of turns must be at least 1"},
    {"too many turns", [](CoilLayout& c) { c.turns = 101; }, "number of turns must be at most 100"},
    {"turns infinite", [](CoilLayout& c) { c.turns = -kInf; },
     "number of turns must be a finite number"},
    {"width negative", [](CoilLayout& c) { c.width_m = -1e-3; },
     "trace width must be greater than zero"},
    {"width below a nanometre", [](CoilLayout& c) { c.width_m = 1e-12; },
     "trace width must be at least 1 nm"},
    {"spacing negative", [](CoilLayout& c) { c.spacing_m = -1e-3; },
     "spacing between turns must not be negative"},
    {"spacing zero with two turns", [](CoilLayout& c) { c.spacing_m = 0; },
     "spacing between turns must be greater than zero when there is more than one turn"},
    {"spacing zero with one turn",
     [](CoilLayout& c) {
       // Zero spacing is refused only between turns, so the turns must drop from 2 to 1 here.
       c.spacing_m = 0;
       c.turns = 1;
     },
     ""},
    {"spacing NaN", [](CoilLayout& c) { c.spacing_m = kNaN; },
     "spacing between turns must be a finite number"},
    {"thickness zero", [](CoilLayout& c) { c.thickness_m = 0; },
     "copper thickness must be greater than zero"},
    {"thickness NaN", [](CoilLayout& c) { c.thickness_m = kNaN; },
     "copper thickness must be a finite number"},
};

TEST(CheckCoilLayout, EachBadInputNamesItsQuantityAndRule) {
  for (const BadLayout& c : kLayouts) {
    CoilLayout coil = kGood;
    c.spoil(coil);
    const auto error = checkCoilLayout(coil);
    if (c.sentence[0] == '\0') {
      EXPECT_FALSE(error) << c.name << ": " << describe(*error, coil.outline);
      continue;
    }
    // Stops at the first row without an error, since the next line dereferences it.
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(describe(*error, coil.outline), c.sentence) << c.name;
  }
}

struct BadOption {
  const char* name;
  std::function<void(CoilEstimateOptions&)> spoil;
  const char* sentence;
};

const BadOption kOptions[] = {
    {"frequency zero", [](CoilEstimateOptions& o) { o.f_Hz = 0; },
     "frequency must be greater than zero"},
    {"frequency NaN", [](CoilEstimateOptions& o) { o.f_Hz = kNaN; },
     "frequency must be a finite number"},
    {"permittivity below vacuum", [](CoilEstimateOptions& o) { o.substratePermittivity = 0.5; },
     "relative permittivity of the board must be at least 1"},
    {"resistivity infinite", [](CoilEstimateOptions& o) { o.resistivity_ohm_m = kInf; },
     "resistivity of the copper must be a finite number"},
    {"resistivity negative", [](CoilEstimateOptions& o) { o.resistivity_ohm_m = -1e-8; },
     "resistivity of the copper must be greater than zero"},
};

TEST(CheckCoilEstimateOptions, EachBadOptionNamesItsQuantityAndRule) {
  // The defaults must pass, because every row below starts from them.
  EXPECT_FALSE(checkCoilEstimateOptions({}));
  for (const BadOption& c : kOptions) {
    CoilEstimateOptions options;
    c.spoil(options);
    const auto error = checkCoilEstimateOptions(options);
    ASSERT_TRUE(error) << c.name;
    // Options carry no outline; the argument only completes the call.
    EXPECT_EQ(describe(*error, CoilOutline::Rectangular), c.sentence) << c.name;
  }
}

// The limits are where the models stay finite: the extremes they allow must
// give finite, positive numbers everywhere (or a value left out with a warning).
TEST(CheckCoilLayout, ExtremesItAllowsStayFinite) {
  // Each quantity is within its own limit, though the whole may be impossible: the octagon asks
  // for 100 turns, each 10 m wide, inside 10 m.
  const CoilLayout extremes[] = {
      {CoilOutline::Rectangular, kMaxLength_m, kMinLength_m * 1000, 1, kMinLength_m, kMinLength_m,
       kMinLength_m},
      {CoilOutline::Square, kMaxLength_m, 0, kMaxTurns, kMinLength_m, kMinLength_m, kMaxLength_m},
      {CoilOutline::Circular, kMinLength_m * 10, 0, 2, kMinLength_m, kMinLength_m, kMinLength_m},
      {CoilOutline::Octagonal, kMaxLength_m, 0, kMaxTurns, kMaxLength_m, kMaxLength_m,
       kMinLength_m},
  };
  CoilEstimateOptions fast;
  // Skin depth in copper is then about 2 nm, close to the thinnest trace and tiny beside the 10 m
  // ones.
  fast.f_Hz = 1e15;
  for (const CoilEstimateOptions& options : {CoilEstimateOptions{}, fast}) {
    for (const CoilLayout& coil : extremes) {
      ASSERT_FALSE(checkCoilLayout(coil));
      const CoilEstimates e = estimateCoil(coil, options);
      for (const InductanceEstimate& estimate : e.inductance) {
        // An estimate may be left out, so a pass does not show that a number was given.
        if (!estimate.L_H) continue;
        EXPECT_TRUE(std::isfinite(*estimate.L_H) && *estimate.L_H > 0);
      }
      // The AC value is read on the strength of the DC one, so the two must be present together.
      if (e.resistance.dc_ohm) {
        EXPECT_TRUE(std::isfinite(*e.resistance.dc_ohm) && *e.resistance.dc_ohm > 0);
        EXPECT_TRUE(std::isfinite(*e.resistance.ac_ohm) && *e.resistance.ac_ohm > 0);
      }
      EXPECT_TRUE(std::isfinite(e.selfCapacitance_F));
    }
  }
}

}  // namespace
}  // namespace antenna::rf
