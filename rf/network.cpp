/*
 * Turns a matching network's part values into a ladder running from the driving port to the coil,
 * from which the impedance is computed. The chip side (EMC filter, then balun) comes first, then
 * the matching parts, and the coil closes the chain. None of the builders calls validate, so the
 * values have to be checked beforehand.
 */
#include "rf/network.h"

#include <array>
#include <utility>

namespace antenna::rf {
namespace {

// Serves both lookups, so each name and each topology must appear once.
constexpr std::array<std::pair<Topology, std::string_view>, 3> kTopologyNames{{
    {Topology::kSingleEnded, "single-ended"},
    {Topology::kDifferential, "differential"},
    {Topology::kBalun, "balun"},
}};

// The chip of a balun network drives two lines, like a differential one.
bool chipDrivesTwoLines(Topology topology) {
  return topology != Topology::kSingleEnded;
}

}  // namespace

std::string_view topologyName(Topology topology) {
  for (const auto& [t, name] : kTopologyNames)
    if (t == topology) return name;
  return {};
}

// The match is exact, case included: "Balun" gives nullopt.
std::optional<Topology> topologyFromName(std::string_view name) {
  for (const auto& [t, n] : kTopologyNames)
    if (n == name) return t;
  return std::nullopt;
}

Ladder frontLadder(const Network& network) {
  Ladder ladder;
  if (network.emc) {
    // Differential mode: the two lines' L0 in series, their C0 in series across.
    const double k = chipDrivesTwoLines(network.topology) ? 2 : 1;
    if (network.emc->L0_H > 0) ladder.seriesL(k * network.emc->L0_H);
    if (network.emc->C0_F > 0) ladder.shuntC(network.emc->C0_F / k);
  }
  // Comes after the filter because the filter sits on the chip's side of the balun and the
  // matching parts on the other.
  if (network.topology == Topology::kBalun) ladder.transformer(network.balun_ratio);
  return ladder;
}

namespace {

void appendMatching(Ladder& ladder, const Network& network) {
  // Unlike in frontLadder, a balun counts as one line here, since its matching parts are on the
  // single-ended side. For kDifferential, 38 pF in each line becomes 19 pF.
  const double k = network.topology == Topology::kDifferential ? 2 : 1;
  const auto& p = network.parts;
  ladder.seriesC(p.C1_F / k);
  if (p.C2_F > 0) ladder.shuntC(p.C2_F / k);
  if (p.Rext_ohm > 0) ladder.seriesR(k * p.Rext_ohm);
  // Not scaled by k: the coil's values already describe the whole coil.
  if (network.coil.C_F > 0) ladder.shuntC(network.coil.C_F);
  ladder.seriesR(network.coil.R_ohm).seriesL(network.coil.L_H);
}

}  // namespace

Ladder matchingLadder(const Network& network) {
  Ladder ladder;
  appendMatching(ladder, network);
  return ladder;
}

// Built in place: a Monte Carlo run builds one per trial, and a ladder
// appended to another and copied out costs as much as the rest of the trial's
// impedance.
Ladder networkLadder(const Network& network, Port port) {
  Ladder ladder = port == Port::kAntenna ? Ladder{} : frontLadder(network);
  appendMatching(ladder, network);
  return ladder;
}

std::complex<double> inputImpedance(const Network& network, double f_Hz, Port port) {
  return inputImpedance(networkLadder(network, port), 0, f_Hz);
}

// Halving works because the single-ended ladder leaves the per-line parts unscaled: C1 in place of
// C1/2 or Rext in place of 2 Rext has half the impedance, just as L/2, R/2 and 2 Cant do for the
// coil.
Network halfNetwork(const Network& differential) {
  if (differential.topology != Topology::kDifferential) return differential;
  Network half = differential;
  half.topology = Topology::kSingleEnded;
  half.coil = {differential.coil.L_H / 2, differential.coil.R_ohm / 2, 2 * differential.coil.C_F};
  return half;
}

InputCheck validateCircuit(const Network& n) {
  for (auto check :
       {requirePositive("coil.L_H", n.coil.L_H), requirePositive("coil.R_ohm", n.coil.R_ohm),
        requireNonNegative("coil.C_F", n.coil.C_F)}) {
    if (check) return check;
  }
  if (n.emc) {
    if (auto bad = requireNonNegative("emc.L0_H", n.emc->L0_H)) return bad;
    if (auto bad = requireNonNegative("emc.C0_F", n.emc->C0_F)) return bad;
  }
  // Checked only here because the other topologies never read the ratio.
  if (n.topology == Topology::kBalun) return requirePositive("balun_ratio", n.balun_ratio);
  return std::nullopt;
}

InputCheck validate(const Network& n) {
  for (auto check : {validateCircuit(n), requireNonNegative("parts.Rext_ohm", n.parts.Rext_ohm),
                     requirePositive("parts.C1_F", n.parts.C1_F),
                     requireNonNegative("parts.C2_F", n.parts.C2_F)}) {
    if (check) return check;
  }
  return std::nullopt;
}

}  // namespace antenna::rf
