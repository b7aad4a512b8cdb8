/*
 * Words the coil fit's warnings and refusals by choosing a text for the kind or reason and filling
 * it with the figures the fit supplies. Figures are matched by position, so their order in the fit
 * and the places in the texts must change together. fitWarningText hands a poorly determined
 * parameter to undetermined, and fitRefusalText hands too few points to tooFew, since both build
 * their sentence from more than a single text id. Reasons without wording here return the
 * refusal's own text.
 */
#include "forms/tuner/fit_texts.h"

#include <string_view>
#include <vector>

#include "forms/tuner/texts.h"

namespace antenna::forms::tuner {
namespace {

// A figure the sentence needs but the fit did not give reads as empty, never
// past the list.
std::string_view figure(const std::vector<std::string>& figures, std::size_t i) {
  // The view points into the list's own string, so it must be used while the warning or fit is
  // still alive.
  return i < figures.size() ? std::string_view(figures[i]) : std::string_view();
}

// Names the parameter and its remedy. Without a figure it is worded as not determined at all; with
// one, as hardly determined, quoting the first figure.
std::string undetermined(const rf::CoilFitWarning& w, Language language) {
  // L is the starting choice, so any parameter other than kR and kC is worded as L.
  TextId name = TextId::kFitParameterL, remedy = TextId::kFitRemedyL;
  if (w.parameter == rf::CoilFitParameter::kR) {
    name = TextId::kFitParameterR;
    remedy = TextId::kFitRemedyR;
  } else if (w.parameter == rf::CoilFitParameter::kC) {
    name = TextId::kFitParameterC;
    remedy = TextId::kFitRemedyC;
  }
  if (w.figures.empty())
    return textWith(TextId::kFitNotDetermined, language,
                    {text(name, language), text(remedy, language)});
  return textWith(TextId::kFitHardlyDetermined, language,
                  {text(name, language), figure(w.figures, 0), text(remedy, language)});
}

// Maps the kinds that need one text and up to three figures. kPoorlyDetermined gives kNone because
// fitWarningText has already sent it to undetermined.
TextId warningId(rf::CoilFitWarningKind kind) {
  switch (kind) {
    case rf::CoilFitWarningKind::kActivePointsDropped:
      return TextId::kFitActivePointsDropped;
    case rf::CoilFitWarningKind::kDroppedPointsRaiseR:
      return TextId::kFitDroppedPointsRaiseR;
    case rf::CoilFitWarningKind::kCarrierOutsideBand:
      return TextId::kFitCarrierOutsideBand;
    case rf::CoilFitWarningKind::kResidualTooLarge:
      return TextId::kFitResidualTooLarge;
    case rf::CoilFitWarningKind::kInductanceFalls:
      return TextId::kFitInductanceFalls;
    case rf::CoilFitWarningKind::kSearchStoppedAtLimit:
      return TextId::kFitSearchStoppedAtLimit;
    case rf::CoilFitWarningKind::kPoorlyDetermined:
      break;
  }
  return TextId::kNone;
}

// The first two figures belong to the main sentence. Counts of dropped and outside points follow,
// each listed when its count is above zero, so a figure's place depends on which clauses appear.
std::string tooFew(const rf::CoilFit& fit, const std::vector<std::string>& figures,
                   Language language) {
  std::string words = textWith(TextId::kFitTooFewPoints, language,
                               {figure(figures, 0), figure(figures, 1)});
  // With both kinds left out, dropped points read figure 2 and outside points figure 3; with
  // outside points alone, their count is figure 2.
  std::size_t next = 2;
  if (fit.pointsDropped > 0)
    words += textWith(TextId::kFitTooFewDropped, language, {figure(figures, next++)});
  if (fit.pointsOutsideBand > 0)
    words += textWith(TextId::kFitTooFewOutside, language, {figure(figures, next)});
  return words;
}

}  // namespace

std::string fitWarningText(const rf::CoilFitWarning& w, Language language) {
  if (w.kind == rf::CoilFitWarningKind::kPoorlyDetermined) return undetermined(w, language);
  // Three figures are passed whatever the kind; {"20", "60"} gives an empty third one, which that
  // kind's sentence does not need.
  return textWith(warningId(w.kind), language,
                  {figure(w.figures, 0), figure(w.figures, 1), figure(w.figures, 2)});
}

std::string fitRefusalText(const rf::CoilFit& fit, Language language) {
  if (!fit.refusal) return {};
  // Binding this reference relies on the check above, as there is no refusal to look into when the
  // fit succeeded.
  const std::vector<std::string>& f = fit.refusal->figures;
  switch (fit.refusal->reason) {
    case rf::CoilFitRefusalReason::kInvalidOptions:
      return std::string(text(TextId::kFitInvalidOptions, language));
    case rf::CoilFitRefusalReason::kInvalidPoint: {
      // A refusal made elsewhere without the fault keeps its own words.
      if (fit.refusal->point_fault == rf::CoilFitPointFault::kNone) return fit.refusal->text;
      // Frequency is the starting choice: a point fault that is neither of the two impedance
      // faults gets the frequency sentence.
      TextId id = TextId::kFitPointFrequency;
      if (fit.refusal->point_fault == rf::CoilFitPointFault::kImpedanceNotFinite)
        id = TextId::kFitPointImpedanceNotFinite;
      else if (fit.refusal->point_fault == rf::CoilFitPointFault::kImpedanceZero)
        id = TextId::kFitPointImpedanceZero;
      return textWith(id, language, {figure(f, 0), figure(f, 1)});
    }
    case rf::CoilFitRefusalReason::kDuplicateFrequency:
      return textWith(TextId::kFitDuplicateFrequency, language, {figure(f, 0)});
    case rf::CoilFitRefusalReason::kTooFewPoints:
      return tooFew(fit, f, language);
    case rf::CoilFitRefusalReason::kNotInductive:
      // With the low end's frequency: the reactance there; without: L not clear of 0.
      return f.empty() ? std::string(text(TextId::kFitNoInductance, language))
                       : textWith(TextId::kFitLowEndNotInductive, language, {figure(f, 0)});
    case rf::CoilFitRefusalReason::kSearchFailed:
      return std::string(text(TextId::kFitSearchFailed, language));
    case rf::CoilFitRefusalReason::kModelDoesNotFit:
      return textWith(TextId::kFitModelDoesNotFit, language, {figure(f, 0)});
  }
  // Reached by a reason the switch does not list, which keeps the fit's own words.
  return fit.refusal->text;
}

}  // namespace antenna::forms::tuner
