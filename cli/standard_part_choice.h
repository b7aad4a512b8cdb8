#pragma once
// The standard values that build a computed network, as the "fit" request's
// "parts" object and the "judge" request's "parts" object ask for them:
//   "parts": {"series": "E24", "pairs": true}
// gives, beside the exact values,
//   {"series":"E24",
//    "single":{"Rext_ohm":1.2,"C1_pF":39,"C2_pF":180,"Zin_ohm":[re,im],"inside":true},
//    "pair":{"Rext_ohm":[27,1.3],"C1_pF":[33,5.6],"C2_pF":[110,68],"Zin_ohm":[..],"inside":..}}
// Rext is the nearest single value (it sets Q, not the tuning). Each capacitor
// takes one of the two series values around its exact value: of the four
// combinations, the one whose impedance at the window's frequency lies nearest
// Za (the smallest reflection against Za). Nearest in value one by one can
// miss the window where a neighbour lands inside: C1 and C2 pull the
// impedance in different directions. A pair is the best parallel pair of
// each part (rf/standard_value_choice.h); capacitors from 1 pF to 10 nF,
// resistors from 0.1 Ohm to 1 MOhm. "Zin_ohm" is what the network shows
// with those parts at the window's frequency from the port matched for, and
// "inside" whether that lies in the tuning window.
#include <nlohmann/json.hpp>

#include "cli/request_keys.h"
#include "rf/e_series.h"
#include "rf/network.h"
#include "rf/tuning_window.h"

namespace antenna::cli {

struct PartSeriesRequest {
  rf::ESeries series = rf::ESeries::E24;
  bool pairs = true;
};

// "series" (E3 ... E192, default E24) and "pairs" (default true).
PartSeriesRequest requestedPartSeries(RequestKeys& keys);

// `exact` holds the computed parts; Rext is chosen too when `chooseRext`,
// else kept as it is (a judged network keeps the resistor on its board).
nlohmann::ordered_json standardPartsAnswer(const rf::Network& exact,
                                           const PartSeriesRequest& request,
                                           const rf::TuningWindow& window, rf::Port port,
                                           bool chooseRext);

// A value of a series as its figures say it, so 39 pF reads 39 and not
// 39.000000000000007 after the division by the unit.
double tidyValue(double value, int figures);

}  // namespace antenna::cli
