/*
 * Rebuilds a network from one trial's values, accumulating the matching parts but overwriting the
 * coil's, so a repeated coil target keeps its last value.
 */
#include "rf/network_spread.h"

#include <algorithm>

namespace antenna::rf {

Network networkWithSpreadValues(const Network& nominal, std::span<const SpreadTarget> targets,
                                std::span<const double> values_SI) {
  Network n = nominal;
  // The sums below must start from zero, or the nominal parts would be counted too.
  n.parts = {0, 0, 0};
  const std::size_t count = std::min(targets.size(), values_SI.size());
  for (std::size_t i = 0; i < count; ++i) {
    const double v = values_SI[i];
    switch (targets[i]) {
      case SpreadTarget::Rext:
        // Zero means no resistor yet; then 2.2 and 3.3 Ohm give 1.32 Ohm.
        n.parts.Rext_ohm =
            n.parts.Rext_ohm == 0 ? v : n.parts.Rext_ohm * v / (n.parts.Rext_ohm + v);
        break;
      case SpreadTarget::C1:
        n.parts.C1_F += v;
        break;
      case SpreadTarget::C2:
        n.parts.C2_F += v;
        break;
      case SpreadTarget::CoilL:
        n.coil.L_H = v;
        break;
      case SpreadTarget::CoilR:
        n.coil.R_ohm = v;
        break;
      case SpreadTarget::CoilC:
        n.coil.C_F = v;
        break;
    }
  }
  return n;
}

}  // namespace antenna::rf
