/*
 * Words a finished set of results for the window's read-outs, and computes nothing but unit
 * changes from SI to the captions' pF, nH and MHz. readOutTexts first fixes which results may be
 * shown at all: errors blank the derived values, and an empty sweep blanks those taken from the
 * sweep. It then adds name and text pairs in a fixed order and ends with the reasons, gathered
 * from the caller's refusals, the errors and several kinds of note. The fit read-out is not in
 * that list and has to be fetched through fitText.
 */
#include "forms/tuner/read_out_texts.h"

#include <cmath>
#include <complex>

#include "forms/tuner/advice_text.h"
#include "forms/tuner/fit_texts.h"
#include "forms/tuner/measured_texts.h"
#include "forms/tuner/no_match_text.h"
#include "forms/tuner/problem_texts.h"
#include "forms/tuner/texts.h"
#include "logic/tuner/tuner_inputs.h"
#include "rf/plain_number.h"

namespace antenna::forms::tuner {
namespace {

namespace model = antenna::tuner;

// The digits are significant figures, not decimals: with 5 the header's sample values read 1.2373,
// 38.623 and 178.95.
std::string num(double v, int digits = 5) {
  return rf::plainNumber(v, digits);
}

// The sign is chosen before the magnitude is formatted, so a negative value gets the true minus
// sign U+2212 and not the hyphen. 1.25 gives "+1.25", -1.25 gives "−1.25", and 0 has no sign.
std::string signedNum(double v, int digits) {
  return (v > 0 ? "+" : v < 0 ? "\u2212" : "") + num(std::abs(v), digits);
}

std::string ohms(std::complex<double> Z) {
  return num(Z.real()) + (Z.imag() < 0 ? " \u2212 j" : " + j") + num(std::abs(Z.imag()));
}

// A part's value in the caption's unit: Ω for Rext, pF for the capacitors.
std::string partValue(model::TunerPart part, double v_SI, int digits) {
  // Capacitances are held in farads, so 38.623e-12 becomes "38.623 pF". Any part other than Rext
  // is taken for a capacitor here; a new kind of part needs its own branch.
  return part == model::TunerPart::kRext ? num(v_SI, digits) + " \u03A9"
                                         : num(v_SI / 1e-12, digits) + " pF";
}

// The separator goes in only once the result has text, so an empty list gives an empty string and
// empty items at the start leave no stray separator. An empty item further on does: "a", "", "b"
// joined with ", " gives "a, , b".
std::string join(const std::vector<std::string>& items, std::string_view separator) {
  std::string s;
  for (const std::string& item : items) s += (s.empty() ? "" : std::string(separator)) + item;
  return s;
}

// Why there is no yield, in the window's language.
std::string missingSpreadText(const model::MissingSpread& m, Language language) {
  // The translated sentence needs a part to name. Without one the engine's text is passed through,
  // and this test also guards the dereferences below.
  if (!m.part) return m.engine;
  // The strings built inside the braces are temporaries that textWith sees only as views. They
  // live to the end of the full expression, and textWith returns a string of its own, so nothing
  // dangles; storing the braces in a list first would break that.
  return textWith(TextId::kSpreadToleranceReachesZero, language,
                  {std::string(model::partName(*m.part)) + " " + partValue(*m.part, m.value_SI, 6)});
}

}  // namespace

// The empty result for a missing fit is what lets a caller drop the read-out, as the report page
// does with its row.
std::string fitText(const model::TunerResults& r, Language language) {
  if (!r.fit) return {};
  // The refusal is tested before any number is read, so figures of a refused fit are never shown
  // as a coil.
  if (r.fit->refusal)
    return textWith(TextId::kReadOutFitRefused, language, {fitRefusalText(*r.fit, language)});
  // The five values must stay in the order of the pattern's {1} to {5}: L, R, C, self-resonance,
  // residual. The divisors turn H into nH, F into pF and Hz into MHz, so 635.61e-9 H reads 635.61
  // nH.
  return textWith(TextId::kReadOutFit, language,
                  {num(r.fit->L_H.value / 1e-9, 5), num(r.fit->R_ohm.value, 4),
                   num(r.fit->C_F.value / 1e-12, 4), num(r.fit->selfResonance_Hz.value / 1e6, 5),
                   num(r.fit->residual_pct, 3)});
}

std::vector<std::pair<std::string_view, std::string>> readOutTexts(
    const model::TunerResults& r, const std::vector<std::string>& refused, Language language) {
  std::vector<std::pair<std::string_view, std::string>> out;
  // The names are kept as views. That holds after the return because the calls below pass string
  // literals, which live as long as the program; a name built at run time would dangle.
  const auto show = [&](std::string_view name, std::string text) {
    out.emplace_back(name, std::move(text));
  };
  // Lists of part values keep ", " in Chinese too: the items are symbols and
  // numbers, and the narrowest window has no room for full-width commas.
  const std::string_view comma = ", ";

  // With any error the derived values are blanked below, since they would not belong to the inputs
  // on screen. The lists of parts do not use this flag and go by the values themselves.
  const bool computed = r.errors.empty();
  std::vector<std::string> exact, standard, error;
  for (model::TunerPart part : model::kAllTunerParts) {
    // The enum's value is the index into the parts, so TunerPart and the order in which the model
    // fills the parts must change together.
    const model::PartResult& p = r.parts[static_cast<std::size_t>(part)];
    const std::string name = model::partName(part);
    const bool rext = part == model::TunerPart::kRext;
    // An exact value of 0 or less counts as no value. The error list further down uses the same
    // test, so a part without an exact value shows no error either.
    if (p.exact_SI > 0) exact.push_back(name + " " + partValue(part, p.exact_SI, 5));
    // One standard part may be made of several parallel pieces. The values are collected without a
    // unit and the unit is added once after joining: 82 pF and 4.7 pF for C1 give "C1 82 ‖ 4.7
    // pF", with " *" behind it when the result is marked as stepped.
    std::vector<std::string> values;
    for (double v : p.fitted_values_SI) values.push_back(rext ? num(v, 4) : num(v / 1e-12, 4));
    if (!values.empty())
      standard.push_back(name + " " + join(values, " \u2016 ") + (rext ? " \u03A9" : " pF") +
                         (p.stepped ? " *" : ""));
    // The stored error is a fraction, so 0.0123 becomes "+1.23". The percent sign is left to the
    // read-out's caption.
    if (p.exact_SI > 0) error.push_back(name + " " + signedNum(p.fitted_error_rel * 100, 3));
  }
  show("ExactPartsReadOut", join(exact, comma));
  show("StandardPartsReadOut", join(standard, comma));
  show("PartErrorReadOut", join(error, comma));

  // The band's ends are worded once because three different sentences quote them: no phase
  // crossing, no current peak, and an edge outside the band.
  const std::string from = num(r.search_band.from_Hz / 1e6);
  const std::string to = num(r.search_band.to_Hz / 1e6);
  // A missing crossing is an answer in itself, so the read-out explains it with the band searched
  // instead of staying blank.
  std::string fr = r.Fr_Hz ? num(*r.Fr_Hz / 1e6, 6)
                           : textWith(TextId::kReadOutNoPhaseCrossing, language, {from, to});
  // Wraps whatever fr holds by now, a number or the sentence about the missing crossing: "13.56"
  // with a peak at 13.6 MHz becomes "13.56 (current peak 13.6)". Passing fr as a view while
  // assigning to it is sound, as textWith finishes its own string before the assignment.
  if (r.current_peak_Hz)
    fr = textWith(TextId::kReadOutCurrentPeak, language, {fr, num(*r.current_peak_Hz / 1e6, 6)});
  show("ResonanceReadOut", computed ? fr : "");
  // Q comes from the two edges of the current peak, so a missing Q has two explanations: with a
  // peak, an edge lies outside the band; without one, there was nothing to measure.
  const TextId noQ =
      r.current_peak_Hz ? TextId::kReadOutEdgeOutsideBand : TextId::kReadOutNoCurrentPeak;
  show("ResultQualityReadOut", !computed ? ""
                               : r.Q     ? num(*r.Q, 4)
                                         : textWith(noQ, language, {from, to}));
  // Impedance, return loss and the window verdict need a sweep as well as valid inputs. Without
  // points they stay blank instead of showing the fields' initial values.
  const bool analysed = computed && !r.sweep.points.empty();
  show("InputImpedanceReadOut", analysed ? ohms(r.Zin_ohm) : "");
  // A perfect match reflects nothing, which makes the return loss infinite; there is no number to
  // print, so words take its place.
  show("ReturnLossReadOut", !analysed ? ""
                            : std::isfinite(r.return_loss_dB)
                                ? num(r.return_loss_dB, 4)
                                : std::string(text(TextId::kReadOutExactMatch, language)));
  // Chosen even when nothing was analysed, but used only in the branch where the result is
  // meaningful.
  const TextId verdict = r.inside_window ? TextId::kReadOutInside : TextId::kReadOutOutside;
  // The |Z| tolerance is a fraction and is shown in percent, 0.1 as 10, while the phase tolerance
  // is in degrees already.
  show("TuningWindowReadOut", !analysed ? ""
                                        : textWith(TextId::kReadOutWindow, language,
                                                   {text(verdict, language), num(r.window.Z_ohm, 4),
                                                    num(r.window.Z_tolerance_fraction * 100, 3),
                                                    num(r.window.phase_tolerance_deg, 3)}));
  std::vector<std::string> protocols;
  // The comparison sign follows withinLimit and not a second comparison of the rounded numbers, so
  // the word and the sign cannot disagree: within with "33.2 ≤ 35", over with "38 > 35".
  for (const rf::ProtocolCheck& c : r.protocols) {
    const TextId within = c.withinLimit ? TextId::kReadOutWithin : TextId::kReadOutOver;
    protocols.push_back(
        textWith(TextId::kReadOutProtocol, language,
                 {c.limitName, text(within, language),
                  num(c.Q, 4) + (c.withinLimit ? " \u2264 " : " > ") + num(c.maxQ, 4)}));
  }
  show("ProtocolReadOut", join(protocols, "\n"));
  // The yield is a fraction, so 0.953 reads 95.3. When the inputs are valid but no spread was
  // computed, the reason takes the number's place.
  show("YieldReadOut",
       !computed  ? ""
       : r.spread ? textWith(TextId::kReadOutYield, language,
                             {num(r.spread->yield * 100, 4), std::to_string(r.spread->trials)})
                  : missingSpreadText(r.missing_spread, language));
  // Tries the advice, then a typed reason that can be translated, and last the plain text the
  // model left, which is shown as it is.
  show("AdviceReadOut", r.advice               ? adviceText(*r.advice, language)
                        : r.missing_advice_why ? missingAdviceText(*r.missing_advice_why, language)
                                               : r.missing_advice);

  // The order of these blocks is the order the user reads: refused fields, errors, no match, then
  // the notes on coil, results, fit and measurement. The refusals come already worded, so they are
  // copied without a further prefix.
  std::vector<std::string> reasons = refused;
  for (const model::InputProblem& e : r.errors)
    reasons.push_back(textWith(TextId::kReasonCannotCompute, language, {problemText(e, language)}));
  if (!r.no_match.empty())
    reasons.push_back(noMatchText(r.no_match_failure, r.no_match_facts, r.no_match, language));
  for (const rf::CoilWarningNote& w : r.coil_warnings)
    reasons.push_back(textWith(TextId::kReasonNote, language, {coilWarningText(w, language)}));
  for (const std::string& n : r.notes)
    reasons.push_back(textWith(TextId::kReasonNote, language, {n}));
  // An accepted fit's doubts; a refused one says why in the fit read-out.
  if (r.fit && !r.fit->refusal)
    for (const rf::CoilFitWarning& w : r.fit->warnings)
      reasons.push_back(textWith(TextId::kReasonNote, language, {fitWarningText(w, language)}));
  for (const model::MeasuredNote& n : r.measured_notes)
    reasons.push_back(textWith(TextId::kReasonNote, language, {measuredNoteText(n, language)}));
  show("ReasonsReadOut", join(reasons, "\n"));
  return out;
}

// Works byte by byte, which is sound for UTF-8 because no byte of a multi-byte character equals a
// newline. "a\nb" becomes "a; b", and a newline at the very end would leave a trailing "; ".
std::string oneLine(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c == '\n')
      s += "; ";
    else
      s += c;
  }
  return s;
}

}  // namespace antenna::forms::tuner
