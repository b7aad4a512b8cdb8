#pragma once
// {"request":"advice"}: the reference pages' tuning procedure for a network
// (rf/tuning_advice.h), with the values computed: is Zin inside the window,
// and if not, step 1 the C2 that brings the phase to 0 (C1 kept), step 2 the
// C1 and C2 that give exactly Za + 0j (Rext kept), each with the Zin it gives.
//   {"request":"advice","network":{"coil":{"L_nH":635.61,"R_ohm":0.31},
//    "Rext_ohm":1.2373,"C1_pF":34.761,"C2_pF":161.06}}
//   -> {"verdict":"outside","inside":false,"Zin_ohm":[23.3,-128.8],...,
//       "resonance_MHz":14.29,
//       "phase_step":{"C2_pF":182.94,"change":"more","Zin_ohm":[62.14,0]},
//       "tuned":{"C1_pF":38.623,"C2_pF":178.95,"C1_change":"more","C2_change":"more",
//                "Zin_ohm":[50,0],"inside":true},
//       "steps":["Outside the window at 13.56 MHz: ...","1. Phase with C2: ...","2. |Z| with C1:
//       ..."]}
// Keys: "network" (network_keys.h; a pair counts as its total, and the new
// values are totals: choose parts for them with a parts request), "window"
// ({"Z_ohm","Z_tolerance_pct","phase_deg","f_MHz"}: Za of the topology,
// 10 %, 10 degrees, 13.56 MHz), "port" ("chip"). A differential network's
// values are per line. When no C2 alone brings the phase to 0, "phase_step" is
// null; when no C1 and C2 reach Za with this Rext, "tuned" is null and
// "infeasible" and "reason" say why, as a match does.
#include <nlohmann/json.hpp>

#include "cli/request_keys.h"

namespace antenna::cli {

nlohmann::ordered_json answerAdviceRequest(RequestKeys& keys);

}  // namespace antenna::cli
