#include "logic/tuner/input_errors.h"

#include <cmath>

#include "rf/input_checks.h"
#include "rf/plain_number.h"
#include "rf/protocol_limits.h"

namespace antenna::tuner {
namespace {

bool finitePositive(double v) {
  return std::isfinite(v) && v > 0;
}

void fraction(std::vector<std::string>& errors, const char* name, std::optional<double> v) {
  if (v && !(*v >= 0 && *v < 1))
    errors.push_back(std::string(name) + ": must be from 0 to below 100 % (got " +
                     rf::plainNumber(*v * 100) + " %)");
}

}  // namespace

std::vector<rf::ProtocolLimit> qPresets() {
  std::vector<rf::ProtocolLimit> presets = rf::referencePageLimits();
  for (rf::ProtocolLimit& row : rf::protocolLimitTable()) presets.push_back(std::move(row));
  return presets;
}

std::optional<double> targetQ(const TunerInputs& inputs) {
  if (inputs.Q_preset.empty()) return inputs.Q_target;
  for (const rf::ProtocolLimit& row : qPresets())
    if (row.name == inputs.Q_preset) return rf::maxQ(row);
  return std::nullopt;
}

std::vector<std::string> inputErrors(const TunerInputs& inputs) {
  std::vector<std::string> errors;
  const std::optional<double> Q = targetQ(inputs);
  if (!Q)
    errors.push_back("Q: \"" + inputs.Q_preset + "\" is not a known protocol preset");
  else if (auto bad = rf::checkQualityFactor(*Q))
    errors.push_back("Q: " + *bad);
  if (!finitePositive(inputs.Za_ohm))
    errors.push_back("Za: must be greater than zero (got " + rf::plainNumber(inputs.Za_ohm) + ")");
  if (inputs.topology == TunerTopology::kBalun && !finitePositive(inputs.balun_ratio))
    errors.push_back("balun ratio: must be greater than zero (got " +
                     rf::plainNumber(inputs.balun_ratio) + ")");
  if (inputs.topology == TunerTopology::kBehindEmc) {
    if (!(std::isfinite(inputs.emc.L0_H) && inputs.emc.L0_H >= 0))
      errors.push_back("L0: must not be negative");
    if (!(std::isfinite(inputs.emc.C0_F) && inputs.emc.C0_F >= 0))
      errors.push_back("C0: must not be negative");
  }
  for (TunerPart part : kAllTunerParts) {
    const std::optional<double>& v = inputs.fitted_SI[static_cast<std::size_t>(part)];
    const bool mayBeZero = part != TunerPart::kC1;
    if (v && !(std::isfinite(*v) && (*v > 0 || (mayBeZero && *v == 0))))
      errors.push_back(std::string(partName(part)) + ": must be " +
                       (mayBeZero ? "zero (not fitted) or positive" : "greater than zero"));
  }
  fraction(errors, "capacitor tolerance", inputs.capacitor_tolerance_rel);
  fraction(errors, "resistor tolerance", inputs.resistor_tolerance_rel);
  fraction(errors, "coil L tolerance", inputs.coil_L_tolerance_rel);
  fraction(errors, "coil R tolerance", inputs.coil_R_tolerance_rel);
  if (inputs.capacitor_tolerance_F &&
      !(std::isfinite(*inputs.capacitor_tolerance_F) && *inputs.capacitor_tolerance_F >= 0))
    errors.push_back("capacitor tolerance: the amount in pF must not be negative");
  if (auto bad = rf::checkTrials("trials", static_cast<double>(inputs.spread_trials)))
    errors.push_back(*bad);
  const rf::SweepRange& s = inputs.sweep;
  if (!finitePositive(s.from_Hz) || !finitePositive(s.to_Hz))
    errors.push_back("sweep: both ends must be greater than zero");
  else if (!(s.to_Hz > s.from_Hz))
    errors.push_back("sweep: \"sweep to\" must lie above \"sweep from\" (got " +
                     rf::plainNumber(s.from_Hz / 1e6) + " to " + rf::plainNumber(s.to_Hz / 1e6) +
                     " MHz)");
  if (s.points < 2 || s.points > rf::kMaxSweepPoints)
    errors.push_back("sweep points: must be a whole number from 2 to " +
                     std::to_string(rf::kMaxSweepPoints) + " (got " + std::to_string(s.points) +
                     ")");
  return errors;
}

}  // namespace antenna::tuner
