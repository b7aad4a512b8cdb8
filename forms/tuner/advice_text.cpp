/*
 * Turns the numbers of one rf::TuningAdvice into three joined parts: where the impedance stands
 * against the window, how C2 brings the phase to zero, and how C1 then sets the magnitude. Each
 * part picks a TextId from the advice's flags and optional values, then fills it with numbers
 * already formatted as strings. No tuning is computed here; the functions keep no state and only
 * read the advice.
 */
#include "forms/tuner/advice_text.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "forms/tuner/no_match_text.h"
#include "forms/tuner/texts.h"
#include "rf/plain_number.h"

namespace antenna::forms::tuner {
namespace {

std::string num(double v, int digits = 4) {
  return rf::plainNumber(v, digits);
}
std::string megahertz(double f_Hz) {
  return num(f_Hz * 1e-6);
}
std::string picofarads(double C_F) {
  // Farads to picofarads with five digits, since 161.06 pF needs one more than the default four.
  return num(C_F * 1e12, 5);
}

// As the engine words it: a part that is rounding noise beside the other
// (1e-13 Ohm of reactance on 50 Ohm) reads as 0.
std::string ohms(std::complex<double> z) {
  // The threshold scales with the magnitude: for 50 Ω it is 5e-8, so 1e-13 drops to 0. For zero
  // impedance it is 0 and both parts pass unchanged.
  const double noise = 1e-9 * std::abs(z);
  const double re = std::abs(z.real()) < noise ? 0 : z.real();
  const double im = std::abs(z.imag()) < noise ? 0 : z.imag();
  return num(re) + (im < 0 ? " \u2212 j" : " + j") + num(std::abs(im));
}

std::string partName(std::string_view part, bool per_line, Language language) {
  return per_line ? textWith(TextId::kAdviceEachLine, language, {part}) : std::string(part);
}

// "more C2, 161.06 pF to 182.94 pF", or that it stays.
std::string partMove(std::string_view part, bool per_line, rf::PartChange change, double from_F,
                     double to_F, Language language) {
  const std::string name = partName(part, per_line, language);
  switch (change) {
    case rf::PartChange::kMore:
      return textWith(TextId::kAdvicePartMore, language,
                      {name, picofarads(from_F), picofarads(to_F)});
    case rf::PartChange::kLess:
      return textWith(TextId::kAdvicePartLess, language,
                      {name, picofarads(from_F), picofarads(to_F)});
    case rf::PartChange::kKeep:
      break;
  }
  // kKeep leaves the switch to arrive here, and to_F goes unused.
  return textWith(TextId::kAdvicePartStays, language, {name, picofarads(from_F)});
}

std::string verdict(const rf::TuningAdvice& a, Language language) {
  // std::arg gives radians within ±π; 23.3 − j128.8 Ω comes to about −80 degrees.
  const double phase_deg = std::arg(a.Z_ohm) * (180 / std::numbers::pi);
  return textWith(a.inside ? TextId::kAdviceInside : TextId::kAdviceOutside, language,
                  {megahertz(a.window.f_Hz), ohms(a.Z_ohm), num(std::abs(a.Z_ohm)),
                   num(phase_deg, 3), num(a.window.Z_ohm),
                   num(a.window.Z_tolerance_fraction * 100, 3),
                   num(a.window.phase_tolerance_deg, 3)});
}

std::string phaseStep(const rf::TuningAdvice& a, Language language) {
  const std::string f = megahertz(a.window.f_Hz);
  // Without a C2 step there is no target value to dereference, so this text names the present C1
  // instead and returns early.
  if (!a.phase_step_C2_F)
    return textWith(TextId::kAdviceStep1NoC2, language, {f, picofarads(a.parts.C1_F)});
  // Starts as the no-resonance sentence and is replaced only when resonance_Hz holds a value.
  std::string where = textWith(TextId::kAdviceNoResonance, language, {f});
  if (a.resonance_Hz) {
    const TextId side = *a.resonance_Hz > a.window.f_Hz ? TextId::kAdviceResonatesAbove
                                                        : TextId::kAdviceResonatesBelow;
    where = textWith(side, language, {megahertz(*a.resonance_Hz), f});
  }
  std::string step = textWith(
      TextId::kAdviceStep1, language,
      {where, partMove("C2", a.per_line, a.C2_change, a.parts.C2_F, *a.phase_step_C2_F, language),
       num(a.phase_zero_Z_magnitude_ohm)});
  if (a.C2_against_rule) step += text(TextId::kAdviceC2AgainstRule, language);
  return step;
}

std::string magnitudeStep(const rf::TuningAdvice& a, Language language) {
  // Has to come first: the code below dereferences a.tuned.
  if (!a.tuned)
    return textWith(TextId::kAdviceStep2NoMatch, language,
                    {num(a.window.Z_ohm), num(a.parts.Rext_ohm),
                     noMatchText(a.failure, a.failure_facts, a.match_reason, language)});
  const std::string retrim = textWith(TextId::kAdviceRetrim, language,
                                      {picofarads(a.tuned->C2_F), ohms(a.tuned_Z_ohm)});
  // A kept C1 is shown as the solve returned it, as the engine's words do.
  const double c1_from_F = a.C1_change == rf::PartChange::kKeep ? a.tuned->C1_F : a.parts.C1_F;
  const std::string c1 =
      partMove("C1", a.per_line, a.C1_change, c1_from_F, a.tuned->C1_F, language);
  if (a.C1_change == rf::PartChange::kKeep)
    return textWith(TextId::kAdviceStep2Already, language, {num(a.window.Z_ohm), c1, retrim});
  // The kept case has returned by now, so C1 moves; 62.14 Ω against a 50 Ω window takes the Above
  // text.
  const bool low = a.phase_zero_Z_magnitude_ohm < a.window.Z_ohm;
  // phase_zero_Z_magnitude_ohm is quoted either way; without a C2 step it is worded as the
  // impedance as it stands.
  const TextId where = a.phase_step_C2_F ? TextId::kAdviceZAtPhaseZero : TextId::kAdviceZAsItStands;
  std::string step =
      textWith(low ? TextId::kAdviceStep2Below : TextId::kAdviceStep2Above, language,
               {text(where, language), num(a.phase_zero_Z_magnitude_ohm), num(a.window.Z_ohm),
                c1, retrim});
  if (a.C1_against_rule) step += text(TextId::kAdviceC1AgainstRule, language);
  return step;
}

}  // namespace

std::string adviceText(const rf::TuningAdvice& advice, Language language) {
  return verdict(advice, language) + "\n" + phaseStep(advice, language) + "\n" +
         magnitudeStep(advice, language);
}

}  // namespace antenna::forms::tuner
