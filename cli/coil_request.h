#pragma once
// {"request":"coil"}: every inductance estimate of a planar coil with its
// model's band and warnings, and the trace's resistance.
//   {"request":"coil","shape":"rectangular","outer_mm":[60.5,54.5],"turns":2,
//    "width_mm":1,"spacing_mm":1,"thickness_mm":0.035}
//   -> {"estimates":[{"model":"calculator","L_nH":635.6...,"warnings":[...]},...],
//       "R_dc_ohm":...,"R_ohm":...,"R_calculator_ohm":...,...}
// A "calibration" object (a measured coil of the same family: its geometry
// keys and "L_nH", optional "R_ohm", and the "model" to calibrate) adds that
// model's calibrated estimate.
#include <nlohmann/json.hpp>

#include "cli/request_keys.h"
#include "rf/coil_layout.h"

namespace antenna::cli {

nlohmann::ordered_json answerCoilRequest(RequestKeys& keys);

// The geometry keys shape, outer_mm, turns, width_mm, spacing_mm, thickness_mm.
rf::CoilLayout requestedCoilLayout(RequestKeys& keys);

}  // namespace antenna::cli
