#pragma once
// {"request":"parts"}: standard values for a network's Rext, C1 and C2 (the
// nearest single value and the best parallel pair, each with its error,
// part_choice.h), then the network built from them at f0: Zin, |Z|, phase,
// return loss against Za, inside the tuning window or not, Fr and Q.
//   {"request":"parts","coil":{"L_nH":635.61,"R_ohm":0.31},"series":"E24"}
//   -> {"parts":{"Rext":{"target_ohm":1.2373,"series":"E24","single_ohm":1.2,
//                        "single_error_pct":-3.01,...,"pair_ohm":[1.3,27],
//                        "pair_value_ohm":1.2403,"pair_error_pct":0.24,...},
//                "C1":{"target_pF":38.623,...,"pair_pF":[33,5.6],...},"C2":{...}},
//       "built_from":"pairs","network":{...the built network, as a sweep takes it...},
//       "f_MHz":13.56,"Zin_ohm":[re,im],"Z_abs_ohm":...,"phase_deg":...,
//       "return_loss_dB":...,"inside_window":true,"Fr_MHz":...,"Q":...}
// The targets are the exact match's (the match keys: coil, topology, Q, Z_ohm,
// f_MHz, emc, balun_ratio, port) or a given network's parts ("network", with
// "Z_ohm", "f_MHz" and "port" beside it). A part of 0 (not fitted) stays out.
// Fr and Q are a sweep's, from f/2 to 2 f (null with the reason when that band
// does not hold them). A match that does not exist is answered as the match
// request answers it: {"infeasible": ..., "reason": ...}.
#include <nlohmann/json.hpp>

#include "cli/request_keys.h"

namespace antenna::cli {

nlohmann::ordered_json answerPartsRequest(RequestKeys& keys);

}  // namespace antenna::cli
