/*
 * Checks the estimates that estimateCoil gives for one coil: which models answer for an outline,
 * how closely they agree, and which warnings explain a doubtful or missing number. Two coils serve
 * most cases, a rectangle that strays from some models' ranges and a square that lies inside them,
 * and others are made by changing one property. The tables pair a coil with the model and warning
 * it must raise, including a number or phrase from the text. The last case checks that invalid
 * input throws instead of giving estimates.
 */
#include "rf/coil_estimates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace antenna::rf {
namespace {

// Its two turns take 2 x 1 + 1 x 1 = 3 mm on each side. As a square of 57.5 mm it has an inner
// side of 51.5 mm, and the fill ratio is 6 / 109 = 0.055, below the limit of 0.1.
const CoilLayout kTypicalRoad{CoilOutline::Rectangular, 60.5e-3, 54.5e-3, 2, 1e-3, 1e-3, 0.13e-3};
// Four turns take 4 x 1 + 3 x 2 = 10 mm on each side, which leaves 30 mm inside. The fill ratio is
// 20 / 80 = 0.25 and the spacing two widths, both within the limits tested below.
const CoilLayout kCleanSquare{CoilOutline::Square, 0.05, 0, 4, 1e-3, 2e-3, 35e-6};

// Skips calibrated estimates, so the plain value of the model is returned, or null if the model
// does not apply. The pointer leads into e, so callers keep the estimates in a variable.
const InductanceEstimate* find(const CoilEstimates& e, InductanceModel model) {
  for (const InductanceEstimate& estimate : e.inductance)
    if (estimate.model == model && !estimate.calibrated) return &estimate;
  return nullptr;
}

bool has(const InductanceEstimate& estimate, CoilWarning code) {
  return std::any_of(estimate.warnings.begin(), estimate.warnings.end(),
                     [code](const CoilWarningNote& note) { return note.code == code; });
}

TEST(EstimateCoil, CalculatorRuleOnTheTypicalRoad) {
  const CoilEstimates e = estimateCoil(kTypicalRoad);
  const InductanceEstimate* rule = find(e, InductanceModel::CalculatorRule);
  ASSERT_TRUE(rule && rule->L_H);
  EXPECT_NEAR(*rule->L_H * 1e9, 635.612121582031, 1e-6 * 635.612);
  // The rule has no error band, and a caller must learn that from the warning as well as from the
  // empty field.
  EXPECT_FALSE(rule->band_pct);
  EXPECT_TRUE(has(*rule, CoilWarning::NoStatedErrorBand));
  ASSERT_TRUE(e.resistance.calculatorRule_ohm);
  EXPECT_NEAR(*e.resistance.calculatorRule_ohm, 0.305015385150909, 1e-6 * 0.305);
}

// The physical estimates of one coil: every pair within the sum of their bands.
TEST(EstimateCoil, ModelsAgreeWithinTheirBandsInsideTheirRange) {
  const CoilEstimates e = estimateCoil(kCleanSquare);
  std::vector<const InductanceEstimate*> banded;
  // The calculator's rule states no band and drops out here, which leaves three models for a
  // square.
  for (const InductanceEstimate& estimate : e.inductance)
    if (estimate.band_pct && estimate.L_H) banded.push_back(&estimate);
  // Without this count the loops below would pass on an empty list.
  ASSERT_EQ(banded.size(), 3u);
  for (const InductanceEstimate* p : banded)
    for (const InductanceEstimate* q : banded)
      EXPECT_NEAR(*p->L_H / *q->L_H, 1, (*p->band_pct + *q->band_pct) / 100)
          << inductanceModelKey(p->model) << " vs " << inductanceModelKey(q->model);
}

TEST(EstimateCoil, SidesSwappedOrEqualGiveTheSameCoil) {
  CoilLayout swapped = kTypicalRoad;
  std::swap(swapped.outerA_m, swapped.outerB_m);
  const CoilEstimates e = estimateCoil(kTypicalRoad);
  const CoilEstimates s = estimateCoil(swapped);
  // The lists are compared by index below, so they must be of equal length first.
  ASSERT_EQ(e.inductance.size(), s.inductance.size());
  for (std::size_t i = 0; i < e.inductance.size(); ++i)
    EXPECT_NEAR(*s.inductance[i].L_H, *e.inductance[i].L_H, 1e-12 * *e.inductance[i].L_H);
  EXPECT_DOUBLE_EQ(*s.resistance.ac_ohm, *e.resistance.ac_ohm);

  CoilLayout asRectangle = kCleanSquare;
  asRectangle.outline = CoilOutline::Rectangular;
  // A square leaves its second side at 0; a rectangle needs a real one, so it is copied from the
  // first.
  asRectangle.outerB_m = asRectangle.outerA_m;
  const CoilEstimates square = estimateCoil(kCleanSquare);
  const CoilEstimates rectangle = estimateCoil(asRectangle);
  ASSERT_EQ(square.inductance.size(), rectangle.inductance.size());
  for (std::size_t i = 0; i < square.inductance.size(); ++i) {
    EXPECT_DOUBLE_EQ(*rectangle.inductance[i].L_H, *square.inductance[i].L_H);
    // With equal sides no square has to stand in for the rectangle, so the warning about that
    // would be false.
    EXPECT_FALSE(has(rectangle.inductance[i], CoilWarning::RectangleAsSquare));
  }
}

TEST(EstimateCoil, ModelsThatApplyToEachOutline) {
  using M = InductanceModel;
  struct Row {
    CoilOutline outline;
    std::vector<M> models;
  };
  // The order within a row counts, because the lists are compared as a whole: a model added or
  // moved in estimateCoil must be added or moved here too.
  const Row rows[] = {
      {CoilOutline::Rectangular,
       {M::CalculatorRule, M::ModifiedWheeler, M::CurrentSheet, M::SegmentSum}},
      {CoilOutline::Square,
       {M::CalculatorRule, M::ModifiedWheeler, M::CurrentSheet, M::SegmentSum}},
      {CoilOutline::Circular, {M::CalculatorRule, M::CurrentSheet}},
      {CoilOutline::Hexagonal, {M::ModifiedWheeler, M::CurrentSheet}},
      {CoilOutline::Octagonal, {M::ModifiedWheeler, M::CurrentSheet}},
  };
  for (const Row& row : rows) {
    CoilLayout coil = kCleanSquare;
    coil.outline = row.outline;
    // The base coil is a square whose second side is 0, which would not do for the rectangular
    // row.
    coil.outerB_m = coil.outerA_m;
    std::vector<M> models;
    for (const InductanceEstimate& estimate : estimateCoil(coil).inductance)
      models.push_back(estimate.model);
    EXPECT_EQ(models, row.models) << static_cast<int>(row.outline);
  }
}

// Each warning as a coil that should raise it, on the model it belongs to; the
// estimate still has its number unless the row says otherwise.
struct WarningCase {
  const char* name;
  CoilLayout coil;
  InductanceModel model;
  CoilWarning warning;
  bool hasValue;
  const char* textPart;  // the number or limit the text must name
};

const WarningCase kWarningCases[] = {
    {"fill ratio under 0.1 (the typical road)", kTypicalRoad, InductanceModel::CurrentSheet,
     CoilWarning::FillRatioOutOfRange, true, "0.055"},
    {"fill ratio over 0.9",
     {CoilOutline::Square, 20e-3, 0, 4, 2e-3, 0.5e-3, 35e-6},
     InductanceModel::ModifiedWheeler,
     CoilWarning::FillRatioOutOfRange,
     true,
     "0.905"},
    {"spacing four times the width",
     {CoilOutline::Octagonal, 50e-3, 0, 3, 0.5e-3, 2e-3, 35e-6},
     InductanceModel::CurrentSheet,
     CoilWarning::SpacingAboveThreeWidths,
     true,
     "above 3 w"},
    {"self-resonance under 3 x 13.56 MHz",
     {CoilOutline::Square, 0.1, 0, 10, 0.3e-3, 0.2e-3, 35e-6},
     InductanceModel::SegmentSum,
     CoilWarning::SelfResonanceBelowThreeCarriers,
     true,
     "40.68 MHz"},
    {"turns do not fit, closed form still gives a value",
     {CoilOutline::Square, 20e-3, 0, 8, 1e-3, 0.5e-3, 35e-6},
     InductanceModel::CurrentSheet,
     CoilWarning::TurnsDoNotFit,
     true,
     "11.5 mm"},
    {"turns do not fit, the calculator's rule still gives a value",
     {CoilOutline::Square, 20e-3, 0, 10, 1e-3, 0.5e-3, 35e-6},
     InductanceModel::CalculatorRule,
     CoilWarning::TurnsDoNotFit,
     true,
     "14.5 mm"},
    {"turns do not fit, no rings to lay out",
     {CoilOutline::Square, 20e-3, 0, 10, 1e-3, 0.5e-3, 35e-6},
     InductanceModel::SegmentSum,
     CoilWarning::TurnsDoNotFit,
     false,
     "inner size"},
    {"rectangle through the square of equal perimeter", kTypicalRoad,
     InductanceModel::ModifiedWheeler, CoilWarning::RectangleAsSquare, true, "57.5 mm"},
    {"two and a half turns in the segment sum",
     {CoilOutline::Rectangular, 60e-3, 40e-3, 2.5, 1e-3, 1e-3, 35e-6},
     InductanceModel::SegmentSum,
     CoilWarning::WholeTurnsOnly,
     false,
     "2.5"},
    {"the calculator's rule states no band", kCleanSquare, InductanceModel::CalculatorRule,
     CoilWarning::NoStatedErrorBand, true, "no stated error"},
};

TEST(EstimateCoil, EachWarningCase) {
  for (const WarningCase& c : kWarningCases) {
    const CoilEstimates e = estimateCoil(c.coil);
    const InductanceEstimate* estimate = find(e, c.model);
    ASSERT_TRUE(estimate) << c.name;
    // Also makes sure that the loop below finds at least one note whose text it can check.
    EXPECT_TRUE(has(*estimate, c.warning)) << c.name;
    EXPECT_EQ(estimate->L_H.has_value(), c.hasValue) << c.name;
    for (const CoilWarningNote& note : estimate->warnings) {
      // A coil may raise several warnings at once; only the text of the one in this row is
      // compared.
      if (note.code != c.warning) continue;
      EXPECT_NE(note.text.find(c.textPart), std::string::npos) << c.name << ": " << note.text;
    }
  }
}

// A coil inside every range raises nothing on the closed forms and the segment sum.
TEST(EstimateCoil, CleanCoilRaisesNoWarnings) {
  for (const InductanceEstimate& estimate : estimateCoil(kCleanSquare).inductance) {
    // The calculator's rule is left out because it warns of its missing error band even on this
    // coil.
    if (estimate.model == InductanceModel::CalculatorRule) continue;
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(estimate.warnings.empty())
        << inductanceModelKey(estimate.model) << ": " << estimate.warnings.front().text;
  }
}

// No value without a warning saying why: a caller never meets a silent gap.
TEST(EstimateCoil, EveryMissingValueIsExplained) {
  // Coils that are too small for their turns or have a fraction of a turn. The first needs 10 + 9
  // = 19 mm a side for its turns but is 5 mm across, the last has 100 turns on 1 mm, and the
  // rectangle has 1.5 turns, which the segment sum cannot lay out.
  const CoilLayout coils[] = {
      {CoilOutline::Square, 5e-3, 0, 10, 1e-3, 1e-3, 35e-6},
      {CoilOutline::Circular, 3e-3, 0, 3, 1e-3, 1e-3, 35e-6},
      {CoilOutline::Rectangular, 30e-3, 4e-3, 1.5, 1e-3, 1e-3, 35e-6},
      {CoilOutline::Hexagonal, 1e-3, 0, 100, 1e-3, 1e-3, 35e-6},
  };
  for (const CoilLayout& coil : coils) {
    for (const InductanceEstimate& estimate : estimateCoil(coil).inductance) {
      // Which models fail on which coil is left open; only the ones without a value have to give a
      // reason.
      if (estimate.L_H) continue;
      EXPECT_TRUE(has(estimate, CoilWarning::TurnsDoNotFit) ||
                  has(estimate, CoilWarning::WholeTurnsOnly))
          << inductanceModelKey(estimate.model);
    }
  }
}

TEST(EstimateCoil, RejectsWhatTheCheckRejects) {
  CoilLayout coil = kTypicalRoad;
  coil.width_m = -1e-3;
  try {
    estimateCoil(coil);
    // Reached only if the negative width was accepted. The try block is used instead of
    // EXPECT_THROW because the message is compared too.
    FAIL() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "trace width must be greater than zero");
  }
  // The coil is valid here, so only the frequency of zero can cause the exception.
  CoilEstimateOptions options;
  options.f_Hz = 0;
  EXPECT_THROW(estimateCoil(kTypicalRoad, options), std::invalid_argument);
}

}  // namespace
}  // namespace antenna::rf
