#pragma once
// The coil's own impedance taken out of a measurement of the tuned antenna:
// at each point the load for which the known parts (the network without its
// coil: EMC filter, balun, C1, C2, Rext) show what was measured at the chip.
// Points where the parts hide the load (a division by almost nothing) are
// left out and counted, so the coil fit sees only numbers that mean something.
//   A measurement generated from the typical road's coil (635.61 nH, 0.31 Ohm)
//   behind 1.2 Ohm, 39 pF and 180 pF gives back, point by point, the coil's
//   0.31 + j(2 pi f 635.61 nH) Ohm.
#include <cstddef>
#include <span>
#include <vector>

#include "rf/impedance_point.h"
#include "rf/network.h"

namespace antenna::rf {

struct CoilBehindParts {
  std::vector<ImpedancePoint> coil;  // in the measurement's order
  std::size_t leftOut = 0;           // points without a finite coil impedance
};

// network.coil is not read.
CoilBehindParts coilBehindParts(const Network& network, std::span<const ImpedancePoint> measured);

}  // namespace antenna::rf
