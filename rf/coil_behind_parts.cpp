/*
 * Takes the known parts' chain matrix at each measured frequency and solves it for the load that
 * gives the measured impedance.
 */
#include "rf/coil_behind_parts.h"

#include <cmath>

#include "rf/ladder.h"

namespace antenna::rf {

CoilBehindParts coilBehindParts(const Network& network, std::span<const ImpedancePoint> measured) {
  Network parts = network;
  parts.coil = {};
  const Ladder ladder = networkLadder(parts, Port::kChip);
  CoilBehindParts out;
  for (const ImpedancePoint& p : measured) {
    const std::complex<double> Z = loadForInputImpedance(chainMatrix(ladder, p.f_Hz), p.Z_ohm);
    // One non-finite component drops the point, so coil.size() plus leftOut equals
    // measured.size().
    if (std::isfinite(Z.real()) && std::isfinite(Z.imag()))
      out.coil.push_back({p.f_Hz, Z});
    else
      ++out.leftOut;
  }
  return out;
}

}  // namespace antenna::rf
