/*
 * Checks a set of inputs and gathers the problems it finds instead of stopping at the first.
 * Single values go through check, which wraps a refusal from refusalOfValue into a problem; the
 * preset and the sweep's order are tested here directly. The Q that is checked is the one targetQ
 * resolves, so a preset's limit must pass the same rule as a typed Q.
 */
#include "logic/tuner/input_errors.h"

#include "rf/plain_number.h"
#include "rf/protocol_limits.h"

namespace antenna::tuner {
namespace {

// A value against its field's own rule, the one the field's text is parsed by.
void check(std::vector<InputProblem>& problems, TunerField field, double value_SI) {
  if (auto refusal = refusalOfValue(field, value_SI)) {
    InputProblem p;
    p.kind = ProblemKind::kFieldValue;
    p.refusal = std::move(refusal);
    problems.push_back(std::move(p));
  }
}

// An unset value breaks no rule, so a part or tolerance left empty adds no problem.
void check(std::vector<InputProblem>& problems, TunerField field, std::optional<double> value_SI) {
  if (value_SI) check(problems, field, *value_SI);
}

}  // namespace

std::vector<rf::ProtocolLimit> qPresets() {
  std::vector<rf::ProtocolLimit> presets = rf::referencePageLimits();
  for (rf::ProtocolLimit& row : rf::protocolLimitTable()) presets.push_back(std::move(row));
  return presets;
}

// An empty preset name means the typed Q counts. Otherwise the first row with exactly that name
// wins, so a reference page row goes before a protocol row of the same name.
std::optional<double> targetQ(const TunerInputs& inputs) {
  if (inputs.Q_preset.empty()) return inputs.Q_target;
  for (const rf::ProtocolLimit& row : qPresets())
    if (row.name == inputs.Q_preset) return rf::maxQ(row);
  return std::nullopt;
}

std::vector<InputProblem> inputErrors(const TunerInputs& inputs) {
  std::vector<InputProblem> problems;
  if (const std::optional<double> Q = targetQ(inputs)) {
    check(problems, TunerField::kQ, *Q);
  } else {
    InputProblem p;
    p.kind = ProblemKind::kUnknownPreset;
    p.text = inputs.Q_preset;
    problems.push_back(std::move(p));
  }
  check(problems, TunerField::kZa, inputs.Za_ohm);
  // Balun and EMC values are checked only under the topology that uses them; a bad ratio left over
  // from another topology blocks nothing.
  if (inputs.topology == TunerTopology::kBalun)
    check(problems, TunerField::kBalunRatio, inputs.balun_ratio);
  if (inputs.topology == TunerTopology::kBehindEmc) {
    check(problems, TunerField::kL0, inputs.emc.L0_H);
    check(problems, TunerField::kC0, inputs.emc.C0_F);
  }
  // Indexed by the number of the TunerPart, as fitted_SI is, so the order here must follow that
  // enum.
  constexpr TunerField kPartFields[] = {TunerField::kRext, TunerField::kC1, TunerField::kC2};
  for (TunerPart part : kAllTunerParts) {
    const auto i = static_cast<std::size_t>(part);
    check(problems, kPartFields[i], inputs.fitted_SI[i]);
  }
  check(problems, TunerField::kCapacitorTolerancePct, inputs.capacitor_tolerance_rel);
  check(problems, TunerField::kResistorTolerancePct, inputs.resistor_tolerance_rel);
  check(problems, TunerField::kCoilLTolerancePct, inputs.coil_L_tolerance_rel);
  check(problems, TunerField::kCoilRTolerancePct, inputs.coil_R_tolerance_rel);
  check(problems, TunerField::kCapacitorTolerancePF, inputs.capacitor_tolerance_F);
  check(problems, TunerField::kTrials, static_cast<double>(inputs.spread_trials));
  const rf::SweepRange& s = inputs.sweep;
  // The order of the ends is judged only if neither end added a problem of its own, so one bad end
  // is not reported twice.
  const std::size_t before = problems.size();
  check(problems, TunerField::kSweepFrom, s.from_Hz);
  check(problems, TunerField::kSweepTo, s.to_Hz);
  // Equal ends are refused too: 13 MHz to 13 MHz has no width.
  if (problems.size() == before && !(s.to_Hz > s.from_Hz)) {
    InputProblem p;
    p.kind = ProblemKind::kSweepOrder;
    p.figures = {rf::plainNumber(s.from_Hz / 1e6), rf::plainNumber(s.to_Hz / 1e6)};
    problems.push_back(std::move(p));
  }
  check(problems, TunerField::kSweepPoints, static_cast<double>(s.points));
  return problems;
}

}  // namespace antenna::tuner
