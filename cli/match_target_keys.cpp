/*
 * Reads a circuit and the target it is matched to. The circuit comes first because its topology
 * picks the default impedance. requestedReference neither reads Q nor validates;
 * requestedMatchInputs adds Q and then checks the target as a whole.
 */
#include "cli/match_target_keys.h"

#include "cli/engine_names.h"
#include "cli/network_keys.h"
#include "cli/si_keys.h"
#include "cli/units.h"

namespace antenna::cli {

rf::MatchTarget requestedReference(RequestKeys& keys, rf::Topology topology) {
  rf::MatchTarget target;
  target.Z_ohm = positiveSI(keys, "Z_ohm", 1, defaultImpedance_ohm(topology));
  target.f0_Hz = positiveSI(keys, "f_MHz", unit::kMHz, rf::kCarrier_Hz);
  target.port = requestedPort(keys);
  return target;
}

MatchInputs requestedMatchInputs(RequestKeys& keys) {
  MatchInputs inputs;
  inputs.circuit = requestedCircuit(keys);
  inputs.target = requestedReference(keys, inputs.circuit.topology);
  inputs.target.Q = positiveSI(keys, "Q", 1, 35);
  EngineNames().matchTarget().require(rf::validate(inputs.target));
  return inputs;
}

}  // namespace antenna::cli
