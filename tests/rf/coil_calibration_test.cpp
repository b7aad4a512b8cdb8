/*
 * Checks that one measured coil can correct an inductance model for other coils. Measurements are
 * made up by multiplying the model's own value by a known factor, so calibrateCoilModel must give
 * that factor back. applyCalibration then has to add a scaled estimate to a second coil's
 * estimates, leaving the existing ones in place, and raise the right warnings. Tables cover the
 * warnings and the refusals, and the last case covers a coil for which the model has no value.
 */
#include "rf/coil_calibration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace antenna::rf {
namespace {

// The measured coil and the coil the calibration is carried to. Both are squares with whole turns,
// so the four models tested below give a value for each and no warning about a change of outline
// is due.
const CoilLayout kReference{CoilOutline::Square, 0.05, 0, 4, 1e-3, 2e-3, 35e-6};
const CoilLayout kNext{CoilOutline::Square, 0.07, 0, 5, 1e-3, 1.5e-3, 35e-6};

// The model's own value in henries, from fresh estimates that carry no calibration. The model must
// have a value for this coil, since it is read unchecked; a model that is not listed gives 0,
// which calibrateCoilModel refuses as a measurement.
double modelL(const CoilLayout& coil, InductanceModel model) {
  for (const InductanceEstimate& e : estimateCoil(coil).inductance)
    if (e.model == model) return *e.L_H;
  return 0;
}

// The first calibrated estimate, or null. The pointer leads into e, so e must outlive it and its
// list must not grow meanwhile.
const InductanceEstimate* calibratedOf(const CoilEstimates& e) {
  for (const InductanceEstimate& estimate : e.inductance)
    if (estimate.calibrated) return &estimate;
  return nullptr;
}

bool has(const InductanceEstimate& estimate, CoilWarning code) {
  return std::any_of(estimate.warnings.begin(), estimate.warnings.end(),
                     [code](const CoilWarningNote& note) { return note.code == code; });
}

// A family whose coils are all 7 % above the model, and whose resistance is 2.5
// times the skin-effect value: one measurement must recover both factors, and
// the next coil must come out 7 % and 2.5 times above its own model values.
TEST(CoilCalibration, RecoversTheFactorsThatMadeTheMeasurement) {
  for (const InductanceModel model :
       {InductanceModel::CalculatorRule, InductanceModel::ModifiedWheeler,
        InductanceModel::CurrentSheet, InductanceModel::SegmentSum}) {
    // The empty last field means that no resistance was measured; the next line fills it in.
    CoilMeasurement measured{kReference, 1.07 * modelL(kReference, model), {}};
    measured.R_ohm = 2.5 * *estimateCoil(kReference).resistance.ac_ohm;
    const CalibrationResult result = calibrateCoilModel(model, measured);
    ASSERT_TRUE(result.calibration) << result.reason;
    EXPECT_NEAR(result.calibration->L_factor, 1.07, 1e-12);
    EXPECT_NEAR(*result.calibration->R_factor, 2.5, 1e-12);

    CoilEstimates next = estimateCoil(kNext);
    // Taken before the calibration is applied, so that the check below shows exactly one estimate
    // added and none replaced.
    const std::size_t uncalibrated = next.inductance.size();
    applyCalibration(next, *result.calibration);
    ASSERT_EQ(next.inductance.size(), uncalibrated + 1) << inductanceModelKey(model);
    const InductanceEstimate* calibrated = calibratedOf(next);
    ASSERT_TRUE(calibrated);
    EXPECT_EQ(calibrated->model, model);
    EXPECT_DOUBLE_EQ(calibrated->calibrationFactor, 1.07);
    // The factor found on the reference coil must scale this coil's own model value, not the
    // measured inductance.
    EXPECT_NEAR(*calibrated->L_H, 1.07 * modelL(kNext, model), 1e-12 * *calibrated->L_H);
    EXPECT_NEAR(*next.resistance.calibratedAc_ohm, 2.5 * *next.resistance.ac_ohm, 1e-15);
    // A factor of 1.07 is a correction of 7 %, too small for the warning about large factors.
    EXPECT_FALSE(has(*calibrated, CoilWarning::CalibrationFactorLarge));
  }
}

// One row: the measurement is factor times the model's value for the reference coil, the
// calibration is applied to next, and expected says whether the warning must appear.
struct WarningCase {
  const char* name;
  CoilLayout next;
  double factor;
  CoilWarning warning;
  bool expected;
};

// The first three rows enclose the limit for a large factor: 10 % above raises nothing, while 30 %
// above and 25 % below both do. The other rows keep to 5 %, so that their warning has another
// cause.
const WarningCase kWarnings[] = {
    {"same outline, small factor", kNext, 1.1, CoilWarning::CalibrationFactorLarge, false},
    {"factor 1.3", kNext, 1.3, CoilWarning::CalibrationFactorLarge, true},
    {"factor 0.75", kNext, 0.75, CoilWarning::CalibrationFactorLarge, true},
    {"applied to a rectangle",
     {CoilOutline::Rectangular, 0.07, 0.05, 4, 1e-3, 1e-3, 35e-6},
     1.05,
     CoilWarning::CalibratedOnOtherOutline,
     true},
    // A large L pulls the self-resonance down: decided again after calibration.
    {"calibrated L resonates low",
     {CoilOutline::Square, 0.1, 0, 10, 0.3e-3, 0.2e-3, 35e-6},
     1.05,
     CoilWarning::SelfResonanceBelowThreeCarriers,
     true},
};

TEST(CoilCalibration, WarningCases) {
  for (const WarningCase& c : kWarnings) {
    const InductanceModel model = InductanceModel::CurrentSheet;
    const CoilMeasurement measured{kReference, c.factor * modelL(kReference, model), {}};
    const CalibrationResult result = calibrateCoilModel(model, measured);
    ASSERT_TRUE(result.calibration) << c.name;
    CoilEstimates next = estimateCoil(c.next);
    applyCalibration(next, *result.calibration);
    const InductanceEstimate* calibrated = calibratedOf(next);
    ASSERT_TRUE(calibrated) << c.name;
    EXPECT_EQ(has(*calibrated, c.warning), c.expected) << c.name;
    // The calibrated estimate must decide this warning anew, not add it to one taken over from the
    // plain estimate. The low resonance row must therefore hold it once and not twice, and the
    // other rows not at all.
    EXPECT_EQ(std::count_if(calibrated->warnings.begin(), calibrated->warnings.end(),
                            [](const CoilWarningNote& n) {
                              return n.code == CoilWarning::SelfResonanceBelowThreeCarriers;
                            }),
              c.warning == CoilWarning::SelfResonanceBelowThreeCarriers ? 1 : 0)
        << c.name;
  }
}

struct FailureCase {
  const char* name;
  InductanceModel model;
  CoilMeasurement measured;
  const char* reason;
};

// Each row spoils one thing and leaves the rest valid, so the reason can only come from that. The
// last two differ: modified Wheeler does not apply to a circle at all, while the segment sum
// applies to a square but has no value at 2.5 turns.
const FailureCase kFailures[] = {
    {"no inductance",
     InductanceModel::CurrentSheet,
     {kReference, 0, {}},
     "measured inductance must be greater than zero"},
    {"NaN inductance",
     InductanceModel::CurrentSheet,
     {kReference, std::numeric_limits<double>::quiet_NaN(), {}},
     "measured inductance must be a finite number"},
    {"negative resistance",
     InductanceModel::CurrentSheet,
     {kReference, 1e-6, -0.2},
     "measured resistance must be greater than zero"},
    {"bad reference coil",
     InductanceModel::CurrentSheet,
     {{CoilOutline::Square, 0.05, 0, 4, 0, 1e-3, 35e-6}, 1e-6, {}},
     "reference coil's trace width must be greater than zero"},
    {"modified Wheeler on a circle",
     InductanceModel::ModifiedWheeler,
     {{CoilOutline::Circular, 0.05, 0, 4, 1e-3, 1e-3, 35e-6}, 1e-6, {}},
     "modified Wheeler (Mohan et al. 1999) does not apply to a circular coil"},
    {"segment sum on two and a half turns",
     InductanceModel::SegmentSum,
     {{CoilOutline::Square, 0.05, 0, 2.5, 1e-3, 1e-3, 35e-6}, 1e-6, {}},
     "segment sum (Greenhouse 1974, Grover) gives no value for the reference coil"},
};

TEST(CoilCalibration, EachFailureSaysWhy) {
  for (const FailureCase& c : kFailures) {
    const CalibrationResult result = calibrateCoilModel(c.model, c.measured);
    EXPECT_FALSE(result.calibration) << c.name;
    // The whole text is compared, so a change of wording in the reasons must be made here too.
    EXPECT_EQ(result.reason, c.reason) << c.name;
  }
}

// A calibration of a model that gives nothing for the next coil adds nothing.
TEST(CoilCalibration, NothingAddedWhereTheModelHasNoValue) {
  // The measurement equals the model's value, so the factor is 1 and the calibration succeeds on
  // the four whole turns of the reference coil. Only the next coil, with 2.5 turns, leaves the
  // segment sum without a value to scale.
  const CoilMeasurement measured{kReference, modelL(kReference, InductanceModel::SegmentSum), {}};
  const auto result = calibrateCoilModel(InductanceModel::SegmentSum, measured);
  CoilEstimates next = estimateCoil({CoilOutline::Square, 0.05, 0, 2.5, 1e-3, 1e-3, 35e-6});
  const std::size_t before = next.inductance.size();
  applyCalibration(next, *result.calibration);
  EXPECT_EQ(next.inductance.size(), before);
}

}  // namespace
}  // namespace antenna::rf
