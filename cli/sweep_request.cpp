/*
 * Answers a sweep request in one pass: read the network, the band and the options, validate them,
 * run rf::sweep, then write the per-point arrays, the band values and any plots. Requests are read
 * in MHz and computed in Hz, and the answer divides back by the same units. Values that do not
 * exist become null, with a reason that AnswerValues collects along the way.
 */
#include "cli/sweep_request.h"

#include <cmath>
#include <string>

#include "cli/answer_values.h"
#include "cli/engine_names.h"
#include "cli/network_keys.h"
#include "cli/si_keys.h"
#include "cli/sweep_plots.h"
#include "cli/units.h"
#include "rf/plain_number.h"
#include "rf/sweep.h"

namespace antenna::cli {
namespace {

std::string bandText(const rf::SweepRange& range) {
  return rf::plainNumber(range.from_Hz / unit::kMHz) + " to " +
         rf::plainNumber(range.to_Hz / unit::kMHz) + " MHz";
}

// Each limit has its own default, so the order check also covers a request that gives just one:
// "from_MHz" 20 alone meets the default upper limit of 17 and fails under "to_MHz".
rf::SweepRange requestedRange(RequestKeys& keys) {
  rf::SweepRange range;
  range.from_Hz = positiveSI(keys, "from_MHz", unit::kMHz, range.from_Hz);
  range.to_Hz = positiveSI(keys, "to_MHz", unit::kMHz, range.to_Hz);
  // Written as a negated "greater than" so that equal limits fail too, as would a NaN.
  if (!(range.to_Hz > range.from_Hz))
    keys.fail("to_MHz", "must be above \"from_MHz\" (got " + numberText(range.to_Hz / unit::kMHz) +
                            " and " + numberText(range.from_Hz / unit::kMHz) + ")");
  range.points =
      static_cast<int>(keys.count("points", rf::kDefaultSweepPoints, 2, rf::kMaxSweepPoints));
  return range;
}

// Per point: each quantity an array in frequency order; a value that is not
// finite is null, and the first such one gives its array's reason.
void putPoints(nlohmann::ordered_json& answer, AnswerValues& values,
               const rf::SweepResult& result) {
  using json = nlohmann::ordered_json;
  // Every array gets one entry per point, null included, so the same index means the same
  // frequency in all of them.
  json f = json::array(), z = json::array(), magnitude = json::array(), phase = json::array(),
       loss = json::array(), vswr = json::array(), current = json::array();
  bool lossless_point = false, total_reflection = false;
  for (const rf::SweepPoint& p : result.points) {
    f.push_back(p.f_Hz / unit::kMHz);
    z.push_back(complexPair(p.Z_ohm));
    magnitude.push_back(finiteOrNull(p.Z_magnitude_ohm()));
    phase.push_back(finiteOrNull(p.phase_deg()));
    const double rl = p.return_loss_dB();
    // The flag stays set once any point trips it, so the reason is given once for the array
    // however many entries are null.
    lossless_point = lossless_point || !std::isfinite(rl);
    loss.push_back(finiteOrNull(rl));
    const double v = p.vswr();
    total_reflection = total_reflection || !std::isfinite(v);
    vswr.push_back(finiteOrNull(v));
    current.push_back(finiteOrNull(p.current_magnitude_A_per_V()));
  }
  answer["f_MHz"] = std::move(f);
  answer["Zin_ohm"] = std::move(z);
  answer["Z_abs_ohm"] = std::move(magnitude);
  answer["phase_deg"] = std::move(phase);
  answer["return_loss_dB"] = std::move(loss);
  answer["vswr"] = std::move(vswr);
  answer["current_A_per_V"] = std::move(current);
  if (lossless_point)
    values.unavailable("return_loss_dB",
                       "null where Zin equals the reference exactly: nothing is reflected");
  if (total_reflection)
    values.unavailable("vswr", "null where |Gamma| is 1: everything is reflected");
}

}  // namespace

nlohmann::ordered_json answerSweepRequest(RequestKeys& keys) {
  // The nested object gets its own RequestKeys, built with its path inside the request.
  RequestKeys networkKeys(keys.object("network"), keys.path("network"));
  const FittedNetwork fitted = requestedNetwork(networkKeys);
  networkKeys.finish();
  const rf::SweepRange range = requestedRange(keys);
  rf::SweepOptions options;
  // The network has to be read first: its topology decides the default reference, 50 Ohm or 700
  // for a differential one.
  options.reference_ohm =
      positiveSI(keys, "reference_ohm", 1, defaultImpedance_ohm(fitted.network.topology));
  options.source_ohm = nonNegativeSI(keys, "source_ohm", 1, 0);
  options.f0_Hz = positiveSI(keys, "f_MHz", unit::kMHz, rf::kCarrier_Hz);
  const rf::Port port = requestedPort(keys);
  EngineNames names;
  // Both checks must stay ahead of rf::sweep, which takes the range and the options as they are.
  names.sweep().require(rf::validate(range));
  names.require(rf::validate(options));

  const rf::SweepResult result = rf::sweep(fitted.network, port, range, options);

  nlohmann::ordered_json answer;
  AnswerValues values(answer);
  putPoints(answer, values, result);
  const std::string band = bandText(range);
  values.number(
      "resonance_MHz", result.resonance_Hz,
      "the phase does not cross 0 between " + band + " (a lossless part's pole does not count)",
      unit::kMHz);
  // Shared by two cases: the missing peak itself and, below, the band values that depend on it.
  const std::string no_peak =
      "the largest current is at an end of the band: the peak lies outside " + band;
  values.number("current_peak_MHz", result.current_peak_Hz, no_peak, unit::kMHz);
  answer["current_peak_A_per_V"] = finiteOrNull(result.current_peak_A_per_V);
  // Without a peak there is no level to measure -3 dB from, so the edges, the bandwidth and Q all
  // give the peak's reason. With a peak found, what is missing is an edge.
  const std::string no_edges =
      result.current_peak_Hz ? "a -3 dB edge of the current lies outside " + band : no_peak;
  // The width is given in kHz and its edges in MHz: 388100 Hz is written as 388.1.
  values.number("bandwidth_kHz", result.bandwidth_Hz, no_edges, unit::kkHz);
  values.number("bandwidth_low_MHz", result.bandwidth_low_Hz, no_edges, unit::kMHz);
  values.number("bandwidth_high_MHz", result.bandwidth_high_Hz, no_edges, unit::kMHz);
  values.number("Q", result.Q, no_edges);
  answer["port"] = portName(port);
  answer["reference_ohm"] = options.reference_ohm;
  answer["source_ohm"] = options.source_ohm;
  values.finish();
  // "plots" is read only here, after the sweep has run, because the charts need its result and the
  // reference chosen above.
  nlohmann::ordered_json svg =
      sweepPlots(keys, result, options.reference_ohm, "Zin at the " + std::string(portName(port)) +
                                                          " port, " + band);
  if (!svg.is_null()) answer["svg"] = std::move(svg);
  return answer;
}

}  // namespace antenna::cli
