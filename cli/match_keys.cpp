/*
 * Converts between request keys and the engine's SI values: the target and the parts are read in
 * the units their keys name, and parts and impedances are written back as JSON. Reading multiplies
 * by a unit constant and writing divides by the same one, so a change to either side needs the
 * other changed with it.
 */
#include "cli/match_keys.h"

#include <string>

#include "cli/units.h"

namespace antenna::cli {

double defaultTargetImpedance_ohm(rf::Topology topology) {
  return topology == rf::Topology::kDifferential ? 700 : 50;
}

rf::MatchTarget requestedMatchTarget(RequestKeys& keys, rf::Topology topology) {
  rf::MatchTarget target;
  target.Q = keys.positive("Q", target.Q);
  target.Z_ohm = keys.positive("Z_ohm", defaultTargetImpedance_ohm(topology));
  // The struct's default is in Hz and the key in MHz, so it is divided first and the answer
  // multiplied back: 13.56e6 becomes 13.56 and returns as 13.56e6.
  target.f0_Hz = keys.positive("f_MHz", target.f0_Hz / unit::kMHz) * unit::kMHz;
  target.port = keys.choice("port", "chip", {"chip", "antenna"}) == "chip" ? rf::Port::kChip
                                                                           : rf::Port::kAntenna;
  return target;
}

rf::MatchingParts requestedMatchingParts(RequestKeys& keys) {
  rf::MatchingParts parts;
  parts.Rext_ohm = keys.nonNegative("Rext_ohm");
  parts.C1_F = keys.positive("C1_pF") * unit::kpF;
  parts.C2_F = keys.nonNegative("C2_pF") * unit::kpF;
  return parts;
}

nlohmann::ordered_json partKeys(const rf::MatchingParts& parts) {
  nlohmann::ordered_json keys;
  keys["Rext_ohm"] = parts.Rext_ohm;
  keys["C1_pF"] = parts.C1_F / unit::kpF;
  keys["C2_pF"] = parts.C2_F / unit::kpF;
  return keys;
}

nlohmann::ordered_json complexKey(std::complex<double> value) {
  return nlohmann::ordered_json::array({value.real(), value.imag()});
}

}  // namespace antenna::cli
