#pragma once
// The keys of a match: the circuit (network_keys.h) with "Q", "Z_ohm",
// "f_MHz" and "port", read the same by the match, parts and spread requests.
//   {"topology":"differential","coil":{"L_nH":1500,"R_ohm":1},"Z_ohm":700}
//   -> circuit differential, target 700 Ohm, Q 35, 13.56 MHz, seen from the chip
#include "cli/request_keys.h"
#include "rf/exact_match.h"
#include "rf/network.h"

namespace antenna::cli {

struct MatchInputs {
  rf::Network circuit;  // parts 0
  rf::MatchTarget target;
};

MatchInputs requestedMatchInputs(RequestKeys& keys);

// "Z_ohm" (default by topology) and "f_MHz" (default 13.56) alone, for a
// request that gives its network with parts.
rf::MatchTarget requestedReference(RequestKeys& keys, rf::Topology topology);

}  // namespace antenna::cli
