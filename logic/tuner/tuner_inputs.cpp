/*
 * Supplies the helpers around TunerInputs: the engine network for a topology, access to a part by
 * its enumerator, and equality of two sets of inputs. Equality is built from small tie() overloads
 * for the engine's structs and from a point-by-point comparison of measurements. Nothing here
 * checks that a value is usable.
 */
#include "logic/tuner/tuner_inputs.h"

#include <tuple>

namespace antenna::tuner {
namespace {

// These overloads return tuples of references, so two structs are compared in place without
// copying. A field counts in operator== only when it is listed here.
auto tie(const rf::CoilLayout& c) {
  return std::tie(c.outline, c.outerA_m, c.outerB_m, c.turns, c.width_m, c.spacing_m,
                  c.thickness_m);
}
auto tie(const rf::CoilModel& c) {
  return std::tie(c.L_H, c.R_ohm, c.C_F);
}
auto tie(const rf::EmcFilter& e) {
  return std::tie(e.L0_H, e.C0_F);
}
auto tie(const rf::SweepRange& s) {
  return std::tie(s.from_Hz, s.to_Hz, s.points);
}

// Compares exactly, without a tolerance; the sizes are checked first because the loop indexes both
// lists by the length of a.
bool samePoints(const rf::Measurement& a, const rf::Measurement& b) {
  if (a.points.size() != b.points.size() || a.R_ref_ohm != b.R_ref_ohm) return false;
  for (std::size_t i = 0; i < a.points.size(); ++i)
    if (a.points[i].f_Hz != b.points[i].f_Hz || a.points[i].Z_ohm != b.points[i].Z_ohm)
      return false;
  return true;
}

bool sameMeasurement(const std::optional<MeasurementInput>& a,
                     const std::optional<MeasurementInput>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  // The path counts as well as the data: the same points loaded from another file make the inputs
  // different.
  return a->path == b->path && a->kind == b->kind && samePoints(a->data, b->data);
}

}  // namespace

double defaultZa_ohm(TunerTopology topology) {
  return topology == TunerTopology::kDifferential || topology == TunerTopology::kBehindEmc ? 700
                                                                                           : 50;
}

// Sets only what the topology calls for; the EMC filter and balun ratio otherwise keep the
// defaults of rf::Network, whatever the inputs hold. The caller adds the coil and, before
// analysing, the parts.
rf::Network frontEnd(const TunerInputs& inputs) {
  rf::Network n;
  switch (inputs.topology) {
    case TunerTopology::kSingleEnded:
      n.topology = rf::Topology::kSingleEnded;
      break;
    case TunerTopology::kDifferential:
      n.topology = rf::Topology::kDifferential;
      break;
    case TunerTopology::kBehindEmc:
      // To the engine this is the differential topology as well; the filter alone sets it apart.
      n.topology = rf::Topology::kDifferential;
      n.emc = inputs.emc;
      break;
    case TunerTopology::kBalun:
      n.topology = rf::Topology::kBalun;
      n.balun_ratio = inputs.balun_ratio;
      break;
  }
  return n;
}

const char* partName(TunerPart part) {
  switch (part) {
    case TunerPart::kRext:
      return "Rext";
    case TunerPart::kC1:
      return "C1";
    case TunerPart::kC2:
      return "C2";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

rf::PartKind partKind(TunerPart part) {
  return part == TunerPart::kRext ? rf::PartKind::Resistor : rf::PartKind::Capacitor;
}

// The reference points into parts, so it lives only as long as that struct, and writing through it
// changes the part. The unit follows the part: Ohm for Rext, farad for the capacitors.
double& partOf(rf::MatchingParts& parts, TunerPart part) {
  return part == TunerPart::kRext ? parts.Rext_ohm
         : part == TunerPart::kC1 ? parts.C1_F
                                  : parts.C2_F;
}

double partOf(const rf::MatchingParts& parts, TunerPart part) {
  return part == TunerPart::kRext ? parts.Rext_ohm
         : part == TunerPart::kC1 ? parts.C1_F
                                  : parts.C2_F;
}

// Fields not in use count too: a changed geometry makes the inputs differ even while the coil is
// typed. Doubles are compared exactly, so inputs holding a NaN are not equal even to themselves. A
// new field of TunerInputs has to be added here to be noticed.
bool operator==(const TunerInputs& a, const TunerInputs& b) {
  return a.coil_source == b.coil_source && tie(a.geometry) == tie(b.geometry) &&
         a.inductance_model == b.inductance_model && tie(a.typed) == tie(b.typed) &&
         sameMeasurement(a.measurement, b.measurement) && a.topology == b.topology &&
         a.balun_ratio == b.balun_ratio && tie(a.emc) == tie(b.emc) && a.Za_ohm == b.Za_ohm &&
         a.Q_preset == b.Q_preset && a.Q_target == b.Q_target && a.series == b.series &&
         a.parts_use == b.parts_use && a.capacitor_tolerance_rel == b.capacitor_tolerance_rel &&
         a.capacitor_tolerance_F == b.capacitor_tolerance_F &&
         a.resistor_tolerance_rel == b.resistor_tolerance_rel &&
         a.coil_L_tolerance_rel == b.coil_L_tolerance_rel &&
         a.coil_R_tolerance_rel == b.coil_R_tolerance_rel && a.fitted_SI == b.fitted_SI &&
         a.spread_trials == b.spread_trials && a.spread_seed == b.spread_seed &&
         tie(a.sweep) == tie(b.sweep);
}

}  // namespace antenna::tuner
