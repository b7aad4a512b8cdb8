#pragma once
// The keys that describe a matching network and what it is matched for, as
// the "fit" request's "match" object and the "judge" request's "network"
// object carry them:
//   "topology": "single-ended" | "differential" | "balun"   (default single-ended)
//   "emc": {"L0_nH": 1000, "C0_pF": 68}   the reader's EMC filter, per line;
//          true for the reference pages' filter of the topology
//   "balun_ratio": 1                      a balun's turns ratio (balun only)
//   "Q": 35, "Z_ohm": 50 (700 differential), "f_MHz": 13.56,
//   "port": "chip" | "antenna"            where Za is to be seen (default chip)
//   "Rext_ohm", "C1_pF", "C2_pF"          one line's parts, as fitted
#include "cli/network_keys.h"
#include "cli/request_keys.h"
#include "rf/exact_match.h"
#include "rf/network.h"

namespace antenna::cli {

// Q, Z_ohm, f_MHz and port; Za's default is the topology's.
rf::MatchTarget requestedMatchTarget(RequestKeys& keys, rf::Topology topology);
// Z_ohm's default for a topology: 700 Ohm across a differential pair, else 50.
double defaultTargetImpedance_ohm(rf::Topology topology);
// Rext_ohm (>= 0), C1_pF (> 0), C2_pF (>= 0, 0: not fitted).
rf::MatchingParts requestedMatchingParts(RequestKeys& keys);

// {"Rext_ohm":..,"C1_pF":..,"C2_pF":..}
nlohmann::ordered_json partKeys(const rf::MatchingParts& parts);
// [re, im]
nlohmann::ordered_json complexKey(std::complex<double> value);

}  // namespace antenna::cli
