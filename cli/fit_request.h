#pragma once
// {"request":"fit"}: the coil fitted to a measured impedance, each number with
// its standard uncertainty, and, on request, the coil re-matched, built from
// standard parts and plotted over the measurement.
//   {"request":"fit","path":"coil.s1p","band_MHz":[1,30],"skin":false,"delay_ps":0,
//    "match":{"topology":"single-ended","Q":35,"Z_ohm":50},
//    "parts":{"series":"E24"},"plots":["smith","impedance"]}
//   -> {"coil":{"L_nH":..,"R_ohm":..,"C_pF":..},"uncertainty":{...},
//       "self_resonance_MHz":..,"R_at_MHz":13.56,"residual_pct":..,"band_MHz":[..],
//       "points":{"used":..,"dropped":..,"outside_band":..},"warnings":[...],
//       "measurement":{...},"match":{"Rext_ohm":..,"C1_pF":..,"C2_pF":..,"Zin_ohm":[50,0]},
//       "parts":{...},"svg":{"smith":"<?xml ..."}}
// The measurement keys are measurement_keys.h's, the match keys match_keys.h's,
// the parts keys standard_part_choice.h's. Data that do not look like a coil
// give {"not_a_coil": "...why...", "reason": ..., counts, "warnings": [...]}
// and no numbers (the plots then show the measurement alone).
#include <nlohmann/json.hpp>

#include "cli/request_keys.h"

namespace antenna::cli {

nlohmann::ordered_json answerFitRequest(RequestKeys& keys);

}  // namespace antenna::cli
