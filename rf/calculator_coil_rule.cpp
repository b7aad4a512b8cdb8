#include "rf/calculator_coil_rule.h"

#include <cmath>

namespace antenna::rf {
namespace {

// The calculator's constants, not physics: its pi, its copper and its factor
// standing for the resistance rise at 13.56 MHz.
constexpr double kCalculatorPi = 3.14;
constexpr double kCalculatorResistivity_ohm_m = 1.724e-8;
constexpr double kCalculatorSkinFactor = 5;
constexpr double kTurnsExponent = 1.8;
constexpr double kShapeFactorRectangular = 1.47;
constexpr double kShapeFactorCircular = 1.07;
constexpr double kMillimetresPerMetre = 1000;

}  // namespace

double calculatorPerimeter_m(const CoilLayout& coil) {
  if (coil.outline == CoilOutline::Circular) return coil.outerA_m * kCalculatorPi;
  return (coil.outerA_m + outerB_m(coil)) * 2;
}

std::optional<CalculatorCoilRule> calculatorCoilRule(const CoilLayout& coil) {
  const bool circular = coil.outline == CoilOutline::Circular;
  const bool rectangular =
      coil.outline == CoilOutline::Rectangular || coil.outline == CoilOutline::Square;
  if (!circular && !rectangular) return std::nullopt;

  // The rule is written in mm and gives nH; l / 10 is the perimeter in cm.
  const double l_mm = calculatorPerimeter_m(coil) * kMillimetresPerMetre;
  const double D_mm = coil.width_m * kMillimetresPerMetre;
  const double K = circular ? kShapeFactorCircular : kShapeFactorRectangular;
  const double lengthTerm = (std::log(l_mm / D_mm) - K) * ((l_mm / 10) * 2);
  const double turnsTerm = std::pow(coil.turns, kTurnsExponent);

  CalculatorCoilRule rule;
  rule.L_H = turnsTerm * lengthTerm * 1e-9;
  // In SI the rule's mm factors cancel: 5 rho N l / (t D).
  rule.R_ohm = kCalculatorSkinFactor * kCalculatorResistivity_ohm_m * coil.turns *
               calculatorPerimeter_m(coil) / (coil.thickness_m * coil.width_m);
  return rule;
}

}  // namespace antenna::rf
