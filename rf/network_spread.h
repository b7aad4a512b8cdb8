#pragma once
// Where each varied value of a spread goes in a matching network, and the
// network one trial's values build. A fitted part may be two parts in
// parallel, each varied on its own: capacitors of one part add, resistors of
// one part go in parallel.
//   targets {C1, C1, C2, Rext, L, R}, values {33e-12, 5.6e-12, 180e-12, 1.2, 635.61e-9, 0.31}
//   -> parts {1.2 Ohm, 38.6 pF, 180 pF}, coil {635.61 nH, 0.31 Ohm}
// (the typical road's pair for C1 and single parts for the rest).
#include <span>

#include "rf/network.h"

namespace antenna::rf {

enum class SpreadTarget { Rext, C1, C2, CoilL, CoilR, CoilC };

// `nominal` with its matching parts rebuilt from the values aimed at them and
// the coil's values replaced where a value is aimed at them; a part no value
// is aimed at is 0 (not fitted). Both spans have one entry per parameter.
Network networkWithSpreadValues(const Network& nominal, std::span<const SpreadTarget> targets,
                                std::span<const double> values_SI);

}  // namespace antenna::rf
