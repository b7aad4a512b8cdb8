/*
 * Reads a matching network from a request, layer by layer, and writes it back as JSON.
 * requestedFrontEnd takes the topology, filter and balun ratio, requestedCircuit adds the coil,
 * and requestedNetwork adds the three parts; the last two validate what they have built. Values
 * are held in SI units throughout and converted only where a key is read or written. The small
 * PartName functions give each part's key, unit, kind and field, so that loops over kAllParts can
 * treat Rext, C1 and C2 alike.
 */
#include "cli/network_keys.h"

#include <cmath>

#include "cli/answer_values.h"
#include "cli/engine_names.h"
#include "cli/si_keys.h"
#include "cli/units.h"
#include "rf/standard_value_choice.h"
#include "rf/sweep.h"

namespace antenna::cli {
namespace {

// "network" for a RequestKeys reading request["network"], "" at the top.
std::string pathOf(const RequestKeys& keys) {
  std::string path = keys.path("");
  // Joining an empty key to a prefix leaves a trailing dot, as in "network.", which is dropped.
  // The empty check comes first because back() must not be called on an empty string.
  if (!path.empty() && path.back() == '.') path.pop_back();
  return path;
}

// No key and false both mean no filter, and true means the topology's default filter. An object
// may give either value alone: {"L0_nH": 560} keeps the default C0. A balun takes the same
// defaults as a differential network.
std::optional<rf::EmcFilter> requestedEmc(RequestKeys& keys, rf::Topology topology) {
  if (!keys.has("emc")) return std::nullopt;
  const rf::EmcFilter defaults = topology == rf::Topology::kSingleEnded
                                     ? rf::kEmcFilterSingleEnded
                                     : rf::kEmcFilterDifferential;
  const nlohmann::json& value = keys.raw("emc");
  if (value.is_boolean()) return value.get<bool>() ? std::optional(defaults) : std::nullopt;
  if (!value.is_object()) keys.fail("emc", "must be an object, true or false");
  RequestKeys emc(value, keys.path("emc"));
  rf::EmcFilter filter;
  filter.L0_H = nonNegativeSI(emc, "L0_nH", unit::knH, defaults.L0_H);
  filter.C0_F = nonNegativeSI(emc, "C0_pF", unit::kpF, defaults.C0_F);
  emc.finish();
  return filter;
}

// Accepts a number or an array of one or two numbers. The single values are kept for the answer,
// while total_SI is what the network is computed with.
FittedPart requestedPart(RequestKeys& keys, PartName part) {
  const std::string_view key = valueKey(part);
  const double unit = partUnit(part);
  // C1 carries the signal; Rext and C2 may be left out (0).
  const bool zeroAllowed = part != PartName::C1;
  FittedPart fitted;
  const nlohmann::json& value = keys.raw(key);
  if (value.is_array()) {
    const std::string rule = "must be a number or an array of two numbers (parts in parallel)";
    if (value.empty() || value.size() > 2)
      keys.fail(key, rule + " (got " + std::to_string(value.size()) + " numbers)");
    for (const auto& element : value) {
      if (!element.is_number()) keys.fail(key, rule);
      const double number = element.get<double>();
      // Inside an array 0 is refused even for Rext and C2, because each element stands for a part
      // that is fitted.
      if (!(number > 0))
        keys.fail(key, "must hold parts greater than 0 (got " + numberText(number) + ")");
      fitted.values_SI.push_back(checkedSI(keys, key, number, unit, false));
    }
  } else if (zeroAllowed) {
    fitted.values_SI.push_back(nonNegativeSI(keys, key, unit, 0));
  } else {
    fitted.values_SI.push_back(positiveSI(keys, key, unit));
  }
  // The checks above leave one or two values here. The part's kind decides how a pair combines:
  // capacitors of 100 and 22 pF in parallel make 122 pF, while two resistors of 2 Ohm make 1 Ohm.
  fitted.total_SI =
      fitted.values_SI.size() == 1
          ? fitted.values_SI[0]
          : rf::parallelValue(partKind(part), fitted.values_SI[0], fitted.values_SI[1]);
  return fitted;
}

// Gives one value as a plain number and two as an array, so a request's one-element array comes
// back as a number.
nlohmann::ordered_json partJson(const FittedPart& part, double unit) {
  if (part.values_SI.size() == 1) return tidy(part.values_SI[0] / unit);
  nlohmann::ordered_json pair = nlohmann::ordered_json::array();
  for (double v : part.values_SI) pair.push_back(tidy(v / unit));
  return pair;
}

}  // namespace

rf::Topology requestedTopology(RequestKeys& keys) {
  const std::string name =
      keys.choice("topology", "single-ended", {"single-ended", "differential", "balun"});
  // Dereferenced without a check because choice() lets only these three names through. A name
  // added to the list must also be known to topologyFromName.
  return *rf::topologyFromName(name);
}

double defaultImpedance_ohm(rf::Topology topology) {
  // The same two values stand in defaultTargetImpedance_ohm in match_keys.cpp, so a change here
  // has to be made there too if the defaults are to stay alike.
  return topology == rf::Topology::kDifferential ? 700 : 50;
}

rf::Port requestedPort(RequestKeys& keys) {
  return keys.choice("port", "chip", {"chip", "antenna"}) == "chip" ? rf::Port::kChip
                                                                    : rf::Port::kAntenna;
}

std::string_view portName(rf::Port port) {
  return port == rf::Port::kChip ? "chip" : "antenna";
}

rf::Network requestedFrontEnd(RequestKeys& keys) {
  rf::Network network;
  // The topology has to be read first: it selects the filter's defaults and decides whether
  // "balun_ratio" may appear.
  network.topology = requestedTopology(keys);
  network.emc = requestedEmc(keys, network.topology);
  if (network.topology == rf::Topology::kBalun)
    network.balun_ratio = positiveSI(keys, "balun_ratio", 1, 1);
  else if (keys.has("balun_ratio"))
    keys.fail("balun_ratio", "applies only to \"topology\": \"balun\"");
  return network;
}

rf::Network requestedCircuit(RequestKeys& keys) {
  rf::Network network = requestedFrontEnd(keys);
  RequestKeys coil(keys.object("coil"), keys.path("coil"));
  network.coil.L_H = positiveSI(coil, "L_nH", unit::knH);
  network.coil.R_ohm = positiveSI(coil, "R_ohm", 1);
  network.coil.C_F = nonNegativeSI(coil, "C_pF", unit::kpF, 0);
  coil.finish();
  // Only the circuit is checked at this point, since the parts have not been read yet;
  // requestedNetwork validates again once they are in.
  EngineNames().network(pathOf(keys)).require(rf::validateCircuit(network));
  return network;
}

std::string_view partKey(PartName part) {
  return part == PartName::Rext ? "Rext" : part == PartName::C1 ? "C1" : "C2";
}

std::string_view valueKey(PartName part) {
  return part == PartName::Rext ? "Rext_ohm" : part == PartName::C1 ? "C1_pF" : "C2_pF";
}

rf::PartKind partKind(PartName part) {
  return part == PartName::Rext ? rf::PartKind::Resistor : rf::PartKind::Capacitor;
}

double partUnit(PartName part) {
  return part == PartName::Rext ? 1 : unit::kpF;
}

// Returns a reference into the given parts, so that requestedNetwork can assign through it. The
// const overload below returns the value.
double& partOf(rf::MatchingParts& parts, PartName part) {
  return part == PartName::Rext ? parts.Rext_ohm : part == PartName::C1 ? parts.C1_F : parts.C2_F;
}

double partOf(const rf::MatchingParts& parts, PartName part) {
  return part == PartName::Rext ? parts.Rext_ohm : part == PartName::C1 ? parts.C1_F : parts.C2_F;
}

FittedNetwork requestedNetwork(RequestKeys& keys) {
  FittedNetwork result;
  result.network = requestedCircuit(keys);
  for (PartName part : kAllParts) {
    // The enumerator is used as the array index, here and in networkJson, so the PartName values
    // must stay within the bounds of the array.
    result.fitted[static_cast<std::size_t>(part)] = requestedPart(keys, part);
    // The network gets the combined value, and the fitted entry keeps the single parts that make
    // it up.
    partOf(result.network.parts, part) = result.fitted[static_cast<std::size_t>(part)].total_SI;
  }
  EngineNames().network(pathOf(keys)).require(rf::validate(result.network));
  return result;
}

// Writes the network under the keys it was read by, with SI values divided back into the keys'
// units. The parts come from the fitted values and not from the network's totals, so a parallel
// pair is still shown as two.
nlohmann::ordered_json networkJson(const FittedNetwork& fitted) {
  const rf::Network& n = fitted.network;
  nlohmann::ordered_json out;
  out["topology"] = rf::topologyName(n.topology);
  out["coil"] = {
      {"L_nH", n.coil.L_H / unit::knH}, {"R_ohm", n.coil.R_ohm}, {"C_pF", n.coil.C_F / unit::kpF}};
  if (n.emc) out["emc"] = {{"L0_nH", n.emc->L0_H / unit::knH}, {"C0_pF", n.emc->C0_F / unit::kpF}};
  if (n.topology == rf::Topology::kBalun) out["balun_ratio"] = n.balun_ratio;
  for (PartName part : kAllParts)
    out[std::string(valueKey(part))] =
        partJson(fitted.fitted[static_cast<std::size_t>(part)], partUnit(part));
  return out;
}

std::complex<double> impedanceAt(const rf::Network& network, rf::Port port, double f_Hz) {
  return rf::evaluatePoint(rf::networkLadder(network, port), f_Hz, {}).Z_ohm;
}

// The caller's impedance and frequency are the window's centre unless "window" overrides them.
// Without that key the tolerances are the struct's own defaults and the function returns before
// validating. With it, a tolerance left out is 10 % or 10 degrees.
rf::TuningWindow requestedWindow(RequestKeys& keys, double Z_ohm, double f_Hz) {
  rf::TuningWindow window;
  window.Z_ohm = Z_ohm;
  window.f_Hz = f_Hz;
  if (!keys.has("window")) return window;
  RequestKeys w(keys.object("window"), keys.path("window"));
  window.Z_ohm = positiveSI(w, "Z_ohm", 1, Z_ohm);
  const double pct = w.positive("Z_tolerance_pct", 10);
  if (pct >= 100) w.fail("Z_tolerance_pct", "must be below 100 (got " + numberText(pct) + ")");
  // Held as a fraction, so 10 % becomes 0.1; windowJson multiplies it back.
  window.Z_tolerance_fraction = pct / 100;
  window.phase_tolerance_deg = w.positive("phase_deg", 10);
  if (window.phase_tolerance_deg >= 90)
    w.fail("phase_deg", "must be below 90 (got " + numberText(window.phase_tolerance_deg) + ")");
  window.f_Hz = positiveSI(w, "f_MHz", unit::kMHz, f_Hz);
  w.finish();
  EngineNames().window(keys.path("window")).require(rf::validate(window));
  return window;
}

// The percentage is rounded to nine decimals: 7.000000000000001 times 1e9 rounds to 7000000000,
// and dividing by 1e9 gives 7 again. Finer digits of a requested tolerance are lost in the answer,
// though not in the window itself.
nlohmann::ordered_json windowJson(const rf::TuningWindow& window) {
  return {{"Z_ohm", window.Z_ohm},
          // 7 % is held as 0.07, which times 100 is 7.000000000000001.
          {"Z_tolerance_pct", std::round(window.Z_tolerance_fraction * 100 * 1e9) / 1e9},
          {"phase_deg", window.phase_tolerance_deg},
          {"f_MHz", window.f_Hz / unit::kMHz}};
}

}  // namespace antenna::cli
