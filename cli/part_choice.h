#pragma once
// Standard parts for a network's Rext, C1 and C2 (rf/standard_value_choice.h),
// read and chosen the same way by the parts and spread requests.
//   "series": "E24"           every part's series (default E24)
//   "tolerance_pct": 2        every part's tolerance (default: the series' own)
//   "pairs": true             the best parallel pair beside each single value,
//                             and the network built from the pairs (default)
//   "Rext": {"series":"E96","tolerance_pct":1,"tolerance_ohm":0,"range_ohm":[0.1,1e6]}
//   "C1", "C2": {"series":"E24","tolerance_pct":5,"tolerance_pF":0.25,"range_pF":[1,10000]}
// A per-part key wins over the shared one. tolerance_pct and tolerance_pF (or
// tolerance_ohm) add up: the real part lies within value +- (pct % of it +
// the amount). Without either, the series' own grade: E24 and coarser 5 %
// (C0G capacitors +-0.5 pF below 10 pF), E48 and finer 1 % (+-0.1 pF).
// Values are searched from 1 pF to 10 nF and 0.1 Ohm to 1 MOhm by default.
// The engine's own range starts at 0.1 pF, but a pair then often trims with a
// part under 0.5 pF, which the coarse C0G grade's +-0.5 pF would take to zero
// in a spread; a user who wants such trims gives "range_pF".
//
// Typical road, exact match, E24, pairs: C1 38.623 pF -> single 39 pF
// (+0.98 %), pair 33 + 5.6 pF = 38.6 pF (-0.060 %).
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "cli/network_keys.h"
#include "cli/request_keys.h"
#include "rf/e_series.h"
#include "rf/exact_match.h"
#include "rf/part_tolerance.h"
#include "rf/standard_value_choice.h"

namespace antenna::cli {

struct PartRequest {
  rf::ESeries series = rf::ESeries::E24;
  std::optional<rf::Tolerance> tolerance;  // as given; else the series' grade per value
  rf::ValueRange range;
};

struct PartChoiceKeys {
  std::array<PartRequest, 3> parts;  // by PartName
  bool pairs = true;
};

// `choosing` is false when the parts come as fitted (a spread of a given
// network): then only series and tolerances are read, and "pairs" and the
// ranges are refused as meaningless.
PartChoiceKeys requestedPartChoice(RequestKeys& keys, bool choosing);

rf::Tolerance toleranceOf(const PartRequest& asked, PartName part, double value_SI);
// "+-5 %", "+-0.5 pF", "+-1 % +-0.1 pF".
std::string toleranceText(const rf::Tolerance& tolerance, PartName part);

// Where the targets come from: "network" (its parts are the targets, or for a
// spread the parts as fitted) or the match keys ("coil", "Q", ...: the exact
// match's parts). Both read "Z_ohm", "f_MHz" and "port".
struct PartTargets {
  FittedNetwork network;      // the targets, or the parts as given
  rf::MatchTarget reference;  // Za, f0 and the port (and Q after a match)
  bool from_match = false;
  std::optional<rf::MatchResult> failed_match;  // the match had no solution
};

PartTargets requestedTargets(RequestKeys& keys);

struct ChosenParts {
  std::array<std::optional<rf::StandardChoice>, 3> choices;  // none for a part of 0
  FittedNetwork built;  // from the pairs when asked for, else the singles
  const char* built_from = "singles";
};

ChosenParts chooseParts(const rf::Network& targets, const PartChoiceKeys& keys);

// {"Rext": {"target_ohm":...,"single_ohm":...,...}, "C1": {...}, "C2": {...}}
nlohmann::ordered_json choicesJson(const ChosenParts& chosen, const PartChoiceKeys& keys);

}  // namespace antenna::cli
