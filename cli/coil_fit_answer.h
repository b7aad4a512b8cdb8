#pragma once
// A fitted coil as an answer's keys, shared by the "fit" and "judge" requests:
//   {"coil":{"L_nH":635.61,"R_ohm":0.31,"C_pF":3},
//    "uncertainty":{"L_nH":0.12,"R_ohm":0.002,"C_pF":0.004,"self_resonance_MHz":0.1},
//    "self_resonance_MHz":115.2,"R_at_MHz":13.56,"residual_pct":0.14,
//    "band_MHz":[1,30],"points":{"used":201,"dropped":0,"outside_band":0}}
// "coil" has the keys a "match" request takes, so a measured coil goes into the
// engine's other requests as it is. An uncertainty the data do not fix is
// null. A fit that refuses gives no numbers:
//   {"not_a_coil":"the low end of the sweep is not inductive ...",
//    "reason":"not-inductive","points":{...},"band_MHz":[...],"residual_pct":...}
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rf/coil_fit.h"
#include "rf/coil_model.h"

namespace antenna::cli {

nlohmann::ordered_json coilKeys(const rf::CoilModel& coil);

// Adds the fit's keys, or the refusal's, to `answer`.
void putCoilFit(nlohmann::ordered_json& answer, const rf::CoilFit& fit);

// The warnings of the reader (first) and of the fit, as texts.
nlohmann::ordered_json warningTexts(const std::vector<std::string>& readerWarnings,
                                    const rf::CoilFit& fit);

// "model-does-not-fit", "not-inductive", ...
std::string refusalName(rf::CoilFitRefusalReason reason);

}  // namespace antenna::cli
