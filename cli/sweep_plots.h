#pragma once
// The plots a "sweep" request asks for with "plots", as standalone SVG texts:
//   "plots": ["smith", "impedance", "return_loss", "current"]
//   -> "svg": {"smith": "<?xml ...", ...}
// Drawn from the very points the answer lists, with the reference pages'
// tuning window around the reference impedance and the -3 dB bandwidth of
// the coil current marked when the band holds it.
#include <nlohmann/json.hpp>
#include <string>

#include "cli/request_keys.h"
#include "rf/sweep.h"

namespace antenna::cli {

// Reads "plots" (absent: none) and returns the "svg" object, or null when no
// plot is asked for.
nlohmann::ordered_json sweepPlots(RequestKeys& keys, const rf::SweepResult& result,
                                  double reference_ohm, const std::string& subtitle);

}  // namespace antenna::cli
