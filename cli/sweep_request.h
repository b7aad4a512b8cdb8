#pragma once
// {"request":"sweep"}: a network's response over a band (rf/sweep.h), per
// point and over the band.
//   {"request":"sweep","network":{"topology":"single-ended","coil":{"L_nH":635.61,"R_ohm":0.31},
//    "Rext_ohm":1.24,"C1_pF":38.16,"C2_pF":178.8},"from_MHz":10,"to_MHz":17,"points":701}
//   -> {"f_MHz":[10,10.01,...],"Zin_ohm":[[re,im],...],"Z_abs_ohm":[...],"phase_deg":[...],
//       "return_loss_dB":[...],"vswr":[...],"current_A_per_V":[...],
//       "resonance_MHz":13.580,"current_peak_MHz":13.553,"current_peak_A_per_V":0.1135,
//       "bandwidth_kHz":388.1,"bandwidth_low_MHz":...,"bandwidth_high_MHz":...,"Q":34.92,...}
// Keys: "network" (network_keys.h), "from_MHz" 10, "to_MHz" 17, "points" 701
// (2 to 100001), "port" "chip", "reference_ohm" (Za for Gamma, return loss
// and VSWR; 50, or 700 differential), "source_ohm" 0 (the driver's internal
// resistance: 0 gives the antenna's own Q, Za about half of it), "f_MHz" 13.56
// (the resonance is the phase zero crossing nearest it).
// The current is the coil's, per volt of source. A band value the sweep does
// not find is null with its reason in "unavailable", and so is a point's
// return loss where Zin is exactly Za or its VSWR where |Gamma| is 1.
#include <nlohmann/json.hpp>

#include "cli/request_keys.h"

namespace antenna::cli {

nlohmann::ordered_json answerSweepRequest(RequestKeys& keys);

}  // namespace antenna::cli
