/*
 * Computes one trial's metrics from a ladder built once and used for both the impedance at the
 * window's frequency and the resonance tracking. The constructor must run its sweep first, as the
 * marks come from it; trials then only read the shared state.
 */
#include "rf/network_outcome.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace antenna::rf {

SweepRange nominalSweepRange(double f_Hz) {
  return {f_Hz / 2, 2 * f_Hz, kNominalSweepPoints};
}

NetworkOutcome::NetworkOutcome(const Network& nominal, Port port, const TuningWindow& window,
                               double reference_ohm)
    : port_(port), window_(window), options_{reference_ohm, 0, window.f_Hz} {
  // Checked before the sweep, which would otherwise run on unusable values.
  for (const auto& check : {validate(nominal), validate(window), validate(options_)})
    if (check) throw std::invalid_argument(check->message());
  nominal_sweep_ = sweep(nominal, port, nominalSweepRange(window.f_Hz), options_);
  marks_ = resonanceMarks(nominal_sweep_);
}

SpreadOutcome NetworkOutcome::operator()(const Network& network) const {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const Ladder ladder = networkLadder(network, port_);
  const SweepPoint at = evaluatePoint(ladder, window_.f_Hz, options_);
  const TrackedResonance tracked = trackResonance(ladder, marks_);
  SpreadOutcome out;
  out.Zin_abs_ohm = at.Z_magnitude_ohm();
  out.Zin_phase_deg = at.phase_deg();
  out.return_loss_dB = at.return_loss_dB();
  out.in_window = insideWindow(window_, at.Z_ohm);
  // An untracked resonance becomes NaN, not 0, so it can't pass for a measured frequency.
  out.Fr_Hz = tracked.resonance_Hz.value_or(kNaN);
  out.Q = tracked.Q.value_or(kNaN);
  return out;
}

}  // namespace antenna::rf
