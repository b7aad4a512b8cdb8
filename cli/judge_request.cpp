/*
 * Judges a measured antenna against a tuning window and works out how to bring it closer. All
 * request keys are read first; the verdict then comes from the measured impedance interpolated at
 * the window's frequency, with no model involved. Next the known parts are taken off the sweep and
 * a coil is fitted to the rest. That coil completes the network, from which the advice, the
 * standard parts and the model curves follow. If the fit is refused, the verdict, warnings and
 * measured curve are still given, without advice or parts.
 */
#include "cli/judge_request.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/coil_fit_answer.h"
#include "cli/match_keys.h"
#include "cli/measured_plots.h"
#include "cli/measurement_keys.h"
#include "cli/request_error.h"
#include "cli/standard_part_choice.h"
#include "cli/units.h"
#include "rf/coil_behind_parts.h"
#include "rf/coil_fit.h"
#include "rf/measured_impedance_at.h"
#include "rf/plain_number.h"
#include "rf/skin_coil.h"
#include "rf/tuning_advice.h"

namespace antenna::cli {
namespace {

// The model curves have their own point count, so a coarse measurement does not make them coarse.
constexpr int kModelCurvePoints = 401;
// Points further apart than this fraction of the window's frequency make the
// interpolated Zin a guess near a resonance.
constexpr double kCoarseSpacing = 0.005;

// Starts from the defaults and replaces what the request names. The topology is needed because the
// default target impedance depends on it, so the network has to be read before the window.
rf::TuningWindow requestedWindow(RequestKeys& keys, rf::Topology topology) {
  rf::TuningWindow window;
  window.Z_ohm = defaultTargetImpedance_ohm(topology);
  if (!keys.has("window")) return window;
  RequestKeys w(keys.object("window"), keys.path("window"));
  window.Z_ohm = w.positive("Z_ohm", window.Z_ohm);
  if (w.has("magnitude_pct")) {
    const double pct = w.positive("magnitude_pct");
    // At 100 % the lower bound Za * (1 - 1) would be 0 and even a short circuit would pass the
    // magnitude test.
    if (pct >= 100) w.fail("magnitude_pct", "must be below 100 (got " + numberText(pct) + ")");
    window.Z_tolerance_fraction = pct / 100;
  }
  if (w.has("phase_deg")) {
    window.phase_tolerance_deg = w.positive("phase_deg");
    // A limit of 90 degrees would let a pure reactance pass the phase test.
    if (window.phase_tolerance_deg >= 90)
      w.fail("phase_deg", "must be below 90 (got " + numberText(window.phase_tolerance_deg) + ")");
  }
  window.f_Hz = w.positive("f_MHz", window.f_Hz / unit::kMHz) * unit::kMHz;
  w.finish();
  return window;
}

// As rf::insideWindow reads them: bounds as products, the phase in degrees.
double phase_deg(std::complex<double> Z) {
  // Positive for an inductive impedance, negative for a capacitive one: 50 + j5 gives about 5.7
  // degrees.
  return std::arg(Z) * (180 / std::numbers::pi);
}
// Both bounds belong to the window: 50 Ohm with a fraction of 0.1 accepts 45 to 55 Ohm.
bool magnitudeInsideWindow(const rf::TuningWindow& window, std::complex<double> Z) {
  return std::abs(Z) >= window.Z_ohm * (1 - window.Z_tolerance_fraction) &&
         std::abs(Z) <= window.Z_ohm * (1 + window.Z_tolerance_fraction);
}

std::string changeName(rf::PartChange change) {
  switch (change) {
    case rf::PartChange::kKeep:
      return "keep";
    case rf::PartChange::kMore:
      return "more";
    case rf::PartChange::kLess:
      return "less";
  }
  // Reached only for a value outside the three enumerators handled above.
  return "";
}

// The sign is written apart from the size of the reactance, so 48 Ohm with -3 Ohm reads "48 - j3
// Ohm" and not "48 + j-3 Ohm".
std::string ohms(std::complex<double> Z) {
  return rf::plainNumber(Z.real()) + (Z.imag() < 0 ? " - j" : " + j") +
         rf::plainNumber(std::abs(Z.imag())) + " Ohm";
}

std::string picofarads(double C_F) {
  return rf::plainNumber(C_F / unit::kpF) + " pF";
}

// The reverse of requestedWindow's conversions, so the answer shows the window really used,
// defaults included: a fraction of 0.1 goes out as 10 %.
nlohmann::ordered_json windowKeys(const rf::TuningWindow& window) {
  nlohmann::ordered_json keys;
  keys["Z_ohm"] = window.Z_ohm;
  keys["magnitude_pct"] = window.Z_tolerance_fraction * 100;
  keys["phase_deg"] = window.phase_tolerance_deg;
  keys["f_MHz"] = window.f_Hz / unit::kMHz;
  return keys;
}

}  // namespace

nlohmann::ordered_json answerJudgeRequest(RequestKeys& keys) {
  const RequestedMeasurement measured = requestedMeasurement(keys);
  if (measured.lcrReading)
    keys.fail("lcr", "is one reading of a coil; a tuned antenna is judged from a sweep");
  RequestKeys networkKeys(keys.object("network"), keys.path("network"));
  rf::Network network = requestedFrontEnd(networkKeys);
  // Front end and parts come from the same "network" object, so finish waits until both have been
  // read. The network's coil is filled in later, from the fit.
  network.parts = requestedMatchingParts(networkKeys);
  networkKeys.finish();
  const rf::TuningWindow window = requestedWindow(keys, network.topology);
  rf::CoilFitOptions options;
  if (keys.has("band_MHz")) {
    const std::vector<double> band = keys.numbers("band_MHz", 2, false);
    // Written as a negated condition so that a NaN is refused too. [0, 30] passes; [1, 1] and [30,
    // 1] do not.
    if (!(band[0] >= 0 && band[1] > band[0]))
      keys.fail("band_MHz",
                "must be [f1, f2] with 0 <= f1 < f2 (got " + keys.raw("band_MHz").dump() + ")");
    // The band goes to the coil fit alone; the verdict and the measured curve use the whole sweep.
    options.from_Hz = band[0] * unit::kMHz;
    options.to_Hz = band[1] * unit::kMHz;
  }
  options.skin = keys.flag("skin", false);
  // Keeps its defaults when "parts" is absent, and the advice still uses it, so standard parts are
  // suggested without being asked for.
  PartSeriesRequest series;
  if (keys.has("parts")) {
    RequestKeys parts(keys.object("parts"), keys.path("parts"));
    series = requestedPartSeries(parts);
    parts.finish();
  }
  const std::vector<std::string> plots = requestedPlots(keys);

  // The verdict, from the measurement alone.
  const std::optional<rf::MeasuredImpedance> atWindow =
      rf::measuredImpedanceAt(measured.points, window.f_Hz);
  // A sweep that does not reach the window's frequency ends the request, since without Zin there
  // is nothing to judge. The message takes the first and last points as the sweep's limits, which
  // relies on points in rising frequency.
  if (!atWindow)
    throw RequestError(measured.name + ": the sweep, " +
                       rf::plainNumber(measured.points.front().f_Hz / unit::kMHz) + " to " +
                       rf::plainNumber(measured.points.back().f_Hz / unit::kMHz) +
                       " MHz, does not reach " + rf::plainNumber(window.f_Hz / unit::kMHz) +
                       " MHz, where the window is judged");
  const std::optional<std::complex<double>> Zin = atWindow->Z_ohm;
  const double spacing_Hz = atWindow->spacing_Hz;
  const bool magnitudeInside = magnitudeInsideWindow(window, *Zin);
  const bool phaseInside = std::abs(phase_deg(*Zin)) <= window.phase_tolerance_deg;
  // The verdict is rf::insideWindow's, while the two flags above tell which condition failed.
  // Their bounds must be kept equal to that function's, or the flags could contradict the verdict.
  const bool inside = rf::insideWindow(window, *Zin);

  nlohmann::ordered_json answer;
  answer["verdict"] = inside ? "inside" : "outside";
  answer["Zin_ohm"] = complexKey(*Zin);
  answer["Z_magnitude_ohm"] = std::abs(*Zin);
  answer["phase_deg"] = phase_deg(*Zin);
  answer["magnitude_inside"] = magnitudeInside;
  answer["phase_inside"] = phaseInside;
  answer["window"] = windowKeys(window);

  std::vector<std::string> warnings = measured.measurement.warnings;
  // At 13.56 MHz the limit is 0.005 * 13.56 MHz = 67.8 kHz: points 100 kHz apart bring the
  // warning, points 50 kHz apart do not.
  if (spacing_Hz > kCoarseSpacing * window.f_Hz)
    warnings.push_back("the points around " + rf::plainNumber(window.f_Hz / unit::kMHz) +
                       " MHz are " + rf::plainNumber(spacing_Hz / unit::kkHz) +
                       " kHz apart: the interpolated Zin is rough near a resonance; sweep "
                       "finer there");

  // The coil behind the parts, and the advice with it.
  const rf::CoilBehindParts behind = rf::coilBehindParts(network, measured.points);
  const std::size_t leftOut = behind.leftOut;
  const std::vector<rf::ImpedancePoint>& coilPoints = behind.coil;
  if (leftOut > 0)
    warnings.push_back(std::to_string(leftOut) +
                       " points left out: the parts hide the coil there (no finite coil "
                       "impedance gives what was measured)");
  const rf::CoilFit fit = rf::fitCoil(coilPoints, options);
  // Invalid options are a mistake in the request and become an error. Other refusals concern the
  // data, so putCoilFit records them and the verdict stands.
  if (fit.refusal && fit.refusal->reason == rf::CoilFitRefusalReason::kInvalidOptions)
    throw RequestError(fit.refusal->text);
  putCoilFit(answer, fit);

  // Stays empty when the fit is refused or no exact tuning exists; the plot then has no curve for
  // advised parts.
  std::optional<rf::Network> chosen;
  nlohmann::ordered_json partsAnswer;
  if (!fit.refusal) {
    const rf::SkinCoil skinCoil{fit.L_H.value, fit.Rdc_ohm.value, fit.k_ohm_per_rootHz.value,
                                fit.C_F.value};
    // Fixes the coil at its values for the window's frequency. The advice, the standard parts and
    // both model curves all use this one coil.
    network.coil = rf::coilAt(skinCoil, window.f_Hz);
    rf::TuningAdvice advice;
    try {
      advice = rf::adviseTuning(network, window, rf::Port::kChip);
    } catch (const std::invalid_argument& e) {
      throw RequestError(std::string("the network cannot be tuned: ") + e.what());
    }
    nlohmann::ordered_json adviceAnswer;
    std::vector<std::string> steps;
    // Replaces the advice's own first step, which the loop below skips by starting at 1. This
    // sentence sets the measured impedance beside the modelled one, and its Inside or Outside
    // follows the measurement.
    steps.push_back(std::string(inside ? "Inside" : "Outside") + " the window at " +
                    rf::plainNumber(window.f_Hz / unit::kMHz) + " MHz: measured " + ohms(*Zin) +
                    ", |Z| " + rf::plainNumber(std::abs(*Zin)) + " Ohm, phase " +
                    rf::plainNumber(phase_deg(*Zin), 3) + " deg; the parts with the fitted coil " +
                    "give " + ohms(advice.Z_ohm) + ".");
    for (std::size_t i = 1; i < advice.steps.size(); ++i) steps.push_back(advice.steps[i]);
    adviceAnswer["C2_change"] = changeName(advice.C2_change);
    adviceAnswer["C1_change"] = changeName(advice.C1_change);
    adviceAnswer["model_Zin_ohm"] = complexKey(advice.Z_ohm);
    if (advice.resonance_Hz) adviceAnswer["resonance_MHz"] = *advice.resonance_Hz / unit::kMHz;
    if (advice.phase_step_C2_F) {
      nlohmann::ordered_json step;
      step["C2_pF"] = *advice.phase_step_C2_F / unit::kpF;
      step["Zin_ohm"] = complexKey(advice.phase_step_Z_ohm);
      adviceAnswer["phase_step"] = std::move(step);
    }
    if (advice.tuned) {
      nlohmann::ordered_json exact;
      exact["C1_pF"] = advice.tuned->C1_F / unit::kpF;
      exact["C2_pF"] = advice.tuned->C2_F / unit::kpF;
      exact["Zin_ohm"] = complexKey(advice.tuned_Z_ohm);
      adviceAnswer["exact"] = std::move(exact);
      // A copy with the exact capacitors as targets for the standard values. The network itself
      // keeps the parts as fitted, because the model curve is drawn from it later.
      rf::Network tuned = network;
      tuned.parts = *advice.tuned;
      nlohmann::ordered_json parts =
          standardPartsAnswer(tuned, series, window, rf::Port::kChip, false);
      const nlohmann::ordered_json& single = parts["single"];
      // Starts from the fitted network, so parts other than C1 and C2 stay as they are on the
      // board.
      chosen = network;
      // Taken back from the answer's picofarads (39 becomes 39e-12 F), so the text and the curve
      // use the values that are reported.
      chosen->parts.C1_F = single["C1_pF"].get<double>() * unit::kpF;
      chosen->parts.C2_F = single["C2_pF"].get<double>() * unit::kpF;
      const std::complex<double> Zchosen{single["Zin_ohm"][0].get<double>(),
                                         single["Zin_ohm"][1].get<double>()};
      // The number 3 is fixed text, continuing the advice's steps 1 and 2. Pairs are recommended
      // only when the single values miss the window and the request allows pairs.
      steps.push_back("3. With " + std::string(rf::eSeriesName(series.series)) + " parts: C1 " +
                      picofarads(chosen->parts.C1_F) + ", C2 " + picofarads(chosen->parts.C2_F) +
                      " give " + ohms(Zchosen) +
                      (single["inside"].get<bool>()
                           ? ", inside the window."
                           : ", still outside the window" +
                                 std::string(series.pairs ? ": use the pairs." : ".")));
      // Moved only now because single refers into parts and is read until the step text is
      // complete.
      partsAnswer = std::move(parts);
    } else {
      adviceAnswer["infeasible"] = advice.reason;
      adviceAnswer["reason"] = std::string(rf::failureName(advice.failure));
    }
    // Stored after both branches so that the standard parts step is included.
    adviceAnswer["steps"] = steps;
    answer["advice"] = std::move(adviceAnswer);
    // Held back until here because ordered_json keeps insertion order and "parts" is to follow
    // "advice".
    if (!partsAnswer.is_null()) answer["parts"] = std::move(partsAnswer);
  }
  answer["warnings"] = warningTexts(warnings, fit);
  answer["measurement"] = measurementSummary(measured);

  if (!plots.empty()) {
    PlotCurves curves;
    curves.Zref_ohm = window.Z_ohm;
    curves.window =
        plot::TuningWindow{window.Z_ohm, window.Z_tolerance_fraction, window.phase_tolerance_deg};
    curves.showMatch = true;
    curves.subtitle = measured.name + ": " + (inside ? "inside" : "outside") + " the window";
    // The model curves span exactly the measured sweep, so they can be compared over their full
    // length.
    const double from = measured.points.front().f_Hz;
    const double to = measured.points.back().f_Hz;
    if (!fit.refusal) {
      // The lambda holds a reference to this local copy, so predictedSweep has to evaluate it
      // before the block ends.
      const rf::Network model = network;
      curves.sweeps.push_back(predictedSweep(
          "parts with the fitted coil", from, to, kModelCurvePoints,
          [&model](double f) { return rf::inputImpedance(model, f, rf::Port::kChip); }));
    }
    if (chosen) {
      const rf::Network built = *chosen;
      curves.sweeps.push_back(predictedSweep(
          "with the advised parts", from, to, kModelCurvePoints,
          [&built](double f) { return rf::inputImpedance(built, f, rf::Port::kChip); }));
    }
    // Drawn last, over the models, so it stays visible.
    curves.sweeps.push_back(measuredSweep("measured", measured.points));
    answer["svg"] = plotsAnswer(plots, curves);
  }
  return answer;
}

}  // namespace antenna::cli
