/*
 * Turns a coil fit into answer keys, dividing SI values by the unit each key names. putCoilFit
 * takes one of two paths: a refusal gives its text, reason and point counts but no coil, while a
 * successful fit gives the coil, its uncertainties and the quality of the fit. Both paths share
 * the helpers for the band and the point counts.
 */
#include "cli/coil_fit_answer.h"

#include <cmath>

#include "cli/units.h"
#include "rf/carrier.h"

namespace antenna::cli {
namespace {

// A standard uncertainty in the key's unit; null when the data leave the
// parameter free (an infinite variance).
nlohmann::ordered_json sigmaIn(const rf::FittedValue& value, double unit) {
  // NaN is caught here as well as infinity. A finite sigma is scaled like its value: 1.2e-10 H
  // becomes 0.12 under "L_nH".
  if (!std::isfinite(value.sigma)) return nullptr;
  return value.sigma / unit;
}

nlohmann::ordered_json pointCounts(const rf::CoilFit& fit) {
  nlohmann::ordered_json points;
  points["used"] = fit.pointsUsed;
  points["dropped"] = fit.pointsDropped;
  points["outside_band"] = fit.pointsOutsideBand;
  return points;
}

nlohmann::ordered_json band(const rf::CoilFit& fit) {
  return nlohmann::ordered_json::array({fit.bandFrom_Hz / unit::kMHz, fit.bandTo_Hz / unit::kMHz});
}

}  // namespace

nlohmann::ordered_json coilKeys(const rf::CoilModel& coil) {
  nlohmann::ordered_json keys;
  keys["L_nH"] = coil.L_H / unit::knH;
  keys["R_ohm"] = coil.R_ohm;
  keys["C_pF"] = coil.C_F / unit::kpF;
  return keys;
}

// The names are part of the answer format, so a caller may compare them. A reason without a case
// of its own comes out as an empty string.
std::string refusalName(rf::CoilFitRefusalReason reason) {
  switch (reason) {
    case rf::CoilFitRefusalReason::kInvalidOptions:
      return "invalid-options";
    case rf::CoilFitRefusalReason::kInvalidPoint:
      return "invalid-point";
    case rf::CoilFitRefusalReason::kDuplicateFrequency:
      return "duplicate-frequency";
    case rf::CoilFitRefusalReason::kTooFewPoints:
      return "too-few-points";
    case rf::CoilFitRefusalReason::kNotInductive:
      return "not-inductive";
    case rf::CoilFitRefusalReason::kSearchFailed:
      return "search-failed";
    case rf::CoilFitRefusalReason::kModelDoesNotFit:
      return "model-does-not-fit";
  }
  return "";
}

void putCoilFit(nlohmann::ordered_json& answer, const rf::CoilFit& fit) {
  if (fit.refusal) {
    answer["not_a_coil"] = fit.refusal->text;
    answer["reason"] = refusalName(fit.refusal->reason);
    // With no points used, the band is left out; the residual is added only when it is above 0.
    if (fit.pointsUsed > 0) {
      answer["band_MHz"] = band(fit);
      if (fit.residual_pct > 0) answer["residual_pct"] = fit.residual_pct;
    }
    answer["points"] = pointCounts(fit);
    // Leaving here keeps every coil number out of a refused fit's answer.
    return;
  }
  answer["coil"] = coilKeys(fit.coil);
  nlohmann::ordered_json sigma;
  sigma["L_nH"] = sigmaIn(fit.L_H, unit::knH);
  sigma["R_ohm"] = sigmaIn(fit.R_ohm, 1);
  sigma["C_pF"] = sigmaIn(fit.C_F, unit::kpF);
  sigma["self_resonance_MHz"] = sigmaIn(fit.selfResonance_Hz, unit::kMHz);
  // A coefficient of exactly 0 means there is no skin term to report. The same test guards "skin"
  // below, so its values and their uncertainties appear or stay away together.
  if (fit.k_ohm_per_rootHz.value != 0) {
    sigma["R_dc_ohm"] = sigmaIn(fit.Rdc_ohm, 1);
    sigma["k_ohm_per_sqrt_Hz"] = sigmaIn(fit.k_ohm_per_rootHz, 1);
  }
  answer["uncertainty"] = std::move(sigma);
  answer["self_resonance_MHz"] = fit.selfResonance_Hz.value / unit::kMHz;
  // Comes from the carrier constant, not from the fit, so it is the same in every successful
  // answer.
  answer["R_at_MHz"] = rf::kCarrier_Hz / unit::kMHz;
  if (fit.k_ohm_per_rootHz.value != 0) {
    nlohmann::ordered_json skin;
    skin["R_dc_ohm"] = fit.Rdc_ohm.value;
    skin["k_ohm_per_sqrt_Hz"] = fit.k_ohm_per_rootHz.value;
    answer["skin"] = std::move(skin);
  }
  answer["residual_pct"] = fit.residual_pct;
  answer["band_MHz"] = band(fit);
  answer["points"] = pointCounts(fit);
}

nlohmann::ordered_json warningTexts(const std::vector<std::string>& readerWarnings,
                                    const rf::CoilFit& fit) {
  // Starts as an explicit array so that a fit without warnings answers [] and not null.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const std::string& text : readerWarnings) list.push_back(text);
  for (const rf::CoilFitWarning& warning : fit.warnings) list.push_back(warning.text);
  return list;
}

}  // namespace antenna::cli
