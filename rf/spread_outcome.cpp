/*
 * Ties each spread metric to its text key and to its field in an outcome, and vets a parameter
 * list before use. The two switches must stay in step, so that a key names the field whose value
 * is read. A value outside the enumerators matches no case and reaches the throw.
 */
#include "rf/spread_outcome.h"

#include <stdexcept>

namespace antenna::rf {

std::string_view spreadMetricKey(SpreadMetric metric) {
  switch (metric) {
    case SpreadMetric::Fr:
      return "Fr_Hz";
    case SpreadMetric::Q:
      return "Q";
    case SpreadMetric::ZinAbs:
      return "Zin_abs_ohm";
    case SpreadMetric::ZinPhase:
      return "Zin_phase_deg";
    case SpreadMetric::ReturnLoss:
      return "return_loss_dB";
  }
  throw std::invalid_argument("unknown spread metric");
}

double spreadMetric(const SpreadOutcome& outcome, SpreadMetric metric) {
  switch (metric) {
    case SpreadMetric::Fr:
      return outcome.Fr_Hz;
    case SpreadMetric::Q:
      return outcome.Q;
    case SpreadMetric::ZinAbs:
      return outcome.Zin_abs_ohm;
    case SpreadMetric::ZinPhase:
      return outcome.Zin_phase_deg;
    case SpreadMetric::ReturnLoss:
      return outcome.return_loss_dB;
  }
  throw std::invalid_argument("unknown spread metric");
}

// Stops at the first problem and returns its sentence; an empty result means the list passed.
CheckResult checkSpreadParameters(std::span<const SpreadParameter> parameters) {
  if (parameters.empty()) return std::string("a spread needs at least one parameter");
  if (parameters.size() > kMaxSpreadParameters) {
    return "a spread takes at most " + std::to_string(kMaxSpreadParameters) + " parameters, not " +
           std::to_string(parameters.size());
  }
  for (const SpreadParameter& p : parameters) {
    // The name comes first because the later messages are built from it.
    if (p.name.empty()) return std::string("every spread parameter needs a name");
    if (auto bad = checkNonNegativeValue(p.name, p.nominal_SI)) return bad;
    // The tolerance is judged against the nominal, so the nominal is checked before it.
    if (auto bad = checkTolerance(p.name + " tolerance", p.tolerance, p.nominal_SI)) return bad;
  }
  return std::nullopt;
}

}  // namespace antenna::rf
