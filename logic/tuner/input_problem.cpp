/*
 * Turns a problem into the fields to mark and into its English sentence. Both functions switch on
 * the kind and read just the members that kind fills. Where such a member is absent they fall back
 * to an empty field list or a general phrase, so a partly filled problem can still be shown.
 */
#include "logic/tuner/input_problem.h"

namespace antenna::tuner {
namespace {

std::optional<TunerField> fieldOf(rf::CoilInput input) {
  switch (input) {
    case rf::CoilInput::OuterA:
      return TunerField::kOuterA;
    case rf::CoilInput::OuterB:
      return TunerField::kOuterB;
    case rf::CoilInput::Turns:
      return TunerField::kTurns;
    case rf::CoilInput::Width:
      return TunerField::kWidth;
    case rf::CoilInput::Spacing:
      return TunerField::kSpacing;
    case rf::CoilInput::Thickness:
      return TunerField::kThickness;
    default:
      return std::nullopt;  // the workbench sets the options itself
  }
}

// A problem with too few figures shows "?" in its sentence instead of reading past the end of the
// vector.
std::string figure(const InputProblem& p, std::size_t i) {
  return i < p.figures.size() ? p.figures[i] : std::string("?");
}

}  // namespace

std::vector<TunerField> problemFields(const InputProblem& p) {
  switch (p.kind) {
    case ProblemKind::kFieldValue:
      if (p.refusal) return {p.refusal->field};
      break;
    case ProblemKind::kSweepOrder:
      return {TunerField::kSweepFrom, TunerField::kSweepTo};
    case ProblemKind::kCoilLayout:
      // A layout problem marks a field only when the broken input has one in the workbench;
      // otherwise the list stays empty and the sentence alone explains it.
      if (p.coil_input)
        if (auto field = fieldOf(p.coil_input->input)) return {*field};
      break;
    case ProblemKind::kUnknownPreset:
      return {TunerField::kQ};
    // A kind added to the enum lands here and marks nothing until it gets its own case.
    default:
      break;
  }
  return {};
}

// This switch has no default, so a compiler that warns about unhandled enum values points out a
// new kind. Without a case such a kind shows its bare `text`.
std::string problemMessage(const InputProblem& p) {
  switch (p.kind) {
    case ProblemKind::kFieldValue:
      return p.refusal ? refusalMessage(*p.refusal) : std::string("a field holds a bad value");
    case ProblemKind::kUnknownPreset:
      return "Q: \"" + p.text + "\" is not a known protocol preset";
    case ProblemKind::kSweepOrder:
      return "sweep: \"sweep to\" must lie above \"sweep from\" (got " + figure(p, 0) + " to " +
             figure(p, 1) + " MHz)";
    case ProblemKind::kCoilLayout:
      return "coil geometry: " +
             (p.coil_input ? rf::describe(*p.coil_input, p.outline) : std::string("not usable"));
    case ProblemKind::kNoInductance:
      return "coil geometry: " + std::string(rf::inductanceModelName(p.model)) +
             " gives no inductance for this coil";
    case ProblemKind::kNoResistance:
      return "coil geometry: no resistance can be estimated for this coil";
    case ProblemKind::kModelNotForOutline:
      return "coil geometry: " + std::string(rf::inductanceModelName(p.model)) +
             " does not apply to this outline";
    case ProblemKind::kNoMeasurement:
      return "coil from a measurement: no measurement is loaded";
    case ProblemKind::kTunedMeasurement:
      return "coil from a measurement: the loaded measurement is of the tuned antenna, not of "
             "the coil alone";
    case ProblemKind::kFitRefused:
      // Here `text` is the measurement's file, so it leads the sentence and the reason follows the
      // colon.
      return p.text + ": " + (p.fit_refusal ? p.fit_refusal->text : std::string("no fit"));
    // The engine's `text` is a whole sentence already and is returned as it stands below.
    case ProblemKind::kEngine:
      break;
  }
  return p.text;
}

InputProblem engineProblem(std::string sentence) {
  InputProblem p;
  p.kind = ProblemKind::kEngine;
  p.text = std::move(sentence);
  return p;
}

}  // namespace antenna::tuner
