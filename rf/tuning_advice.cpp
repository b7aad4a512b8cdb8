/*
 * Works out which C1 and C2 bring a network's impedance at one port to the window's centre, as
 * numbers and as English sentences. adviseTuning rates the network as it stands, asks
 * c2ForPhaseZero for the C2 that zeroes the phase with C1 kept, then has matchCapacitors solve
 * both capacitors together. Step 1's |Z| feeds the wording and direction check of step 2, but the
 * final C1 and C2 do not depend on it.
 */
#include "rf/tuning_advice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "rf/plain_number.h"
#include "rf/sweep.h"

namespace antenna::rf {
namespace {

// With G positive phi spans at most 180 degrees, so a step is at most 0.09 degrees. It must stay
// finer than the gap between two crossings, as two in one step show no change of sign.
constexpr int kPhaseScanSteps = 2000;
// Eighty halvings shrink a step far below the spacing of doubles, so the bisection needs no
// convergence test.
constexpr int kBisections = 80;

// A part that is rounding noise beside the other (1e-13 Ohm of reactance on
// 50 Ohm) reads as 0.
std::string ohms(std::complex<double> z) {
  // Relative to |z|, so at 50 Ohm parts below 5e-8 Ohm read as 0, and a tiny negative reactance
  // does not print as "- j".
  const double noise = 1e-9 * std::abs(z);
  const double re = std::abs(z.real()) < noise ? 0 : z.real();
  const double im = std::abs(z.imag()) < noise ? 0 : z.imag();
  return plainNumber(re) + (im < 0 ? " - j" : " + j") + plainNumber(std::abs(im)) + " Ohm";
}
std::string picofarads(double C_F) {
  return plainNumber(C_F * 1e12, 5) + " pF";
}
std::string megahertz(double f_Hz) {
  return plainNumber(f_Hz * 1e-6) + " MHz";
}
double degrees(std::complex<double> z) {
  return std::arg(z) * (180 / std::numbers::pi);
}

// Values closer than this fraction are the same part: no capacitor is made
// to a millionth, and the solve returns an unchanged value only to rounding.
constexpr double kSameFraction = 1e-6;

// The limit scales with the larger value, and <= lets two zeros count as kept. From 161.06 to
// 182.94 pF the difference is 21.88 pF against a limit of 0.00018 pF: kMore.
PartChange changeOf(double from, double to) {
  if (std::abs(to - from) <= kSameFraction * std::max(std::abs(from), std::abs(to)))
    return PartChange::kKeep;
  return to > from ? PartChange::kMore : PartChange::kLess;
}
std::string changeWord(PartChange change) {
  return change == PartChange::kMore ? "more" : change == PartChange::kLess ? "less" : "the same";
}

// The network is taken by value, so trying a C2 leaves the caller's parts untouched.
std::complex<double> withC2(Network network, double C2_F, double f_Hz, Port port) {
  network.parts.C2_F = C2_F;
  return inputImpedance(network, f_Hz, port);
}

// Step 1. C2 moves the branch's susceptance X = B + w C2 along a line, and
// with it the port's impedance around one circle; parametrised by the angle
// phi = atan(X/G) that circle is covered evenly, from C2 = 0 up to an
// unbounded C2, so a scan of phi misses no crossing of the real axis. Of the
// (at most two) crossings the one nearest Za in ratio is the procedure's: the
// other lies near the branch's own parallel resonance, far above Za.
std::optional<double> c2ForPhaseZero(const Network& network, const TuningWindow& window,
                                     Port port) {
  const double w = angularFrequency(window.f_Hz);
  // G and B only lay out the scan; the reactance itself comes from inputImpedance on the full
  // network, seen from the chosen port.
  const auto branch =
      1.0 / (network.parts.Rext_ohm + coilImpedance(halfNetwork(network).coil, window.f_Hz));
  const double G = branch.real(), B = branch.imag();
  // Inverts tan(phi) = (B + w C2) / G. At phi_low this is 0 but for rounding, which max keeps from
  // giving a negative capacitance.
  const auto c2At = [&](double phi) { return std::max(0.0, (G * std::tan(phi) - B) / w); };
  const auto reactance = [&](double phi) {
    return withC2(network, c2At(phi), window.f_Hz, port).imag();
  };
  // The angle at C2 = 0: a branch of 1.55 + j54.2 Ohm starts at about -88.4 degrees.
  const double phi_low = std::atan2(B, G);
  const double phi_high = std::numbers::pi / 2;
  const double step = (phi_high - phi_low) / kPhaseScanSteps;
  std::optional<double> best;
  double best_error = 0;
  double previous = reactance(phi_low);
  // Stops one step short of 90 degrees, where the tangent, and C2 with it, grows without bound.
  for (int i = 1; i < kPhaseScanSteps; ++i) {
    const double phi = phi_low + step * i;
    const double current = reactance(phi);
    // Zero counts as not negative, so a sample landing exactly on 0 between opposite signs gives
    // one crossing, not two.
    if ((previous < 0) != (current < 0)) {
      double a = phi - step, b = phi;
      const bool a_negative = previous < 0;
      for (int k = 0; k < kBisections; ++k) {
        const double m = 0.5 * (a + b);
        if ((reactance(m) < 0) == a_negative)
          a = m;
        else
          b = m;
      }
      const double c2 = c2At(0.5 * (a + b));
      // The logarithm measures distance as a ratio: with 50 Ohm wanted, 25 and 100 Ohm are equally
      // far.
      const double error =
          std::abs(std::log(std::abs(withC2(network, c2, window.f_Hz, port)) / window.Z_ohm));
      if (!best || error < best_error) {
        best = c2;
        best_error = error;
      }
    }
    previous = current;
  }
  return best;
}

}  // namespace

TuningAdvice adviseTuning(const Network& network, const TuningWindow& window, Port port) {
  if (auto bad = validate(network)) throw std::invalid_argument(bad->message());
  if (auto bad = validate(window)) throw std::invalid_argument(bad->message());
  const bool per_line = network.topology == Topology::kDifferential;
  const std::string each_line = per_line ? " (each line)" : "";
  const double f = window.f_Hz;

  TuningAdvice advice;
  advice.window = window;
  advice.parts = network.parts;
  advice.per_line = per_line;
  advice.Z_ohm = inputImpedance(network, f, port);
  advice.inside = insideWindow(window, advice.Z_ohm);
  // Searched from half to twice the carrier, 6.78 to 27.12 MHz for 13.56 MHz. The resonance steers
  // the wording and C2_against_rule, not the computed capacitors.
  advice.resonance_Hz =
      sweep(network, port, {f / 2, 2 * f, 1501}, {window.Z_ohm, 0, f}).resonance_Hz;
  advice.steps.push_back(
      std::string(advice.inside ? "Inside" : "Outside") + " the window at " + megahertz(f) + ": " +
      ohms(advice.Z_ohm) + ", |Z| " + plainNumber(std::abs(advice.Z_ohm)) + " Ohm, phase " +
      plainNumber(degrees(advice.Z_ohm), 3) + " deg (window |Z| " + plainNumber(window.Z_ohm) +
      " Ohm +-" + plainNumber(window.Z_tolerance_fraction * 100, 3) + " %, phase +-" +
      plainNumber(window.phase_tolerance_deg, 3) + " deg).");

  double magnitude_at_phase_zero = std::abs(advice.Z_ohm);
  if (auto c2 = c2ForPhaseZero(network, window, port)) {
    advice.phase_step_C2_F = *c2;
    advice.phase_step_Z_ohm = withC2(network, *c2, f, port);
    advice.C2_change = changeOf(network.parts.C2_F, *c2);
    magnitude_at_phase_zero = std::abs(advice.phase_step_Z_ohm);
    std::string where = std::string("no resonance near ") + megahertz(f);
    std::optional<PartChange> by_rule;
    if (advice.resonance_Hz) {
      const bool above = *advice.resonance_Hz > f;
      where = "the network resonates at " + megahertz(*advice.resonance_Hz) +
              (above ? ", above " : ", below ") + megahertz(f);
      by_rule = above ? PartChange::kMore : PartChange::kLess;
    }
    std::string step = "1. Phase with C2: " + where + ": ";
    if (advice.C2_change == PartChange::kKeep)
      step += "C2" + each_line + " stays " + picofarads(network.parts.C2_F);
    else
      step += changeWord(advice.C2_change) + " C2" + each_line + ", " +
              picofarads(network.parts.C2_F) + " -> " + picofarads(*c2);
    step += ", phase 0 at |Z| " + plainNumber(magnitude_at_phase_zero) + " Ohm.";
    // An empty by_rule compares unequal to either direction, so a change of C2 with no resonance
    // found also counts as against the rule.
    advice.C2_against_rule = advice.C2_change != PartChange::kKeep && by_rule != advice.C2_change;
    if (advice.C2_against_rule)
      step +=
          " (The rule of thumb, more C2 when the resonance is above, does not hold from "
          "this port: the value is computed for it.)";
    advice.steps.push_back(step);
  } else {
    advice.steps.push_back("1. Phase with C2: no value of C2 alone brings the phase at " +
                           megahertz(f) + " to 0 with C1 = " + picofarads(network.parts.C1_F) +
                           "; step 2 sets both.");
  }

  advice.phase_zero_Z_magnitude_ohm = magnitude_at_phase_zero;
  // Starts from the original network rather than step 1's C2, because a new C1 shifts the phase
  // again and both values must be solved together.
  const auto centred = matchCapacitors(network, {.Z_ohm = window.Z_ohm, .f0_Hz = f, .port = port});
  if (!centred.parts) {
    // On this path tuned stays empty and C1_change keeps its default kKeep, which then says
    // nothing about C1; step 1's results remain filled in.
    advice.failure = centred.failure;
    advice.failure_facts = centred.facts;
    advice.match_reason = centred.reason;
    advice.reason = "no C1 and C2 reach " + plainNumber(window.Z_ohm) +
                    " Ohm with Rext = " + plainNumber(network.parts.Rext_ohm) +
                    " Ohm: " + centred.reason;
    advice.steps.push_back("2. |Z| with C1: " + advice.reason + ".");
    return advice;
  }
  Network tuned = network;
  tuned.parts = *centred.parts;
  advice.tuned = tuned.parts;
  advice.tuned_Z_ohm = inputImpedance(tuned, f, port);
  advice.tuned_inside = insideWindow(window, advice.tuned_Z_ohm);
  advice.C1_change = changeOf(network.parts.C1_F, tuned.parts.C1_F);
  // Judged from step 1's |Z|, not the starting one: 62.14 Ohm is above 50, so the rule asks for
  // more C1, and 34.761 -> 38.623 pF agrees with it.
  const bool low = magnitude_at_phase_zero < window.Z_ohm;
  const std::string retrim = "C2 retrimmed to " + picofarads(tuned.parts.C2_F) +
                             " to hold the phase at 0, gives " + ohms(advice.tuned_Z_ohm) + ".";
  std::string step = "2. |Z| with C1: ";
  if (advice.C1_change == PartChange::kKeep) {
    step += "|Z| at phase 0 is " + plainNumber(window.Z_ohm) + " Ohm already: C1" + each_line +
            " stays " + picofarads(tuned.parts.C1_F) + ", " + retrim;
  } else {
    step += (advice.phase_step_C2_F ? "|Z| at phase 0 is " : "|Z| is ") +
            plainNumber(magnitude_at_phase_zero) + " Ohm, " + (low ? "below " : "above ") +
            plainNumber(window.Z_ohm) + " Ohm: " + changeWord(advice.C1_change) + " C1" +
            each_line + ", " + picofarads(network.parts.C1_F) + " -> " +
            picofarads(tuned.parts.C1_F) + ", with " + retrim;
    advice.C1_against_rule = advice.C1_change != (low ? PartChange::kLess : PartChange::kMore);
    if (advice.C1_against_rule)
      step +=
          " (The rule of thumb, less C1 when |Z| is low, does not hold from this port: the "
          "value is computed for it.)";
  }
  advice.steps.push_back(step);
  return advice;
}

}  // namespace antenna::rf
