#pragma once
// The keys that describe a matching network, read the same way by the match,
// sweep, parts, spread and advice requests:
//   "topology"     "single-ended" (default), "differential" or "balun"
//   "coil"         {"L_nH": 635.61, "R_ohm": 0.31, "C_pF": 0}   C_pF optional, 0
//   "emc"          the reader's EMC filter, per line: {"L0_nH": 1000, "C0_pF": 68};
//                  {} or true for the topology's own (1 uH with 68 pF single-ended,
//                  136 pF per line where the chip drives two lines); a missing
//                  value takes the default, 0 leaves the part out; false or
//                  absent: no filter
//   "balun_ratio"  the balun's turns ratio, chip side : antenna side (balun
//                  only), default 1
//   "port"         where Za is seen: "chip" (default: through the filter and
//                  the balun) or "antenna" (the matching network's own input)
// and a network's fitted parts, one line's values (C1a = C1b ... in a
// differential network), each a number or two numbers fitted in parallel:
//   "Rext_ohm": 1.24 or [1.3, 27]   0: not fitted
//   "C1_pF": 38.16 or [33, 5.6]
//   "C2_pF": 178.8 or [110, 68]     0: not fitted
//   {"topology":"single-ended","coil":{"L_nH":635.61,"R_ohm":0.31},
//    "Rext_ohm":1.24,"C1_pF":38.16,"C2_pF":178.8}
#include <array>
#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/request_keys.h"
#include "rf/network.h"
#include "rf/part_tolerance.h"
#include "rf/tuning_window.h"

namespace antenna::cli {

rf::Topology requestedTopology(RequestKeys& keys);
// Za when the request names none: 700 Ohm across a differential antenna's
// two lines, 50 Ohm otherwise.
double defaultImpedance_ohm(rf::Topology topology);
rf::Port requestedPort(RequestKeys& keys);
std::string_view portName(rf::Port port);

// topology, emc and balun_ratio; the coil and the parts stay 0, for a coil
// that comes from a measurement.
rf::Network requestedFrontEnd(RequestKeys& keys);
// The front end and the coil; the parts stay 0.
rf::Network requestedCircuit(RequestKeys& keys);

// Rext, C1, C2 in this order everywhere.
enum class PartName { Rext, C1, C2 };
inline constexpr std::array<PartName, 3> kAllParts = {PartName::Rext, PartName::C1, PartName::C2};
std::string_view partKey(PartName part);   // "Rext", "C1", "C2"
std::string_view valueKey(PartName part);  // "Rext_ohm", "C1_pF", "C2_pF"
rf::PartKind partKind(PartName part);
double partUnit(PartName part);  // 1 or 1e-12
double& partOf(rf::MatchingParts& parts, PartName part);
double partOf(const rf::MatchingParts& parts, PartName part);

// One fitted part: one value, or two in parallel.
struct FittedPart {
  std::vector<double> values_SI;
  double total_SI = 0;  // the sum, or the resistors' parallel value
};

struct FittedNetwork {
  rf::Network network;               // parts hold the totals
  std::array<FittedPart, 3> fitted;  // by PartName
};

// The circuit keys and the three parts, from one object.
FittedNetwork requestedNetwork(RequestKeys& keys);

// The network as a request would write it (the parts answer's "network",
// ready for a sweep, spread or advice request).
nlohmann::ordered_json networkJson(const FittedNetwork& network);

// The impedance seen from `port` at one frequency, computed as a sweep's
// point is (so a sweep through f gives the same number there).
std::complex<double> impedanceAt(const rf::Network& network, rf::Port port, double f_Hz);

// "window": {"Z_ohm", "Z_tolerance_pct", "phase_deg", "f_MHz"}, every key
// optional (defaults: Za, 10 %, 10 degrees, the request's frequency).
rf::TuningWindow requestedWindow(RequestKeys& keys, double Z_ohm, double f_Hz);
nlohmann::ordered_json windowJson(const rf::TuningWindow& window);

}  // namespace antenna::cli
