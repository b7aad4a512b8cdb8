#pragma once
// {"request":"spread"}: what the parts' tolerances, and the coil's, do to the
// network at f0: the worst-case corners (rf/worst_case_corners.h) and a seeded
// Monte Carlo run (rf/monte_carlo_spread.h) of Fr, Q, |Zin|, its phase and the
// return loss, with the share of trials inside the tuning window.
//   {"request":"spread","coil":{"L_nH":635.61,"R_ohm":0.31},"series":"E24",
//    "coil_tolerance_pct":{"L":2,"R":10},"trials":10000,"seed":1}
//   -> {"built_from":"pairs","network":{...},"parameters":[{"name":"Rext (27 Ohm)",...},...],
//       "nominal":{"Fr_MHz":13.59,"Q":34.94,"Zin_abs_ohm":48.27,...,"in_window":true},
//       "corners":{"exhaustive":true,"corners":256,"in_window":...,"Fr_MHz":{"min":..,"max":..},...},
//       "monte_carlo":{"trials":10000,"seed":1,"distribution":"uniform","yield":0.93,
//                      "Fr_MHz":{"p1":..,"p50":..,"p99":..,"min":..,"max":..},...},
//       "window":{"Z_ohm":50,"Z_tolerance_pct":10,"phase_deg":10,"f_MHz":13.56}}
// The parts: chosen as the parts request chooses them (the match keys, series,
// pairs, tolerances, ranges; part_choice.h), or as fitted ("network": each part
// a value or a parallel pair, with "series" and the tolerance keys giving each
// value's tolerance). Every fitted value varies on its own.
// The coil: "coil_tolerance_pct": {"L": 2, "R": 10, "C": 5}, each optional,
// default 0 (the coil as measured); C only with a self-capacitance.
// The run: "trials" 10000 (1 to 1000000), "seed" 1 (0 to 2^53 - 1),
// "distribution" "uniform" (within the tolerance) or "normal" (sigma a third of
// it, cut at 3 sigma unless "cut_at_3_sigma": false).
// The window: "window": {"Z_ohm", "Z_tolerance_pct" 10, "phase_deg" 10,
// "f_MHz"}, defaults Za and f0.
// A differential network's two lines vary together (C1a = C1b in every trial):
// the engine models a symmetric network.
// Fr and Q are followed from the nominal network's (rf/network_outcome.h);
// when the nominal has none, or a trial loses it, that metric is null or
// counts fewer trials, with the reason in "unavailable".
#include <nlohmann/json.hpp>

#include "cli/request_keys.h"

namespace antenna::cli {

nlohmann::ordered_json answerSpreadRequest(RequestKeys& keys);

}  // namespace antenna::cli
