/*
 * Answers a spread request: reads the settings, settles which part values are fitted, runs the
 * corner search and the Monte Carlo trials on them and writes both into JSON. variedValues()
 * flattens the network into one list, and its order is the link between the parameters, the aims
 * and the values handed to the evaluator. One NetworkOutcome judges the nominal network, the
 * corners and the trials. metricKey() and missingWords() give the three result blocks the same
 * names, units and reasons for a missing metric.
 */
#include "cli/spread_request.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "cli/answer_values.h"
#include "cli/network_report.h"
#include "cli/part_choice.h"
#include "cli/request_error.h"
#include "cli/units.h"
#include "rf/input_checks.h"
#include "rf/monte_carlo_spread.h"
#include "rf/network_outcome.h"
#include "rf/network_spread.h"
#include "rf/plain_number.h"
#include "rf/worst_case_corners.h"

namespace antenna::cli {
namespace {

using json = nlohmann::ordered_json;

// The largest seed that every JSON reader keeps exactly (2^53 - 1).
constexpr long long kLargestSeed = 9007199254740991LL;

using Target = rf::SpreadTarget;

// One value that varies: parameter goes to the runs, target says where in the network the value
// belongs, description is its entry in the answer's parameters list.
struct Varied {
  rf::SpreadParameter parameter;
  Target target;
  json description;
};

struct CoilTolerances {
  double L = 0, R = 0, C = 0;  // fractions
};

CoilTolerances requestedCoilTolerances(RequestKeys& keys, const rf::CoilModel& coil) {
  CoilTolerances t;
  if (!keys.has("coil_tolerance_pct")) return t;
  RequestKeys tol(keys.object("coil_tolerance_pct"), keys.path("coil_tolerance_pct"));
  const auto read = [&](const char* key) {
    const double pct = tol.nonNegative(key, 0);
    // At 100 % the low edge of the tolerance would be 0 (1 - 100 / 100), leaving the coil without
    // that value.
    if (pct >= 100) tol.fail(key, "must be below 100 (got " + numberText(pct) + ")");
    return pct / 100;
  };
  t.L = read("L");
  t.R = read("R");
  t.C = read("C");
  // A fraction of 0 F is 0 F, so this tolerance would have no effect; it is refused rather than
  // ignored. An explicit 0 passes.
  if (t.C > 0 && coil.C_F == 0) tol.fail("C", "needs a self-capacitance: \"coil.C_pF\" is 0");
  tol.finish();
  return t;
}

// Lists the fitted parts' values in kAllParts order, then coil L, R and, if present, C. A pair
// gives two entries with the same target, each with a tolerance worked out from its own value.
std::vector<Varied> variedValues(const FittedNetwork& fitted, const PartChoiceKeys& choice,
                                 const CoilTolerances& coil) {
  std::vector<Varied> varied;
  for (PartName part : kAllParts) {
    const FittedPart& values = fitted.fitted[static_cast<std::size_t>(part)];
    if (values.total_SI == 0) continue;  // not fitted
    const PartRequest& asked = choice.parts[static_cast<std::size_t>(part)];
    for (double value : values.values_SI) {
      const rf::Tolerance tolerance = toleranceOf(asked, part, value);
      const std::string unitKey = part == PartName::Rext ? "value_ohm" : "value_pF";
      const std::string valueText =
          rf::plainNumber(value / partUnit(part), 6) + (part == PartName::Rext ? " Ohm" : " pF");
      // Equality is refused too: 0.5 pF with a half width of 0.5 pF would reach exactly 0. The
      // check is per value, so the small half of a pair can fail where the total would not.
      if (tolerance.halfWidth(value) >= value)
        throw RequestError("\"" + std::string(partKey(part)) + "\" tolerance " +
                           toleranceText(tolerance, part) + " would take its " + valueText +
                           " part to zero or below: give a smaller tolerance in \"" +
                           std::string(partKey(part)) + "\"");
      const Target target = part == PartName::Rext ? Target::Rext
                            : part == PartName::C1 ? Target::C1
                                                   : Target::C2;
      varied.push_back({{std::string(partKey(part)) + " " + valueText, value, tolerance},
                        target,
                        {{"name", std::string(partKey(part))},
                         {unitKey, tidy(value / partUnit(part))},
                         {"tolerance", toleranceText(tolerance, part)}}});
    }
  }
  const rf::CoilModel& c = fitted.network.coil;
  const auto pct = [](double fraction) { return "+-" + rf::plainNumber(fraction * 100) + " %"; };
  // Coil L and R are listed even at tolerance 0, so the answer shows their nominal values; C is
  // added when the coil has one, in line with the check in requestedCoilTolerances().
  varied.push_back(
      {{"coil.L", c.L_H, rf::Tolerance::fraction(coil.L)},
       Target::CoilL,
       {{"name", "coil.L"}, {"value_nH", tidy(c.L_H / unit::knH)}, {"tolerance", pct(coil.L)}}});
  varied.push_back({{"coil.R", c.R_ohm, rf::Tolerance::fraction(coil.R)},
                    Target::CoilR,
                    {{"name", "coil.R"}, {"value_ohm", c.R_ohm}, {"tolerance", pct(coil.R)}}});
  if (c.C_F > 0)
    varied.push_back(
        {{"coil.C", c.C_F, rf::Tolerance::fraction(coil.C)},
         Target::CoilC,
         {{"name", "coil.C"}, {"value_pF", tidy(c.C_F / unit::kpF)}, {"tolerance", pct(coil.C)}}});
  return varied;
}

rf::MonteCarloOptions requestedRun(RequestKeys& keys) {
  rf::MonteCarloOptions options;
  options.trials = keys.count("trials", options.trials, 1, rf::kMaxSpreadTrials);
  // count() has already refused negative seeds, so the cast to unsigned keeps the value.
  options.seed = static_cast<std::uint64_t>(keys.count("seed", 1, 0, kLargestSeed));
  const std::string distribution = keys.choice("distribution", "uniform", {"uniform", "normal"});
  options.distribution =
      distribution == "normal" ? rf::SpreadDistribution::Normal : rf::SpreadDistribution::Uniform;
  // Tested with has(), so even false is refused for a uniform run, where the cut means nothing.
  if (keys.has("cut_at_3_sigma") && options.distribution != rf::SpreadDistribution::Normal)
    keys.fail("cut_at_3_sigma", "applies to \"distribution\": \"normal\" only");
  options.cut_normal_at_3_sigma = keys.flag("cut_at_3_sigma", true);
  return options;
}

// The metric's key in the answer and its unit.
struct MetricKey {
  const char* key;
  double unit;
};
// unit is the divisor from the engine's SI value to the reported one: 13.59e6 Hz over 1 MHz gives
// 13.59 under Fr_MHz.
MetricKey metricKey(rf::SpreadMetric metric) {
  switch (metric) {
    case rf::SpreadMetric::Fr:
      return {"Fr_MHz", unit::kMHz};
    case rf::SpreadMetric::Q:
      return {"Q", 1};
    case rf::SpreadMetric::ZinAbs:
      return {"Zin_abs_ohm", 1};
    case rf::SpreadMetric::ZinPhase:
      return {"Zin_phase_deg", 1};
    case rf::SpreadMetric::ReturnLoss:
      return {"return_loss_dB", 1};
  }
  // Reached when metric holds none of the listed values. Leaving default out of the switch lets
  // compilers warn when a new metric has no case.
  return {"?", 1};
}

// Why a metric is missing, in the nominal network or in some trials.
struct MissingWords {
  std::string nominal;  // the nominal network has none
  std::string trial;    // a trial lost it
};

// The nominal's words for Fr and Q are worked out from outcome, while the trial's are fixed text
// that has to fit whichever trial lost the metric.
MissingWords missingWords(rf::SpreadMetric metric, const rf::NetworkOutcome& outcome, double f_Hz) {
  switch (metric) {
    case rf::SpreadMetric::Fr:
      return {missingResonance(outcome, f_Hz),
              "no phase zero crossing was found near the nominal's resonance"};
    case rf::SpreadMetric::Q:
      return {missingQ(outcome, f_Hz),
              "the coil current's peak or a -3 dB edge was not found near the nominal's"};
    case rf::SpreadMetric::ReturnLoss:
      // A reflection of exactly 0 has an infinite return loss in dB, which JSON cannot hold as a
      // number.
      return {"Zin equals Za exactly: nothing is reflected",
              "Zin equals Za exactly: nothing is reflected"};
    default:
      return {"too large or too small to compute", "too large or too small to compute"};
  }
}

json nominalJson(rf::SpreadOutcome nominal, const rf::NetworkOutcome& outcome, double f_Hz) {
  // Fr and Q as the nominal's sweep gives them, the numbers the parts request
  // reports for the same network (tracking them again agrees to 1e-11).
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // nominal is a copy, so overwriting its Fr and Q leaves the caller's value alone. An absent
  // figure becomes NaN and goes to values.number() together with its reason.
  nominal.Fr_Hz = outcome.nominalMarks().resonance_Hz.value_or(kNaN);
  nominal.Q = outcome.nominalSweep().Q.value_or(kNaN);
  json out;
  AnswerValues values(out);
  for (rf::SpreadMetric metric : rf::kAllSpreadMetrics) {
    const MetricKey k = metricKey(metric);
    values.number(k.key, rf::spreadMetric(nominal, metric),
                  missingWords(metric, outcome, f_Hz).nominal, k.unit);
  }
  out["in_window"] = nominal.in_window;
  values.finish();
  return out;
}

json cornersJson(const rf::WorstCase& corners, const rf::NetworkOutcome& outcome, double f_Hz) {
  json out;
  out["exhaustive"] = corners.exhaustive;
  out["corners"] = corners.corners;
  out["evaluations"] = corners.evaluations;
  out["in_window"] = corners.corners_in_window;
  AnswerValues values(out);
  for (rf::SpreadMetric metric : rf::kAllSpreadMetrics) {
    const MetricKey k = metricKey(metric);
    const rf::MetricRange& r = corners.range[static_cast<std::size_t>(metric)];
    // One end that is not finite is enough to give null and a reason for the metric; half a range
    // is not reported.
    if (std::isfinite(r.min) && std::isfinite(r.max)) {
      out[k.key] = {{"min", r.min / k.unit}, {"max", r.max / k.unit}};
    } else {
      out[k.key] = nullptr;
      values.unavailable(k.key, missingWords(metric, outcome, f_Hz).nominal);
    }
  }
  values.finish();
  return out;
}

json monteCarloJson(const rf::MonteCarloSpread& run, const rf::MonteCarloOptions& options,
                    const rf::NetworkOutcome& outcome, double f_Hz) {
  json out;
  out["trials"] = run.trials;
  out["seed"] = options.seed;
  out["distribution"] =
      options.distribution == rf::SpreadDistribution::Uniform ? "uniform" : "normal";
  if (options.distribution == rf::SpreadDistribution::Normal)
    out["cut_at_3_sigma"] = options.cut_normal_at_3_sigma;
  out["yield"] = run.yield;
  out["in_window"] = run.in_window;
  AnswerValues values(out);
  for (rf::SpreadMetric metric : rf::kAllSpreadMetrics) {
    const MetricKey k = metricKey(metric);
    const rf::MetricPercentiles& m = run.metrics[static_cast<std::size_t>(metric)];
    const MissingWords words = missingWords(metric, outcome, f_Hz);
    // Percentiles of no trials mean nothing, so the metric becomes null. The nominal's reason is
    // used here; the trial wording serves a partial loss.
    if (m.finite_trials == 0) {
      out[k.key] = nullptr;
      values.unavailable(k.key, words.nominal);
      continue;
    }
    out[k.key] = {{"p1", m.p1 / k.unit},   {"p50", m.p50 / k.unit}, {"p99", m.p99 / k.unit},
                  {"min", m.min / k.unit}, {"max", m.max / k.unit}, {"trials", m.finite_trials}};
    // A partial loss keeps the figures and adds a note: 9990 finite of 10000 trials gives "10 of
    // 10000 trials are left out: " and the cause.
    if (m.finite_trials < run.trials)
      values.unavailable(k.key, std::to_string(run.trials - m.finite_trials) + " of " +
                                    std::to_string(run.trials) +
                                    " trials are left out: " + words.trial);
  }
  values.finish();
  return out;
}

}  // namespace

nlohmann::ordered_json answerSpreadRequest(RequestKeys& keys) {
  // Targets come first: the part choice, the coil tolerances and the window all need something
  // from them.
  const PartTargets targets = requestedTargets(keys);
  const PartChoiceKeys choice = requestedPartChoice(keys, targets.from_match);
  const CoilTolerances coil = requestedCoilTolerances(keys, targets.network.network.coil);
  const rf::MonteCarloOptions run = requestedRun(keys);
  const rf::TuningWindow window =
      requestedWindow(keys, targets.reference.Z_ohm, targets.reference.f0_Hz);

  json answer;
  // Checked after the settings above are read, so a wrong value in them is reported even when no
  // match exists. The answer then holds the reason and nothing on corners or trials.
  if (targets.failed_match) {
    answer["infeasible"] = targets.failed_match->reason;
    answer["reason"] = rf::failureName(targets.failed_match->failure);
    return answer;
  }
  FittedNetwork fitted = targets.network;
  const char* built_from = "network";
  // From a match, the network holds computed values, and chooseParts() replaces them by the ones
  // to build. Otherwise the fitted network is used as given.
  if (targets.from_match) {
    const ChosenParts chosen = chooseParts(targets.network.network, choice);
    fitted = chosen.built;
    built_from = chosen.built_from;
  }
  const std::vector<Varied> varied = variedValues(fitted, choice, coil);
  std::vector<rf::SpreadParameter> parameters;
  for (const Varied& v : varied) parameters.push_back(v.parameter);

  const rf::Network nominal = fitted.network;
  const rf::NetworkOutcome outcome(nominal, targets.reference.port, window, window.Z_ohm);
  // Each trial's values into the network: a part's values add up (capacitors)
  // or go in parallel (resistors) as fitted.
  std::vector<rf::SpreadTarget> aims;
  // Same order as parameters: values[i] in the evaluator belongs to aims[i].
  for (const Varied& v : varied) aims.push_back(v.target);
  // Captures by reference, so nominal, outcome and aims must outlive both runs below.
  const rf::SpreadEvaluator evaluate = [&](std::span<const double> values) {
    return outcome(rf::networkWithSpreadValues(nominal, aims, values));
  };
  const rf::WorstCase corners = rf::worstCaseCorners(parameters, evaluate);
  const rf::MonteCarloSpread spread = rf::monteCarloSpread(parameters, evaluate, run);

  const double f = window.f_Hz;
  answer["built_from"] = built_from;
  if (nominal.topology == rf::Topology::kDifferential) answer["per_line"] = true;
  answer["network"] = networkJson(fitted);
  json list = json::array();
  for (const Varied& v : varied) list.push_back(v.description);
  answer["parameters"] = std::move(list);
  answer["port"] = portName(targets.reference.port);
  answer["nominal"] = nominalJson(outcome(nominal), outcome, f);
  answer["corners"] = cornersJson(corners, outcome, f);
  answer["monte_carlo"] = monteCarloJson(spread, run, outcome, f);
  answer["window"] = windowJson(window);
  return answer;
}

}  // namespace antenna::cli
