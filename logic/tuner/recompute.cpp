/*
 * Turns one set of inputs into the results, in two stages. matchStage() checks the inputs, finds
 * the coil, solves the exact match and fits the parts; matchOnly() exposes that stage alone.
 * analyse() builds the network from its result, then sweeps it, judges it against the window, and
 * adds spread, measurement advice and plots. Both public functions turn a standard exception into
 * an entry in errors.
 */
#include "logic/tuner/recompute.h"

#include <cmath>
#include <exception>
#include <limits>

#include "logic/tuner/coil_source.h"
#include "logic/tuner/input_errors.h"
#include "logic/tuner/measured_advice.h"
#include "logic/tuner/part_fitting.h"
#include "logic/tuner/tuner_plots.h"
#include "logic/tuner/tuner_spread.h"
#include "rf/exact_match.h"
#include "rf/network_outcome.h"
#include "rf/plain_number.h"
#include "rf/reflection.h"

namespace antenna::tuner {
namespace {

std::string bandText(double f_Hz) {
  const rf::SweepRange band = rf::nominalSweepRange(f_Hz);
  return rf::plainNumber(band.from_Hz / 1e6) + " to " + rf::plainNumber(band.to_Hz / 1e6) + " MHz";
}

// Only the impedance comes from the inputs; the frequency and the tolerances keep the defaults of
// rf::TuningWindow.
rf::TuningWindow windowOf(const TunerInputs& inputs) {
  rf::TuningWindow window;
  window.Z_ohm = inputs.Za_ohm;
  return window;
}

// The coil, Q and exact match: the first half of recompute, shared with stepping.
MatchOnly matchStage(const TunerInputs& inputs, TunerResults* results) {
  MatchOnly out;
  out.errors = inputErrors(inputs);
  CoilFromInputs coil = coilFromInputs(inputs);
  // Stored before the error return below, so the fit and the warnings can be shown even when the
  // inputs are refused. Stepping passes null and goes without them.
  if (results) {
    results->fit = coil.fit;
    results->coil_warnings = coil.warnings;
  }
  if (coil.error) out.errors.push_back(std::move(*coil.error));
  // The coil here and the target Q further down are dereferenced without a test, so a missing one
  // must already have been listed as an error.
  if (!out.errors.empty()) return out;
  out.coil = *coil.coil;

  rf::Network circuit = frontEnd(inputs);
  circuit.coil = out.coil;
  // The circuit has its coil but no fitted parts yet, hence a different check from the one
  // analyse() makes on the complete network.
  if (auto bad = rf::validateCircuit(circuit)) {
    out.errors.push_back(engineProblem("coil: " + bad->message()));
    return out;
  }
  const rf::MatchTarget target{inputs.Za_ohm, *targetQ(inputs), rf::kCarrier_Hz, rf::Port::kChip};
  const rf::MatchResult match = rf::exactMatch(circuit, target);
  if (match.parts)
    out.exact = match.parts;
  else if (results) {
    results->no_match = match.reason;
    results->no_match_failure = match.failure;
    results->no_match_facts = match.facts;
  }
  // Runs without a match too, because stepped or typed parts are fitted even then.
  out.parts = fitParts(inputs, out.exact);
  return out;
}

// Fills r step by step, and a return partway leaves the later fields at their defaults. The order
// matters: the network needs the fitted parts, and the plots need the sweep, window and spread.
void analyse(const TunerInputs& inputs, TunerResults& r, const plot::ChartOptions& charts) {
  const MatchOnly match = matchStage(inputs, &r);
  r.errors = match.errors;
  if (!r.errors.empty()) return;
  r.coil = match.coil;
  r.Q_target = *targetQ(inputs);
  r.window = windowOf(inputs);
  r.exact = match.exact;
  r.parts = match.parts;
  r.network = frontEnd(inputs);
  r.network.coil = r.coil;
  r.network.parts = fittedParts(r.parts);
  // Without a match the board can still be analysed once C1 is given.
  if (!(r.network.parts.C1_F > 0)) return;
  if (auto bad = rf::validate(r.network)) {
    r.errors.push_back(engineProblem(bad->message()));
    return;
  }

  const double f = r.window.f_Hz;
  rf::SweepOptions sweepOptions;
  sweepOptions.reference_ohm = inputs.Za_ohm;
  r.sweep = rf::sweep(r.network, rf::Port::kChip, inputs.sweep, sweepOptions);
  const rf::NetworkOutcome outcome(r.network, rf::Port::kChip, r.window, inputs.Za_ohm);
  r.Zin_ohm = rf::inputImpedance(r.network, f, rf::Port::kChip);
  // A reflection of magnitude 0.1 gives 20 dB; at exactly 0 the logarithm is minus infinity, so
  // the return loss becomes plus infinity.
  r.return_loss_dB =
      -20 * std::log10(std::abs(rf::reflectionFromImpedance(r.Zin_ohm, inputs.Za_ohm)));
  r.inside_window = rf::insideWindow(r.window, r.Zin_ohm);
  r.Fr_Hz = outcome.nominalMarks().resonance_Hz;
  r.Q = outcome.nominalSweep().Q;
  r.current_peak_Hz = outcome.nominalSweep().current_peak_Hz;
  r.search_band = rf::nominalSweepRange(f);
  if (!r.Fr_Hz)
    r.missing_Fr = "the phase does not cross 0 between " + bandText(f) +
                   " (a lossless part's pole does not count)";
  // Q needs the current peak and both of its -3 dB edges inside the band, so a peak without a Q
  // means that an edge is missing.
  if (!r.Q)
    r.missing_Q = outcome.nominalSweep().current_peak_Hz
                      ? "a -3 dB edge of the coil current lies outside " + bandText(f)
                      : "the coil current has no peak between " + bandText(f);
  else
    r.protocols = rf::checkProtocols(*r.Q, rf::protocolLimitTable());

  SpreadRun spread = runSpread(inputs, r.parts, r.network, outcome);
  r.spread = std::move(spread.spread);
  r.missing_spread = std::move(spread.missing);

  // A measurement of the coil alone was for the coil stage; only one of the tuned antenna is
  // judged here, against the network as fitted.
  if (inputs.measurement && inputs.measurement->kind == MeasurementKind::kTunedAntenna) {
    MeasuredAdvice advice = adviseFromMeasurement(*inputs.measurement, r.network, r.window);
    r.measured = advice.verdict;
    r.advice = std::move(advice.advice);
    r.missing_advice = std::move(advice.missing);
    r.missing_advice_why = std::move(advice.missing_why);
    r.measured_notes = std::move(advice.notes);
  }
  drawPlots(inputs, r, charts);
}

}  // namespace

MatchOnly matchOnly(const TunerInputs& inputs) {
  try {
    return matchStage(inputs, nullptr);
  } catch (const std::exception& e) {
    MatchOnly out;
    out.errors.push_back(engineProblem(e.what()));
    return out;
  }
}

TunerResults recompute(const TunerInputs& inputs, const plot::ChartOptions& charts) {
  TunerResults r;
  try {
    analyse(inputs, r, charts);
  } catch (const std::exception& e) {
    // Every input is checked before the engine sees it; this is the net under
    // a rule the checks missed, so a window shows a message, not a crash.
    TunerResults failed;
    // A fresh result is returned because r may be half filled when the exception arrives.
    failed.errors.push_back(engineProblem(e.what()));
    return failed;
  }
  return r;
}

}  // namespace antenna::tuner
