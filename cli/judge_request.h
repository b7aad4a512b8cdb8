#pragma once
// {"request":"judge"}: a matched antenna measured through its parts, judged
// against the tuning window, and the procedure's next step in numbers.
//   {"request":"judge","path":"tuned.s1p",
//    "network":{"topology":"single-ended","Rext_ohm":1.2,"C1_pF":39,"C2_pF":180},
//    "window":{"Z_ohm":50,"magnitude_pct":10,"phase_deg":10,"f_MHz":13.56},
//    "parts":{"series":"E24","pairs":true},"plots":["smith","impedance"]}
//   -> {"verdict":"outside","Zin_ohm":[re,im],"Z_magnitude_ohm":..,"phase_deg":..,
//       "magnitude_inside":..,"phase_inside":..,"window":{...},
//       "coil":{...},"uncertainty":{...},...        the coil behind the parts
//       "advice":{"steps":[...],"C2_change":"more","C1_change":"less",
//                 "phase_step":{"C2_pF":..,"Zin_ohm":[..]},
//                 "exact":{"C1_pF":..,"C2_pF":..,"Zin_ohm":[..]},
//                 "model_Zin_ohm":[..]},
//       "parts":{"series":"E24","single":{...},"pair":{...}},"warnings":[...],...}
// The measurement is what the analyser sees where the reader's chip would
// drive: through the EMC filter and the balun when "network" has them, across
// both lines of a differential network. Zin at the window's frequency is
// interpolated between the two nearest points. The coil is found by taking
// the known parts off every point (the load that makes the parts' chain matrix
// show the measured impedance) and fitting the coil model to what remains;
// with it the tuning advice (rf/tuning_advice.h) gives C2 for phase 0, then C1
// and C2 for |Z| = Za, and the standard values nearest that land in the window.
#include <nlohmann/json.hpp>

#include "cli/request_keys.h"

namespace antenna::cli {

nlohmann::ordered_json answerJudgeRequest(RequestKeys& keys);

}  // namespace antenna::cli
