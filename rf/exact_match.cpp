/*
 * Solves for the matching parts that make a coil network show a target resistance at the carrier.
 * exactMatch first derives Rext from the target Q, while matchCapacitors keeps the Rext it is
 * given; both then go through solveCapacitors for C1 and C2. A differential network is solved as
 * one of its two lines, so coil, target and Rext must all be in per-line terms. Unusable input
 * throws std::invalid_argument, whereas valid input without a solution returns a MatchResult that
 * carries the failure, a sentence and its figures.
 */
#include "rf/exact_match.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "rf/l_section.h"
#include "rf/plain_number.h"

namespace antenna::rf {
namespace {

std::string ohms(double R) {
  return plainNumber(R) + " Ohm";
}
std::string picofarads(double C_F) {
  return plainNumber(C_F * 1e12, 5) + " pF";
}
std::string megahertz(double f_Hz) {
  return plainNumber(f_Hz * 1e-6) + " MHz";
}

// A failed result holds no parts; facts repeats the figures of the sentence in SI units, before
// rounding for print.
MatchResult fail(MatchFailure failure, std::string reason, const MatchFailureFacts& facts) {
  return {std::nullopt, failure, std::move(reason), facts};
}

// The coil as one line's matching network sees it: half of it in a
// differential network.
CoilModel lineCoil(const Network& network) {
  return halfNetwork(network).coil;
}

// The impedance the matching network's input must show for `port` to show Za,
// in one line's terms (half the differential-mode value).
std::complex<double> lineTarget(const Network& network, const MatchTarget& target) {
  std::complex<double> Zt = target.Z_ohm;
  // A target stated at the chip is first carried through the front ladder to the matching
  // network's input. The ladder is built from the whole network, so halving for one line has to
  // come after this step.
  if (target.port == Port::kChip)
    Zt = loadForInputImpedance(chainMatrix(frontLadder(network), target.f0_Hz), Zt);
  return network.topology == Topology::kDifferential ? Zt / 2.0 : Zt;
}

// The network is checked before the target, so its error is the one thrown when both are bad.
void throwIfUnusable(const Network& network, const MatchTarget& target) {
  for (const auto& check : {validateCircuit(network), validate(target)})
    if (check) throw std::invalid_argument(check->message());
}

// The branch is Rext in series with one line's coil, handed over as an admittance because the
// shunt C2 adds susceptance and leaves conductance alone. The series C1 then cancels the reactance
// that remains.
MatchResult solveCapacitors(const Network& network, const MatchTarget& target) {
  const double w = angularFrequency(target.f0_Hz);
  const auto branch = network.parts.Rext_ohm + coilImpedance(lineCoil(network), target.f0_Hz);
  const auto Zt = lineTarget(network, target);
  const auto solution = solveLSection(1.0 / branch, Zt, w);
  if (solution.failure == LSectionFailure::kNone) {
    // Starts from a copy of the parts so that the Rext used in the solution is returned with the
    // capacitors.
    MatchingParts parts = network.parts;
    parts.C1_F = solution.C1_F;
    parts.C2_F = solution.C2_F;
    return {parts, MatchFailure::kNone, {}, {}};
  }
  // With conductance G the shunted branch can show at most 1/G of series resistance, whatever C2
  // is. For a 25 Ohm line target the limit is therefore 1/25 S = 40 mS. offending_value is in
  // siemens here and in farads in the two capacitor cases below.
  if (solution.failure == LSectionFailure::kBranchConductanceTooHigh)
    return fail(MatchFailure::kBranchConductanceTooHigh,
                "the coil with Rext has a conductance of " +
                    plainNumber(solution.offending_value * 1e3) + " mS at " +
                    megahertz(target.f0_Hz) + ", above 1/" + ohms(Zt.real()) + " = " +
                    plainNumber(1e3 / Zt.real()) +
                    " mS: its parallel resistance is below the resistance to be matched, "
                    "and capacitors cannot raise it (more inductance or a higher Q would)",
                {.f0_Hz = target.f0_Hz, .conductance_S = solution.offending_value,
                 .R_target_ohm = Zt.real()});
  if (solution.failure == LSectionFailure::kShuntCapacitorNegative)
    return fail(MatchFailure::kShuntCapacitorNegative,
                "C2 would be " + picofarads(solution.offending_value) +
                    ": the coil's reactance is too large for " + ohms(Zt.real()) +
                    " at this Q (less inductance, a lower Q or a higher target would do)",
                {.f0_Hz = target.f0_Hz, .R_target_ohm = Zt.real(), .C_F = solution.offending_value});
  // Takes every failure not handled above, so a new LSectionFailure value needs its own branch
  // before this one.
  return fail(MatchFailure::kSeriesCapacitorNegative,
              "C1 would be " + picofarads(solution.offending_value) +
                  ": in front of the matching network the EMC filter leaves more "
                  "inductive reactance than a series capacitor can tune out",
              {.f0_Hz = target.f0_Hz, .R_target_ohm = Zt.real(), .C_F = solution.offending_value});
}

}  // namespace

// Neither target.Q nor the inductance limit affects the result here, yet both must still pass
// validate.
MatchResult matchCapacitors(const Network& network, const MatchTarget& target) {
  throwIfUnusable(network, target);
  // Rext is an input only on this path; exactMatch replaces it with its own value.
  if (auto bad = requireNonNegative("parts.Rext_ohm", network.parts.Rext_ohm))
    throw std::invalid_argument(bad->message());
  return solveCapacitors(network, target);
}

MatchResult exactMatch(const Network& network, const MatchTarget& target) {
  throwIfUnusable(network, target);
  const double w = angularFrequency(target.f0_Hz);
  const auto z_coil = coilImpedance(network.coil, target.f0_Hz);
  const double Reff = z_coil.real();
  const double Leff = z_coil.imag() / w;
  // Without self-capacitance there is no resonance to test, and f_self would divide by zero.
  if (network.coil.C_F > 0) {
    const double f_self =
        1 / (2 * std::numbers::pi * std::sqrt(network.coil.L_H * network.coil.C_F));
    // Has to precede the ratio test, which a negative Leff would pass, only to be reported further
    // down as a coil of too low Q. The negated comparison also catches zero and NaN.
    if (!(Leff > 0))
      return fail(MatchFailure::kCoilSelfResonantBelowF0,
                  "the coil resonates by itself at about " + megahertz(f_self) + ", at or below " +
                      megahertz(target.f0_Hz) +
                      ": it is no longer an inductor there, so nothing tunes it",
                  {.f0_Hz = target.f0_Hz, .f_self_Hz = f_self});
    // With small losses the ratio is close to 1 / (1 - (f0 / f_self)^2): about 1.05 for a coil
    // resonating at 63 MHz, but 1.33 once f_self is down to twice f0.
    if (Leff > target.max_inductance_ratio * network.coil.L_H)
      return fail(MatchFailure::kCoilSelfResonanceTooClose,
                  "the coil resonates by itself at about " + megahertz(f_self) +
                      ", too close above " + megahertz(target.f0_Hz) +
                      ": its effective inductance there is " +
                      plainNumber(Leff / network.coil.L_H, 3) + " times L (at most " +
                      plainNumber(target.max_inductance_ratio, 3) +
                      " is accepted), so the match would rest on the self-capacitance's "
                      "uncertain value",
                  {.f0_Hz = target.f0_Hz, .f_self_Hz = f_self,
                   .inductance_ratio = Leff / network.coil.L_H,
                   .max_inductance_ratio = target.max_inductance_ratio});
  }
  // Q is the same for the whole coil and for each half of a differential one.
  const double k = network.topology == Topology::kDifferential ? 2 : 1;
  // Q = w Leff / (Reff + added resistance), solved for the added part and split over the lines.
  // The coil above at a target Q of 20 needs 62.53 / 20 - 1.87 = 1.26 Ohm, or 0.63 Ohm in each
  // line of a differential network.
  const double Rext = (w * Leff / target.Q - Reff) / k;
  // Exactly zero passes: the coil then has the target Q by itself.
  if (Rext < 0)
    return fail(MatchFailure::kCoilBelowTargetQ,
                "the coil's own Q at " + megahertz(target.f0_Hz) + " is " +
                    plainNumber(w * Leff / Reff, 3) + ", already below the target Q " +
                    plainNumber(target.Q, 3) + ": Rext would be " + ohms(Rext),
                {.f0_Hz = target.f0_Hz, .coil_Q = w * Leff / Reff, .target_Q = target.Q,
                 .Rext_ohm = Rext});
  Network with_rext = network;
  // The zeros are placeholders that solveCapacitors overwrites; Rext must be set before the call
  // because the branch impedance includes it.
  with_rext.parts = {Rext, 0, 0};
  return solveCapacitors(with_rext, target);
}

std::string_view failureName(MatchFailure failure) {
  static constexpr std::array<std::pair<MatchFailure, std::string_view>, 7> kNames{{
      {MatchFailure::kNone, ""},
      {MatchFailure::kCoilSelfResonantBelowF0, "coil-self-resonant-below-f0"},
      {MatchFailure::kCoilSelfResonanceTooClose, "coil-self-resonance-too-close"},
      {MatchFailure::kCoilBelowTargetQ, "coil-below-target-Q"},
      {MatchFailure::kBranchConductanceTooHigh, "branch-conductance-too-high"},
      {MatchFailure::kShuntCapacitorNegative, "shunt-capacitor-negative"},
      {MatchFailure::kSeriesCapacitorNegative, "series-capacitor-negative"},
  }};
  for (const auto& [f, name] : kNames)
    if (f == failure) return name;
  // A value absent from the table gets the same empty name as kNone, so a new failure needs an
  // entry and a larger array size.
  return {};
}

InputCheck validate(const MatchTarget& t) {
  for (auto check : {requirePositive("Z_ohm", t.Z_ohm), requirePositive("Q", t.Q),
                     requirePositive("f0_Hz", t.f0_Hz),
                     requirePositive("max_inductance_ratio", t.max_inductance_ratio)}) {
    if (check) return check;
  }
  // Below its self-resonance a low-loss coil with self-capacitance has Leff above L, so a limit of
  // 1 or less would turn it away at any carrier.
  if (t.max_inductance_ratio <= 1)
    return InvalidInput{"max_inductance_ratio", "must be above 1", t.max_inductance_ratio};
  return std::nullopt;
}

}  // namespace antenna::rf
