#pragma once
// Fitting the coil model to a measured impedance:
//   Z(f) = (R(f) + jwL) || 1/(jwC),  R(f) = R constant, or R_dc + k sqrt(f) with
//   the skin term,
// by least squares on the relative complex residuals (coil_least_squares.h),
// started from the sweep's own shape (coil_fit_start.h). The answer carries each
// number with its standard uncertainty from the fit's covariance, and says in
// words when the data do not look like a coil rather than giving confident
// numbers: a refusal (no numbers) or warnings (numbers to be read with them).
//   Impedances generated from the reference pages' coil (0.7 uH, 1.7 Ohm,
//   9.12 pF; 1.87 + j62.53 Ohm at 13.56 MHz), 201 points over 1..100 MHz, come
//   back as L 0.7 uH, R 1.7 Ohm, C 9.12 pF, self-resonance 62.99 MHz, residual 0.
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rf/coil_model.h"
#include "rf/impedance_point.h"

namespace antenna::rf {

// Above this rms relative residual the model does not describe the data: a
// calibrated analyser reads a coil to about 1 % (1.4 % rms for 1 % in each of
// Re and Im), and a model error of 5 % moves L by more than a coil's tolerance.
inline constexpr double kCoilFitResidualLimit_pct = 5.0;
// Above this the fit refuses: a model that misses by a quarter of |Z| describes
// something else (a ferrite far past its relaxation, a capacitor, a network).
inline constexpr double kCoilFitRefusalResidual_pct = 25.0;
// Points needed beyond the number of parameters (3, or 4 with the skin term):
// with two residuals a point, 3 more points leave at least 8 degrees of freedom
// for the residual variance the uncertainties are scaled by.
inline constexpr std::size_t kCoilFitPointMargin = 3;
// A parameter whose standard uncertainty exceeds this fraction of its value is
// named as not determined by the sweep.
inline constexpr double kCoilFitUndeterminedFraction = 0.3;
// L must stand this many standard uncertainties clear of 0. Data without a
// visible inductance (a resistor, say) fit as a coil whose L and C cancel
// (L / C = R^2 is a constant-resistance network), with L known to 30..50 %.
inline constexpr double kCoilFitInductanceSignificance = 3.0;
// L is taken as falling with frequency (a ferrite) when the local inductance
// falls by more than this across the band and the fall stands this many
// standard errors clear of the noise.
inline constexpr double kCoilFitInductanceFall_pct = 1.0;
inline constexpr double kCoilFitInductanceFallSignificance = 5.0;

struct CoilFitOptions {
  // Band to fit; the default takes the whole sweep.
  double from_Hz = 0;
  double to_Hz = std::numeric_limits<double>::infinity();
  bool skin = false;  // R(f) = R_dc + k sqrt(f) instead of a constant R
  // A guess (the design's estimate, say) tried as one more start; C_F 0 or R_ohm
  // 0 leave those to the sweep.
  std::optional<CoilModel> guess;
};

struct FittedValue {
  double value = 0;
  double sigma = 0;  // standard uncertainty; infinite when the data do not fix it
};

enum class CoilFitRefusalReason {
  kInvalidOptions,      // band not a finite f1 < f2 from 0 up, or a guess not positive
  kInvalidPoint,        // a frequency not finite and positive, an impedance not finite
  kDuplicateFrequency,  // two points at one frequency
  kTooFewPoints,        // fewer usable points in the band than parameters + margin
  kNotInductive,        // Im Z at the low end not positive, or L not clear of 0 (3 sigma)
  kSearchFailed,        // the least squares found no finite minimum from any start
  kModelDoesNotFit,     // rms relative residual above kCoilFitRefusalResidual_pct
};
// Which of kInvalidPoint's faults it is; a window words each on its own.
enum class CoilFitPointFault { kNone, kFrequency, kImpedanceNotFinite, kImpedanceZero };
// `text` is the sentence in English; `figures` are its own numbers as it
// prints them, in order (not the fixed ones, 13.56 MHz or Re Z < 0), for a
// caller that words the reason in its own language.
struct CoilFitRefusal {
  CoilFitRefusalReason reason;
  std::string text;
  std::vector<std::string> figures{};
  CoilFitPointFault point_fault = CoilFitPointFault::kNone;
};

enum class CoilFitWarningKind {
  kActivePointsDropped,   // points with Re Z < 0 (|S11| > 1) left out, counted
  kDroppedPointsRaiseR,   // with those points R would be lower by over 2 sigma
  kCarrierOutsideBand,    // 13.56 MHz not inside the band used: L and R extrapolated
  kResidualTooLarge,      // rms relative residual above kCoilFitResidualLimit_pct
  kInductanceFalls,       // L falls with frequency (a ferrite): constant L does not hold
  kPoorlyDetermined,      // L, R or C known to no better than kCoilFitUndeterminedFraction
  kSearchStoppedAtLimit,  // the least squares ran out of evaluations before converging
};
// The parameter a kPoorlyDetermined warning names.
enum class CoilFitParameter { kNone, kL, kR, kC };
// As for the refusal: the English sentence and its numbers as it prints them.
// A kPoorlyDetermined warning has one figure (the uncertainty in %) when the
// sweep hardly determines the parameter and none when it does not at all.
struct CoilFitWarning {
  CoilFitWarningKind kind;
  std::string text;
  std::vector<std::string> figures{};
  CoilFitParameter parameter = CoilFitParameter::kNone;
};

struct CoilFit {
  std::optional<CoilFitRefusal> refusal;  // set: no numbers, the text says why
  std::vector<CoilFitWarning> warnings;

  CoilModel coil;  // L, R at 13.56 MHz, C: the coil the match takes
  FittedValue L_H;
  FittedValue R_ohm;  // at 13.56 MHz
  FittedValue C_F;
  FittedValue selfResonance_Hz;  // 1 / (2 pi sqrt(LC))
  FittedValue Rdc_ohm;           // with the skin term; without it, equal to R_ohm
  FittedValue k_ohm_per_rootHz;  // with the skin term; without it, 0
  // rms over the points used of |Z_model - Z_meas| / |Z_meas|, in percent.
  double residual_pct = 0;

  double bandFrom_Hz = 0;  // lowest and highest frequency used
  double bandTo_Hz = 0;
  std::size_t pointsUsed = 0;
  std::size_t pointsDropped = 0;      // in the band, Re Z < 0
  std::size_t pointsOutsideBand = 0;  // not asked for

  bool hasWarning(CoilFitWarningKind kind) const;
};

// The points in any order; nothing in them is changed.
CoilFit fitCoil(std::span<const ImpedancePoint> measured, const CoilFitOptions& options = {});

}  // namespace antenna::rf
