/*
 * Gathers the inductance, resistance and self-capacitance estimates of one planar coil.
 * estimateCoil checks its inputs, fills in layout warnings, capacitance and resistance, then has
 * inductanceEstimates choose the models by outline. A last loop puts the layout warnings in front
 * of each estimate's own and adds the self-resonance, which needs the capacitance found earlier. A
 * model that gives no usable L keeps its entry, with L_H empty. Warning texts and their figures
 * share the same formatted strings, so the two cannot disagree.
 */
#include "rf/coil_estimates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "rf/calculator_coil_rule.h"
#include "rf/coil_input_check.h"
#include "rf/planar_inductance.h"
#include "rf/segment_inductance.h"
#include "rf/trace_resistance.h"

namespace antenna::rf {
namespace {

// Numbers inside warning texts: three significant digits read well at the
// bench; frequencies take four, so that 13.56 MHz reads as itself.
std::string number(double value, int digits = 3) {
  char text[32];
  // The precision counts significant digits, not decimals: 13.56 prints as 13.6 with three and as
  // 13.56 with four.
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

// Turns zero, negative, infinite and NaN results into none, so later steps need only test whether
// L is there. The calculator's rule, for one, goes negative for a short, wide trace where ln(l /
// D) is below K.
std::optional<double> positive(double L_H) {
  if (std::isfinite(L_H) && L_H > 0) return L_H;
  return std::nullopt;
}

std::vector<CoilWarningNote> layoutWarnings(const CoilLayout& coil) {
  std::vector<CoilWarningNote> warnings;
  if (!turnsFit(coil)) {
    const double outer = std::min(coil.outerA_m, outerB_m(coil));
    const std::string depth = number(windingDepth_m(coil) * 1e3);
    const std::string half = number(outer * 1e3);
    // Goes negative once the winding is deeper than half the shorter side: 20 mm outside with a
    // depth of 11 mm gives -2 mm.
    const std::string inner = number((outer - 2 * windingDepth_m(coil)) * 1e3);
    warnings.push_back({CoilWarning::TurnsDoNotFit,
                        "the turns do not fit the outline: N w + (N - 1) s = " + depth +
                            " mm is not less than half the outer size " + half +
                            " mm (inner size " + inner + " mm)",
                        {depth, half, inner}});
  }
  return warnings;
}

// The limits of Mohan et al.'s forms, and the square standing in for a rectangle.
void addClosedFormWarnings(const CoilLayout& coil, std::vector<CoilWarningNote>& warnings) {
  const double rho = fillRatio(coil);
  // Written as a negated range so that a NaN ratio is warned of too; the two limits themselves
  // also count as outside.
  if (!(rho > kClosedFormMinFillRatio && rho < kClosedFormMaxFillRatio)) {
    warnings.push_back({CoilWarning::FillRatioOutOfRange,
                        "fill ratio " + number(rho) +
                            " is outside 0.1 to 0.9, where the stated error band holds",
                        {number(rho)}});
  }
  const double spacingPerWidth = coil.spacing_m / coil.width_m;
  if (spacingPerWidth > kClosedFormMaxSpacingPerWidth) {
    warnings.push_back({CoilWarning::SpacingAboveThreeWidths,
                        "spacing " + number(spacingPerWidth) +
                            " times the trace width is above 3 w, where the stated error "
                            "band holds",
                        {number(spacingPerWidth)}});
  }
  // A Rectangular outline with equal sides gets no warning, because the square of the same
  // perimeter is then the coil itself. The comparison is exact, so the smallest difference between
  // the sides brings the warning.
  if (coil.outline == CoilOutline::Rectangular && coil.outerA_m != coil.outerB_m) {
    const std::string a = number(coil.outerA_m * 1e3);
    const std::string b = number(coil.outerB_m * 1e3);
    const std::string square = number(closedFormOuterSize_m(coil) * 1e3);
    warnings.push_back({CoilWarning::RectangleAsSquare,
                        "the form is made for a square: the " + a + " x " + b +
                            " mm rectangle is taken as the " + square +
                            " mm square of the same perimeter",
                        {a, b, square}});
  }
}

InductanceEstimate calculatorEstimate(const CalculatorCoilRule& rule) {
  InductanceEstimate estimate;
  estimate.model = InductanceModel::CalculatorRule;
  // band_pct stays empty for this model, and the warning added next tells the reader why.
  estimate.L_H = positive(rule.L_H);
  estimate.warnings.push_back(
      {CoilWarning::NoStatedErrorBand,
       "the N^1.8 rule comes with no stated error: compare it with the other estimates",
       {}});
  return estimate;
}

InductanceEstimate wheelerEstimate(const CoilLayout& coil, const WheelerCoefficients& k) {
  InductanceEstimate estimate;
  estimate.model = InductanceModel::ModifiedWheeler;
  // The closed forms see only an outer and an inner size, so a rectangle has to be reduced to its
  // equivalent square first; addClosedFormWarnings reports that step.
  estimate.L_H = positive(
      modifiedWheeler_H(k, coil.turns, closedFormOuterSize_m(coil), closedFormInnerSize_m(coil)));
  estimate.band_pct = kClosedFormBand_pct;
  addClosedFormWarnings(coil, estimate.warnings);
  return estimate;
}

InductanceEstimate currentSheetEstimate(const CoilLayout& coil) {
  InductanceEstimate estimate;
  estimate.model = InductanceModel::CurrentSheet;
  estimate.L_H = positive(currentSheet_H(currentSheetCoefficients(coil.outline), coil.turns,
                                         closedFormOuterSize_m(coil), closedFormInnerSize_m(coil)));
  estimate.band_pct = kClosedFormBand_pct;
  addClosedFormWarnings(coil, estimate.warnings);
  return estimate;
}

InductanceEstimate segmentSumEstimate(const CoilLayout& coil) {
  InductanceEstimate estimate;
  estimate.model = InductanceModel::SegmentSum;
  estimate.band_pct = kSegmentSumBand_pct;
  // Fractional turns cannot be laid out as closed rings. For N = 2.5 the floor is 2, so the entry
  // goes back with its warning and no L, which calibrateCoilModel then reports as a model without
  // a value.
  if (std::floor(coil.turns) != coil.turns) {
    estimate.warnings.push_back(
        {CoilWarning::WholeTurnsOnly,
         "the segment sum lays out whole turns and N = " + number(coil.turns) +
             " is not whole: no value",
         {number(coil.turns)}});
    return estimate;
  }
  const std::vector<TraceSegment> rings = rectangularRingSegments(coil);
  // Without rings L_H stays empty; the sum is not run on an empty list.
  if (!rings.empty())
    estimate.L_H = positive(segmentSumInductance_H(rings, coil.width_m, coil.thickness_m));
  return estimate;
}

// The outline decides which entries exist, and the current sheet is added unconditionally, so the
// list is never empty. findModel looks entries up by model, not by position, so callers there do
// not depend on this order.
std::vector<InductanceEstimate> inductanceEstimates(const CoilLayout& coil) {
  std::vector<InductanceEstimate> estimates;
  if (const auto rule = calculatorCoilRule(coil)) estimates.push_back(calculatorEstimate(*rule));
  if (const auto k = wheelerCoefficients(coil.outline))
    estimates.push_back(wheelerEstimate(coil, *k));
  estimates.push_back(currentSheetEstimate(coil));
  if (coil.outline == CoilOutline::Rectangular || coil.outline == CoilOutline::Square)
    estimates.push_back(segmentSumEstimate(coil));
  return estimates;
}

}  // namespace

std::string_view inductanceModelKey(InductanceModel model) {
  switch (model) {
    case InductanceModel::CalculatorRule:
      return "calculator";
    case InductanceModel::ModifiedWheeler:
      return "modified_wheeler";
    case InductanceModel::CurrentSheet:
      return "current_sheet";
    case InductanceModel::SegmentSum:
      return "segment_sum";
  }
  // Reached only by a value outside the enumerators; a new model needs its own case here and in
  // inductanceModelName.
  return "unknown";
}

std::string_view inductanceModelName(InductanceModel model) {
  switch (model) {
    case InductanceModel::CalculatorRule:
      return "the calculator's N^1.8 rule";
    case InductanceModel::ModifiedWheeler:
      return "modified Wheeler (Mohan et al. 1999)";
    case InductanceModel::CurrentSheet:
      return "current sheet (Mohan et al. 1999)";
    case InductanceModel::SegmentSum:
      return "segment sum (Greenhouse 1974, Grover)";
  }
  return "unknown";
}

std::optional<CoilWarningNote> selfResonanceWarning(std::optional<double> selfResonance_Hz,
                                                    double selfCapacitance_F, double f_Hz) {
  // At 13.56 MHz the limit is 40.68 MHz. A resonance exactly on it passes, and a missing one gives
  // no warning, since there is nothing to compare.
  const double limit_Hz = kMinSelfResonancePerCarrier * f_Hz;
  if (!selfResonance_Hz || *selfResonance_Hz >= limit_Hz) return std::nullopt;
  const std::string self = number(*selfResonance_Hz / 1e6, 4);
  const std::string C = number(selfCapacitance_F * 1e12);
  const std::string f = number(f_Hz / 1e6, 4);
  const std::string limit = number(limit_Hz / 1e6, 4);
  return CoilWarningNote{CoilWarning::SelfResonanceBelowThreeCarriers,
                         "self-resonance estimated at " + self + " MHz (turn-to-turn capacitance " +
                             C + " pF, coplanar-strip model) is below 3 x " + f + " MHz = " +
                             limit + " MHz",
                         {self, C, f, limit}};
}

CoilEstimates estimateCoil(const CoilLayout& coil, const CoilEstimateOptions& options) {
  // Both checks come before any computation, so the code below and the helpers it calls work on
  // accepted inputs only. Callers that want a reason instead of an exception run the same checks
  // themselves, as calibrateCoilModel does.
  if (const auto error = checkCoilLayout(coil))
    throw std::invalid_argument(describe(*error, coil.outline));
  if (const auto error = checkCoilEstimateOptions(options))
    throw std::invalid_argument(describe(*error, coil.outline));

  CoilEstimates result;
  result.outline = coil.outline;
  result.f_Hz = options.f_Hz;
  result.warnings = layoutWarnings(coil);
  result.selfCapacitance_F = turnToTurnCapacitance_F(coil, options.substratePermittivity);

  // A reference, so the assignments below write straight into result.
  CoilResistanceEstimate& r = result.resistance;
  r.skinDepth_m = skinDepth_m(options.f_Hz, options.resistivity_ohm_m);
  const double length_m = traceLength_m(coil);
  // With no positive length the three trace values stay empty instead of showing a zero or
  // negative resistance. The skin depth above does not depend on the length and is still given.
  if (length_m > 0) {
    r.traceLength_m = length_m;
    r.dc_ohm =
        dcResistance_ohm(length_m, coil.width_m, coil.thickness_m, options.resistivity_ohm_m);
    r.ac_ohm = acResistance_ohm(length_m, coil.width_m, coil.thickness_m, options.f_Hz,
                                options.resistivity_ohm_m);
  }
  // Independent of the trace length: the rule uses outer perimeters, so it can give a value where
  // dc_ohm and ac_ohm have none.
  if (const auto rule = calculatorCoilRule(coil)) r.calculatorRule_ohm = rule->R_ohm;

  result.inductance = inductanceEstimates(coil);
  for (InductanceEstimate& estimate : result.inductance) {
    // Inserted at the front, so a reader meets the layout's problems before the model's own
    // limits. result.warnings is copied, not moved, because the next estimates and the caller
    // still need it.
    estimate.warnings.insert(estimate.warnings.begin(), result.warnings.begin(),
                             result.warnings.end());
    if (estimate.L_H)
      estimate.selfResonance_Hz = selfResonance_Hz(*estimate.L_H, result.selfCapacitance_F);
    // Must follow the assignment above, as it reads the resonance just stored; an estimate without
    // L passes an empty value and gets no warning.
    if (auto warning =
            selfResonanceWarning(estimate.selfResonance_Hz, result.selfCapacitance_F, options.f_Hz))
      estimate.warnings.push_back(std::move(*warning));
  }
  return result;
}

}  // namespace antenna::rf
