#pragma once
// {"request":"match"}: Rext, C1 and C2 that give exactly Za + 0j at f0 and the
// target Q (rf/exact_match.h), and beside them the calculator's approximate
// values with the impedance they give.
//   {"request":"match","topology":"single-ended","coil":{"L_nH":635.61,"R_ohm":0.31,"C_pF":0},
//    "Q":35,"Z_ohm":50,"f_MHz":13.56}
//   -> {"Rext_ohm":1.2373,"C1_pF":38.623,"C2_pF":178.954,"Zin_ohm":[50,0],
//       "calculator":{"Rext_ohm":1.2365,"C1_pF":38.156,"C2_pF":178.80,"Zin_ohm":[49.7,-4.9]}}
// Keys: the circuit (network_keys.h: topology, coil, emc, balun_ratio, port),
// "Q" (default 35), "Z_ohm" (default 50; 700 differential), "f_MHz" (13.56).
// A differential network's values are one line's (C1a = C1b ...): the answer
// says "per_line": true. When no match exists:
//   {"infeasible":"the coil's own Q at 13.56 MHz is 20.5, already below ...",
//    "reason":"coil-below-target-Q","calculator":{...}}
// The calculator computes the single-ended network only (no filter, no Cant,
// pi = 3.14); its values are evaluated on the network as asked (behind the
// filter when there is one), and its impedance is null when a value is at or
// below zero.
#include <nlohmann/json.hpp>

#include "cli/request_keys.h"

namespace antenna::cli {

nlohmann::ordered_json answerMatchRequest(RequestKeys& keys);

}  // namespace antenna::cli
