#pragma once
// Calibration of a coil model on one measured coil of the same family (same
// board, copper, outline and way of measuring): the factor that makes the model
// give the measured L, and the measured R over the skin-effect R, carried over to
// the next geometry and stated as calibrated beside the uncalibrated estimates.
// One measurement removes the part of a model's error common to the family; it
// cannot tell how large the rest is, so the model's stated band stays.
//   Reference: Mohan et al.'s square, 4 turns, 50 mm, w = s = 10/7 mm, say
//   measured at 1.150 uH. The current sheet gives 1.1067 uH there -> factor
//   1.0392; the same family at 60 mm: current sheet 1.5182 uH, calibrated
//   1.5776 uH.
#include <optional>
#include <string>

#include "rf/coil_estimates.h"
#include "rf/coil_layout.h"

namespace antenna::rf {

// A factor further than this from 1 is not a model's error but a different
// coil or a measurement that includes the fixture or the leads.
inline constexpr double kCalibrationWarnDeviation = 0.2;

struct CoilMeasurement {
  CoilLayout coil;
  double L_H = 0;               // measured at the frequency of use, fixture removed
  std::optional<double> R_ohm;  // measured series R at the same frequency
};

struct CoilCalibration {
  InductanceModel model = InductanceModel::CurrentSheet;
  CoilOutline outline = CoilOutline::Rectangular;  // of the measured coil
  double L_factor = 1;                             // measured L / the model's L
  std::optional<double> R_factor;                  // measured R / the skin-effect R
};

// Either a calibration or, in plain words, why there is none (a bad measured
// value, a model that has no number for the measured coil).
struct CalibrationResult {
  std::optional<CoilCalibration> calibration;
  std::string reason;
};

CalibrationResult calibrateCoilModel(InductanceModel model, const CoilMeasurement& measured,
                                     const CoilEstimateOptions& options = {});

// Adds to `estimates` the calibrated estimate of the calibration's model (the
// uncalibrated one stays beside it) and the calibrated resistance. Nothing is
// added when the model gave no number for this coil.
void applyCalibration(CoilEstimates& estimates, const CoilCalibration& calibration);

}  // namespace antenna::rf
