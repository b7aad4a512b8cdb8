/*
 * Evaluates one network at the window's frequency and writes the figures into an answer. A single
 * NetworkOutcome is built from the network and then applied to that same network, so the values at
 * f and the sweep's Fr and Q describe one circuit. A value that may be missing is passed with the
 * text that explains its absence.
 */
#include "cli/network_report.h"

#include "cli/network_keys.h"
#include "cli/units.h"
#include "rf/plain_number.h"

namespace antenna::cli {
namespace {

std::string bandText(double f_Hz) {
  const rf::SweepRange band = rf::nominalSweepRange(f_Hz);
  return rf::plainNumber(band.from_Hz / unit::kMHz) + " to " +
         rf::plainNumber(band.to_Hz / unit::kMHz) + " MHz";
}

}  // namespace

std::string missingResonance(const rf::NetworkOutcome&, double f_Hz) {
  return "the phase does not cross 0 between " + bandText(f_Hz) +
         " (a lossless part's pole does not count)";
}

std::string missingQ(const rf::NetworkOutcome& outcome, double f_Hz) {
  // The peak is tested first because the -3 dB edges are measured from it: without a peak, a text
  // about edges would mislead.
  if (!outcome.nominalSweep().current_peak_Hz)
    return "the coil current has no peak between " + bandText(f_Hz);
  return "a -3 dB edge of the coil current lies outside " + bandText(f_Hz);
}

void putNetworkReport(nlohmann::ordered_json& answer, AnswerValues& values,
                      const rf::Network& network, rf::Port port, const rf::TuningWindow& window) {
  const rf::NetworkOutcome outcome(network, port, window, window.Z_ohm);
  const rf::SpreadOutcome at = outcome(network);
  const double f = window.f_Hz;
  answer["f_MHz"] = f / unit::kMHz;
  answer["port"] = portName(port);
  const std::string why = "too large or too small to compute";
  values.complex("Zin_ohm", impedanceAt(network, port, f), why);
  values.number("Z_abs_ohm", at.Zin_abs_ohm, why);
  values.number("phase_deg", at.Zin_phase_deg, why);
  values.number("return_loss_dB", at.return_loss_dB, "Zin equals Za exactly: nothing is reflected");
  answer["inside_window"] = at.in_window;
  // The reason texts are built even when the value exists, so both helpers must cope with a
  // complete outcome.
  values.number("Fr_MHz", outcome.nominalMarks().resonance_Hz, missingResonance(outcome, f),
                unit::kMHz);
  values.number("Q", outcome.nominalSweep().Q, missingQ(outcome, f));
}

}  // namespace antenna::cli
