#pragma once
// Everything the tuning workbench computes from, in SI units: where the coil
// comes from, the topology, the target, the parts' series and tolerances, the
// spread and the sweep. A window edits one of these (through the field parsers
// of field_parse.h), hands it to recompute() and draws what comes back; a
// design file (design_file.h) holds exactly one.
// The defaults are the calculator's typical road: the rectangular coil
// 60.5 x 54.5 mm, 2 turns, 1 mm trace and gap, 0.13 mm copper, typed as its
// 635.61 nH and 0.31 Ohm; single-ended 50 Ohm, Q 35, E24 parts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rf/coil_estimates.h"
#include "rf/coil_layout.h"
#include "rf/coil_model.h"
#include "rf/e_series.h"
#include "rf/measurement.h"
#include "rf/network.h"
#include "rf/part_tolerance.h"
#include "rf/sweep.h"

namespace antenna::tuner {

enum class CoilSource { kGeometry, kTyped, kMeasurement };

// The four arrangements the workbench offers, each one engine topology:
//   kSingleEnded   a 50 Ohm single-ended match, no filter;
//   kDifferential  the differential direct match (Za across both lines, 700 Ohm);
//   kBehindEmc     the differential match behind the reader's EMC filter
//                  (L0, C0 per line), matched so the chip sees Za through it;
//   kBalun         a 50 Ohm single-ended antenna through a balun of ratio n.
enum class TunerTopology { kSingleEnded, kDifferential, kBehindEmc, kBalun };

// What a loaded measurement is of: the coil alone (fitted, and usable as the
// coil source) or the tuned antenna through the parts on the board (judged
// against the window, and the advice computed from it).
enum class MeasurementKind { kCoil, kTunedAntenna };

// Which parts the results and plots are for: the exact match, or the
// standard parts chosen for it (single parts, or parallel pairs).
enum class PartsUse { kExact, kSingles, kPairs };

// Rext, C1, C2 in this order everywhere.
enum class TunerPart { kRext, kC1, kC2 };
inline constexpr std::array<TunerPart, 3> kAllTunerParts = {TunerPart::kRext, TunerPart::kC1,
                                                            TunerPart::kC2};

struct MeasurementInput {
  std::string path;  // as opened; a design file stores it relative to itself
  MeasurementKind kind = MeasurementKind::kCoil;
  rf::Measurement data;  // as read from the file
};

struct TunerInputs {
  CoilSource coil_source = CoilSource::kTyped;
  rf::CoilLayout geometry{rf::CoilOutline::Rectangular, 60.5e-3, 54.5e-3, 2, 1e-3, 1e-3, 0.13e-3};
  rf::InductanceModel inductance_model = rf::InductanceModel::CalculatorRule;
  rf::CoilModel typed{635.61e-9, 0.31, 0};
  std::optional<MeasurementInput> measurement;

  TunerTopology topology = TunerTopology::kSingleEnded;
  double balun_ratio = 1;
  rf::EmcFilter emc = rf::kEmcFilterDifferential;  // used by kBehindEmc only
  double Za_ohm = 50;
  // A protocol row's name (rf::referencePageLimits()) sets Q to its limit;
  // empty: Q is Q_target as typed.
  std::string Q_preset;
  double Q_target = 35;

  rf::ESeries series = rf::ESeries::E24;
  PartsUse parts_use = PartsUse::kPairs;
  // Tolerances; none: the series' own grade (rf::defaultTolerance).
  std::optional<double> capacitor_tolerance_rel;
  std::optional<double> capacitor_tolerance_F;
  std::optional<double> resistor_tolerance_rel;
  double coil_L_tolerance_rel = 0.02;
  double coil_R_tolerance_rel = 0.10;
  // A part the user has stepped or typed: fitted as this one value instead
  // of the chosen standard part. By TunerPart.
  std::array<std::optional<double>, 3> fitted_SI{};

  std::int64_t spread_trials = 1000;
  std::uint64_t spread_seed = 1;
  rf::SweepRange sweep{};
};

// 700 Ohm across a differential antenna's two lines, 50 Ohm otherwise.
double defaultZa_ohm(TunerTopology topology);

// The engine's network for the inputs' topology, without coil and parts.
rf::Network frontEnd(const TunerInputs& inputs);

// "Rext", "C1", "C2".
const char* partName(TunerPart part);
rf::PartKind partKind(TunerPart part);
double& partOf(rf::MatchingParts& parts, TunerPart part);
double partOf(const rf::MatchingParts& parts, TunerPart part);

bool operator==(const TunerInputs& a, const TunerInputs& b);

}  // namespace antenna::tuner
