#pragma once
// The reference pages' matching networks as ladders, from the reader's chip to
// the coil:
//   kSingleEnded   source -> series C1 -> node; C2 from the node to ground;
//                  Rext and the coil (R, L, Cant) in series from the node to
//                  ground. C1 and C2 are the calculator's Cs and Cp.
//   kDifferential  the direct match: C1 in each line, C2 from each line to the
//                  centre, Rext in each line, the coil's centre tap at the
//                  centre. MatchingParts and EmcFilter hold ONE line's values
//                  (C1a = C1b = C1 ...): the network is symmetric, so it is
//                  exactly two single-ended halves in series, each with half
//                  the coil (L/2, R/2 and 2 Cant: Cant across the whole coil
//                  is 2 Cant from each end to the centre tap).
//   kBalun         a single-ended network (a 50 Ohm antenna) driven from a
//                  differential chip through an ideal balun of turns ratio n.
// Any of them may sit behind the reader's EMC filter: L0 in series and C0 to
// ground in each line the chip drives.
//
// Port::kAntenna is the matching network's input (C1; for the balun its
// single-ended side), Port::kChip is where the reader drives: through the EMC
// filter and the balun when fitted, else the same as kAntenna.
// A differential network is evaluated in its differential mode: two C1 in
// series are one C1/2, two C2 to the centre one C2/2 across, two C0 one C0/2,
// two L0 one 2 L0, the Rexts 2 Rext.
//
// Worked example (the calculator's typical road with its displayed parts):
//   Network n{.coil = {635.61e-9, 0.31, 0}, .parts = {1.24, 38.16e-12, 178.80e-12}};
//   inputImpedance(n, 13.56e6, Port::kAntenna) -> 49.69 - j4.88 Ohm
#include <complex>
#include <optional>
#include <string_view>

#include "rf/coil_model.h"
#include "rf/input_check.h"
#include "rf/ladder.h"

namespace antenna::rf {

enum class Topology { kSingleEnded, kDifferential, kBalun };
enum class Port { kAntenna, kChip };

// "single-ended", "differential", "balun": the names antenna_calc reads.
std::string_view topologyName(Topology topology);
std::optional<Topology> topologyFromName(std::string_view name);

// One line's EMC filter. Either value 0: that part is not fitted.
struct EmcFilter {
  double L0_H = 1e-6;
  double C0_F = 68e-12;
};
// The reference pages' filters; the differential one's C0 is per line.
inline constexpr EmcFilter kEmcFilterSingleEnded{1e-6, 68e-12};
inline constexpr EmcFilter kEmcFilterDifferential{1e-6, 136e-12};

// One line's matching parts (the calculator's Re, Cs, Cp).
struct MatchingParts {
  double Rext_ohm = 0;
  double C1_F = 0;
  double C2_F = 0;  // 0: not fitted
};

struct Network {
  Topology topology = Topology::kSingleEnded;
  CoilModel coil{};  // the whole coil; for kDifferential both halves together
  MatchingParts parts{};
  std::optional<EmcFilter> emc{};
  // kBalun only: turns ratio chip side : antenna side; the chip sees n^2
  // times the antenna port's impedance.
  double balun_ratio = 1;
};

// The ladder from `port` to the coil, closed by a short: its last two parts
// are the coil's series R and L, so the ladder's load current is the current
// through the coil's inductance, the one that makes the field.
Ladder networkLadder(const Network& network, Port port);
// The pieces: what lies between the chip and the matching network's input
// (EMC filter and balun; empty when neither), and the matching network with
// the coil.
Ladder frontLadder(const Network& network);
Ladder matchingLadder(const Network& network);

std::complex<double> inputImpedance(const Network& network, double f_Hz, Port port = Port::kChip);

// One half of a differential network as a single-ended one (L/2, R/2,
// 2 Cant, the same per-line parts and filter). Its impedance is half the
// differential one. Any other topology comes back unchanged.
Network halfNetwork(const Network& differential);

// Coil L and R positive, Cant zero or positive; Rext and C2 zero or positive,
// C1 positive; EMC values zero or positive; balun ratio positive. All finite.
InputCheck validate(const Network& network);
// The same without the matching parts: what a match is asked for.
InputCheck validateCircuit(const Network& network);

}  // namespace antenna::rf
