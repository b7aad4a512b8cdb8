/*
 * Turns a request into target parts, picks standard values for them and writes the choices out.
 * requestedTargets gives the network to aim at, requestedPartChoice the series, tolerances and
 * ranges, chooseParts joins the two, and choicesJson reports the result with the same keys. The
 * per-part arrays are indexed by PartName, so their order must stay that of kAllParts. Values are
 * held in SI units and converted with partUnit where keys are read or written.
 */
#include "cli/part_choice.h"

#include <cmath>

#include "cli/answer_values.h"
#include "cli/match_target_keys.h"
#include "cli/request_error.h"
#include "cli/si_keys.h"
#include "cli/units.h"
#include "rf/input_checks.h"
#include "rf/plain_number.h"

namespace antenna::cli {
namespace {

std::size_t at(PartName part) {
  return static_cast<std::size_t>(part);
}

// "_ohm" or "_pF": the suffix of a part's keys.
std::string unitSuffix(PartName part) {
  return part == PartName::Rext ? "_ohm" : "_pF";
}

rf::ESeries requestedSeries(RequestKeys& keys, rf::ESeries fallback) {
  if (!keys.has("series")) return fallback;
  const std::string name = keys.text("series");
  if (auto bad = rf::checkSeriesName(keys.path("series"), name)) throw RequestError(*bad);
  // The dereference relies on checkSeriesName having refused any name that eSeriesFromName does
  // not know.
  return *rf::eSeriesFromName(name);
}

// A part within +-100 % or more could be nothing at all.
double tolerancePct(RequestKeys& keys) {
  const double pct = keys.nonNegative("tolerance_pct", 0);
  if (pct >= 100) keys.fail("tolerance_pct", "must be below 100 (got " + numberText(pct) + ")");
  return pct;
}

std::optional<rf::Tolerance> requestedTolerance(RequestKeys& keys, PartName part,
                                                std::optional<rf::Tolerance> fallback) {
  const std::string amountKey = "tolerance" + unitSuffix(part);
  // Either key replaces the fallback as a whole; the two are not merged. With a shared 2 % and a
  // part's own "tolerance_pF" of 0.25, the part gets +-0.25 pF alone, because its missing
  // percentage reads as 0.
  if (!keys.has("tolerance_pct") && !keys.has(amountKey)) return fallback;
  rf::Tolerance tolerance;
  tolerance.relative = tolerancePct(keys) / 100;
  tolerance.absolute_SI = nonNegativeSI(keys, amountKey, partUnit(part), 0);
  return tolerance;
}

rf::ValueRange defaultRange(PartName part) {
  return part == PartName::Rext ? rf::defaultValueRange(rf::PartKind::Resistor)
                                : rf::ValueRange{1e-12, 10e-9};
}

// Worst-case deviation in percent of the nominal value, which must not be 0. A parallel value
// rises with either part, so both parts at their low ends give the lowest total and both at their
// high ends the highest. For 33 pF +-1.65 with 5.6 pF +-0.5 the total runs from 36.45 to 40.75 pF
// around 38.6, which is 5.57 %. Resistors in parallel can deviate unequally down and up, so the
// larger side counts.
double bandPct(PartName part, const PartRequest& asked, double a, std::optional<double> b) {
  const rf::Tolerance ta = toleranceOf(asked, part, a);
  if (!b) return ta.halfWidth(a) / a * 100;
  const rf::Tolerance tb = toleranceOf(asked, part, *b);
  const rf::PartKind kind = partKind(part);
  const double value = rf::parallelValue(kind, a, *b);
  const double low = rf::parallelValue(kind, a - ta.halfWidth(a), *b - tb.halfWidth(*b));
  const double high = rf::parallelValue(kind, a + ta.halfWidth(a), *b + tb.halfWidth(*b));
  return std::max(value - low, high - value) / value * 100;
}

}  // namespace

// Reads the shared keys first, because they are the fallbacks for each part's own object. A part
// without an object keeps the shared series and tolerance and its kind's default range.
PartChoiceKeys requestedPartChoice(RequestKeys& keys, bool choosing) {
  PartChoiceKeys choice;
  const rf::ESeries series = requestedSeries(keys, rf::ESeries::E24);
  std::optional<rf::Tolerance> shared;
  if (keys.has("tolerance_pct")) shared = rf::Tolerance::fraction(tolerancePct(keys) / 100);
  if (choosing) {
    choice.pairs = keys.flag("pairs", true);
  } else if (keys.has("pairs")) {
    keys.fail("pairs",
              "applies when the parts are chosen (the match keys with \"coil\"), not to "
              "a \"network\" whose parts are fitted already");
  }
  for (PartName part : kAllParts) {
    PartRequest& asked = choice.parts[at(part)];
    asked.series = series;
    asked.tolerance = shared;
    asked.range = defaultRange(part);
    const std::string name(partKey(part));
    if (!keys.has(name)) continue;
    RequestKeys partKeys(keys.object(name), keys.path(name));
    asked.series = requestedSeries(partKeys, series);
    // A part that names only its own series still takes the shared tolerance; the series' grade
    // applies only when neither place gives one.
    asked.tolerance = requestedTolerance(partKeys, part, shared);
    const std::string rangeKey = "range" + unitSuffix(part);
    if (partKeys.has(rangeKey)) {
      if (!choosing)
        partKeys.fail(rangeKey,
                      "applies when the parts are chosen, not to a \"network\" whose "
                      "parts are fitted already");
      const auto range = partKeys.numbers(rangeKey, 2, true);
      asked.range = {checkedSI(partKeys, rangeKey, range[0], partUnit(part), false),
                    checkedSI(partKeys, rangeKey, range[1], partUnit(part), false)};
      // The range is checked against this part's own series, so the series must be read before it.
      if (auto bad = rf::checkValueRange(partKeys.path(rangeKey), asked.series, asked.range.min_SI,
                                         asked.range.max_SI))
        throw RequestError(*bad);
    }
    partKeys.finish();
  }
  return choice;
}

// The default grade depends on the value, so it is looked up for each value rather than stored
// once. In E24 a 33 pF capacitor gets +-5 % but a 5.6 pF one +-0.5 pF, and the two members of a
// pair can differ in the same way.
rf::Tolerance toleranceOf(const PartRequest& asked, PartName part, double value_SI) {
  if (asked.tolerance) return *asked.tolerance;
  return rf::defaultTolerance(partKind(part), value_SI, asked.series);
}

std::string toleranceText(const rf::Tolerance& tolerance, PartName part) {
  std::string text;
  // The percentage is also written when both amounts are 0, so the text is never empty: an exact
  // part reads "+-0 %".
  if (tolerance.relative > 0 || tolerance.absolute_SI == 0)
    text = "+-" + rf::plainNumber(tolerance.relative * 100) + " %";
  if (tolerance.absolute_SI > 0)
    text += (text.empty() ? "+-" : " +-") +
            rf::plainNumber(tolerance.absolute_SI / partUnit(part)) +
            (part == PartName::Rext ? " Ohm" : " pF");
  return text;
}

// Needs exactly one of "network" and "coil". A given network brings its parts along, while a coil
// has them computed by the exact match.
PartTargets requestedTargets(RequestKeys& keys) {
  const bool network = keys.has("network"), coil = keys.has("coil");
  if (network && coil)
    keys.fail("network",
              "and \"coil\" exclude each other: give the parts (\"network\") or a "
              "match to compute them (\"coil\" with the match keys)");
  if (!network && !coil)
    keys.fail("network",
              "is missing: give the parts (\"network\") or a match to compute them "
              "(\"coil\" with the match keys)");
  PartTargets targets;
  if (network) {
    RequestKeys networkKeys(keys.object("network"), keys.path("network"));
    targets.network = requestedNetwork(networkKeys);
    networkKeys.finish();
    if (keys.has("Q"))
      keys.fail("Q", "applies to a match (with \"coil\"), not to a \"network\" with its parts");
    // The reference is read after the network because it takes the network's topology.
    targets.reference = requestedReference(keys, targets.network.network.topology);
    return targets;
  }
  const MatchInputs inputs = requestedMatchInputs(keys);
  targets.from_match = true;
  targets.reference = inputs.target;
  targets.network.network = inputs.circuit;
  rf::MatchResult match = rf::exactMatch(inputs.circuit, inputs.target);
  if (!match.parts) {
    // The parts are not filled in on this path, so a caller has to look at failed_match before
    // using the network.
    targets.failed_match = std::move(match);
    return targets;
  }
  targets.network.network.parts = *match.parts;
  // Each matched part is entered as one fitted value equal to its total, so the fitted list and
  // the network's parts agree.
  for (PartName part : kAllParts)
    targets.network.fitted[at(part)] = {{partOf(*match.parts, part)}, partOf(*match.parts, part)};
  return targets;
}

// Replaces each target by standard values and builds the network from them. The copy keeps the
// coil and front end of the targets, and its parts are overwritten at the end.
ChosenParts chooseParts(const rf::Network& targets, const PartChoiceKeys& keys) {
  ChosenParts chosen;
  chosen.built.network = targets;
  for (PartName part : kAllParts) {
    const double target = partOf(targets.parts, part);
    FittedPart& fitted = chosen.built.fitted[at(part)];
    // A part that is not fitted stays at 0 and its choice stays empty, which choicesJson reports
    // as "fitted": false.
    if (target == 0) {
      fitted = {{0}, 0};
      continue;
    }
    const PartRequest& asked = keys.parts[at(part)];
    const rf::SeriesValues values(asked.series, asked.range);
    chosen.choices[at(part)] = rf::chooseStandardValue(partKind(part), target, values, keys.pairs);
    const rf::StandardChoice& c = *chosen.choices[at(part)];
    // The pair is used when the choice holds one, otherwise the single value.
    if (c.pair)
      fitted = {{c.pair->first_SI, c.pair->second_SI}, c.pair->value_SI};
    else
      fitted = {{c.single_SI}, c.single_SI};
  }
  chosen.built_from = keys.pairs ? "pairs" : "singles";
  // Until here the built network still holds the exact targets. Copying the totals makes later
  // calculations see the real parts, for example 38.6 pF from 33 + 5.6 in place of 38.623 pF.
  for (PartName part : kAllParts)
    partOf(chosen.built.network.parts, part) = chosen.built.fitted[at(part)].total_SI;
  return chosen;
}

nlohmann::ordered_json choicesJson(const ChosenParts& chosen, const PartChoiceKeys& keys) {
  nlohmann::ordered_json out;
  for (PartName part : kAllParts) {
    const std::string suffix = unitSuffix(part);
    const double unit = partUnit(part);
    const PartRequest& asked = keys.parts[at(part)];
    nlohmann::ordered_json row;
    const auto& choice = chosen.choices[at(part)];
    if (!choice) {
      row["target" + suffix] = 0;
      row["fitted"] = false;
      out[std::string(partKey(part))] = std::move(row);
      continue;
    }
    row["target" + suffix] = choice->target_SI / unit;
    row["series"] = rf::eSeriesName(asked.series);
    row["single" + suffix] = tidy(choice->single_SI / unit);
    row["single_error_pct"] = choice->single_error_rel * 100;
    row["single_tolerance"] = toleranceText(toleranceOf(asked, part, choice->single_SI), part);
    row["single_band_pct"] = bandPct(part, asked, choice->single_SI, std::nullopt);
    if (choice->pair) {
      const rf::PairChoice& p = *choice->pair;
      row["pair" + suffix] = {tidy(p.first_SI / unit), tidy(p.second_SI / unit)};
      row["pair_value" + suffix] = tidy(p.value_SI / unit);
      row["pair_error_pct"] = p.error_rel * 100;
      // One text per member, since each has its own tolerance; the band below combines them into
      // one figure for the pair.
      row["pair_tolerance"] = {toleranceText(toleranceOf(asked, part, p.first_SI), part),
                               toleranceText(toleranceOf(asked, part, p.second_SI), part)};
      row["pair_band_pct"] = bandPct(part, asked, p.first_SI, p.second_SI);
    }
    out[std::string(partKey(part))] = std::move(row);
  }
  return out;
}

}  // namespace antenna::cli
