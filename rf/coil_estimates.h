#pragma once
// Every inductance estimate this library has for a planar coil, each with its
// model's stated error band and the warnings that say where it stands, beside
// the trace's resistance at DC and at the frequency of use and a turn-to-turn
// self-capacitance for the self-resonance check. The models that apply:
//   rectangle:  the calculator's N^1.8 rule, modified Wheeler and current sheet
//               (as the square of the same perimeter), the segment sum
//   square:     the same four
//   circle:     the calculator's rule, the current sheet
//   hexagon, octagon: modified Wheeler, current sheet
//   The calculator's typical road, {Rectangular, 60.5e-3, 54.5e-3, 2, 1e-3,
//   1e-3, 0.13e-3}: calculator 635.6 nH (no stated band), modified Wheeler
//   556.8 nH and current sheet 632.8 nH (+/-3 %, both warned: fill ratio 0.055
//   below 0.1, rectangle as the 57.5 mm square), segment sum 625.8 nH (+/-3 %);
//   R_dc 0.0578 Ohm, R(13.56 MHz) 0.192 Ohm, the calculator's 5 x DC rule
//   0.305 Ohm; C_self 2.04 pF, self-resonance near 140 MHz.
#include <optional>
#include <string_view>
#include <vector>

#include "rf/carrier.h"
#include "rf/coil_layout.h"
#include "rf/coil_warning.h"
#include "rf/self_capacitance.h"

namespace antenna::rf {

struct CoilEstimateOptions {
  double f_Hz = kCarrier_Hz;  // frequency of use: R there, self-resonance against 3 f
  double substratePermittivity = kFr4Permittivity;
  double resistivity_ohm_m = kCopperResistivity_ohm_m;
};

// A self-resonance under this many times the frequency of use is warned of.
inline constexpr double kMinSelfResonancePerCarrier = 3;

enum class InductanceModel { CalculatorRule, ModifiedWheeler, CurrentSheet, SegmentSum };

// Stable key for files and antenna_calc: "calculator", "modified_wheeler",
// "current_sheet", "segment_sum".
std::string_view inductanceModelKey(InductanceModel model);
// For people: "the calculator's N^1.8 rule", "modified Wheeler (Mohan et al.
// 1999)", ...
std::string_view inductanceModelName(InductanceModel model);

struct InductanceEstimate {
  InductanceModel model = InductanceModel::CalculatorRule;
  // None where the model gives no number for this coil; a warning says why.
  std::optional<double> L_H;
  // The model's stated error, +/- %; none where it states none.
  std::optional<double> band_pct;
  // 1 / (2 pi sqrt(L C_self)); none for a single turn or without L.
  std::optional<double> selfResonance_Hz;
  // A calibrated estimate is the model times the factor found on a measured
  // coil (see coil_calibration.h); otherwise the model as published.
  bool calibrated = false;
  double calibrationFactor = 1;
  std::vector<CoilWarningNote> warnings;
};

struct CoilResistanceEstimate {
  double skinDepth_m = 0;
  // The trace's length and resistance; none when the turns reach past the
  // centre and there is no middle turn to measure (TurnsDoNotFit says so).
  std::optional<double> traceLength_m;
  std::optional<double> dc_ohm;
  // At the frequency of use, skin effect only: a lower bound.
  std::optional<double> ac_ohm;
  // The calculator's 5 x DC rule over N outer perimeters; none for the outlines
  // it does not know.
  std::optional<double> calculatorRule_ohm;
  // ac_ohm times a calibration's resistance factor.
  std::optional<double> calibratedAc_ohm;
};

struct CoilEstimates {
  CoilOutline outline = CoilOutline::Rectangular;
  double f_Hz = kCarrier_Hz;
  std::vector<InductanceEstimate> inductance;
  CoilResistanceEstimate resistance;
  double selfCapacitance_F = 0;  // turn-to-turn model, zero for a single turn
  // Warnings about the layout as a whole (the turns do not fit); each estimate
  // carries them too.
  std::vector<CoilWarningNote> warnings;
};

// Throws std::invalid_argument, with describe()'s sentence, on inputs that
// checkCoilLayout or checkCoilEstimateOptions reject: check first.
CoilEstimates estimateCoil(const CoilLayout& coil, const CoilEstimateOptions& options = {});

// The self-resonance warning for an estimate of L, if one is due; used again
// when a calibration changes L.
std::optional<CoilWarningNote> selfResonanceWarning(std::optional<double> selfResonance_Hz,
                                                    double selfCapacitance_F, double f_Hz);

}  // namespace antenna::rf
