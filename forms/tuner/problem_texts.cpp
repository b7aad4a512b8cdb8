/*
 * Turns the model's reasons for not computing, and the coil model's caveats, into sentences in the
 * window's language. Both public functions switch on the code the model reports and fill a table
 * pattern with figures that arrive already formatted as text. A refused field value goes on to
 * refusalText, and a coil layout fault to coilLayoutText, which joins the field's label to the
 * rule it breaks. A case without a translated sentence leaves its switch and returns the engine's
 * own wording. Nothing is kept between calls.
 */
#include "forms/tuner/problem_texts.h"

#include "forms/tuner/controls.h"
#include "forms/tuner/refusal_texts.h"
#include "forms/tuner/texts.h"
#include "logic/tuner/window_fields.h"

namespace antenna::forms::tuner {
namespace {

namespace model = antenna::tuner;
using model::ProblemKind;
using model::TunerField;

// The edit that holds a field; the outline picks the diameter or side a.
std::string_view controlOf(TunerField field, rf::CoilOutline outline) {
  // The outer size is answered before the table search because two edits can show it, and the
  // search takes the first row for a field without looking at the outline. A circular outline
  // gives OutlineDiameterEdit, any other gives OutlineSideAEdit.
  if (field == TunerField::kOuterA)
    return outline == rf::CoilOutline::Circular ? "OutlineDiameterEdit" : "OutlineSideAEdit";
  for (const model::EditField& e : model::kWindowEditFields)
    if (e.field == field) return e.control;
  // The empty view means that no edit holds the field. problemText tests for it to choose another
  // label, so a new fallback name here would change which label the user reads.
  return {};
}

// The field as its screen reader names it; a field no edit holds (it comes
// from a design file) by the model's name for it.
std::string fieldLabel(TunerField field, rf::CoilOutline outline, Language language) {
  // A null row covers both a field without an edit, whose control name is empty, and a name the
  // control table lacks. Both then fall back to the model's name, which does not follow the
  // language.
  if (const ControlRow* row = findControl(controlOf(field, outline)))
    return std::string(text(row->accessibleName, language));
  return std::string(model::fieldName(field));
}

// Gives the second half of a sentence only, without a field name; coilLayoutText puts the name in
// front. A kBelowLeast rule with the bound "0.1" gives "must be at least 0.1".
std::string coilRule(const rf::CoilInputError& e, Language language) {
  switch (e.kind) {
    case rf::CoilInputRule::kNotFinite:
      return std::string(text(TextId::kCoilRuleNotFinite, language));
    case rf::CoilInputRule::kNotPositive:
      return std::string(text(TextId::kCoilRuleNotPositive, language));
    case rf::CoilInputRule::kNegative:
      return std::string(text(TextId::kCoilRuleNegative, language));
    case rf::CoilInputRule::kBelowLeast:
      // The bound is already text and goes in as it stands, so its digits and rounding are settled
      // by whoever filled the error.
      return textWith(TextId::kCoilRuleBelowLeast, language, {e.bound});
    case rf::CoilInputRule::kAboveMost:
      return textWith(TextId::kCoilRuleAboveMost, language, {e.bound});
    case rf::CoilInputRule::kZeroWithSeveralTurns:
      return std::string(text(TextId::kCoilRuleZeroWithSeveralTurns, language));
  }
  // The switch has no default, which lets a compiler that checks enum switches point at a newly
  // added rule. Until such a rule has a row of its own, the user reads the engine's text here.
  return e.rule;
}

// Words one broken geometry rule as label plus rule. A spacing of 0 with several turns gives, in
// English, "coil geometry: Trace spacing s (mm) must be greater than zero when there is more than
// one turn".
std::string coilLayoutText(const model::InputProblem& p, Language language) {
  // Must stay ahead of the lines below, which dereference coil_input. Without it neither the field
  // nor the rule is known, so the general sentence is all that can be said.
  if (!p.coil_input) return std::string(text(TextId::kProblemCoilGeometry, language));
  // Several fields may come back, but only the first names the problem. An empty list is a valid
  // answer too, and front() on it would be undefined, hence the test before its use.
  const std::vector<TunerField> fields = model::problemFields(p);
  // The workbench sets the estimate's options itself; a broken one is the
  // engine's to word.
  const std::string name = fields.empty()
                               ? std::string(rf::coilInputName(p.coil_input->input, p.outline))
                               : fieldLabel(fields.front(), p.outline, language);
  // The label fills {1} and the rule {2}, so a rule text has to read on from a name in both
  // languages.
  return textWith(TextId::kProblemCoilLayout, language, {name, coilRule(*p.coil_input, language)});
}

// These names are filled into the middle of other sentences, so they are noun phrases with an
// article where English needs one: "coil geometry: the calculator's N^1.8 rule gives no inductance
// for this coil".
std::string modelName(rf::InductanceModel m, Language language) {
  switch (m) {
    case rf::InductanceModel::CalculatorRule:
      return std::string(text(TextId::kModelCalculatorRule, language));
    case rf::InductanceModel::ModifiedWheeler:
      return std::string(text(TextId::kModelModifiedWheeler, language));
    case rf::InductanceModel::CurrentSheet:
      return std::string(text(TextId::kModelCurrentSheet, language));
    case rf::InductanceModel::SegmentSum:
      return std::string(text(TextId::kModelSegmentSum, language));
  }
  // A model value without a case above still gets a name, the engine's own, so the sentence around
  // it never has a hole.
  return std::string(rf::inductanceModelName(m));
}

// Reads a figure by position without trusting the list's length. With figures {"14"} index 0 gives
// "14" and index 1 gives "?", where plain indexing would read past the end.
std::string figure(const std::vector<std::string>& figures, std::size_t i) {
  return i < figures.size() ? figures[i] : std::string("?");
}

}  // namespace

// A case either returns its sentence or breaks, and break means the engine's sentence at the end.
// A new kind that has no translation yet can therefore simply break.
std::string problemText(const model::InputProblem& p, Language language) {
  switch (p.kind) {
    case ProblemKind::kFieldValue:
      // Without a refusal there is no field and no reason to word, and the two returns below would
      // dereference an empty value.
      if (!p.refusal) break;
      // The control's name is preferred since refusalText looks up the screen-reader label by it.
      // For a field no edit holds, the model's field name is passed instead, and refusalText uses
      // that string itself as the label when no control row matches.
      if (std::string_view control = controlOf(p.refusal->field, p.outline); !control.empty())
        return refusalText(control, *p.refusal, language);
      return refusalText(model::fieldName(p.refusal->field), *p.refusal, language);
    case ProblemKind::kUnknownPreset:
      return textWith(TextId::kProblemUnknownPreset, language,
                      {fieldLabel(TunerField::kQ, p.outline, language), p.text});
    // The figures are taken by position, the start first and the end second. With {"14", "13"} the
    // English sentence ends in "(got 14 to 13 MHz)".
    case ProblemKind::kSweepOrder:
      return textWith(TextId::kProblemSweepOrder, language,
                      {figure(p.figures, 0), figure(p.figures, 1)});
    case ProblemKind::kCoilLayout:
      return coilLayoutText(p, language);
    case ProblemKind::kNoInductance:
      return textWith(TextId::kProblemNoInductance, language, {modelName(p.model, language)});
    case ProblemKind::kNoResistance:
      return std::string(text(TextId::kProblemNoResistance, language));
    case ProblemKind::kModelNotForOutline:
      return textWith(TextId::kProblemModelNotForOutline, language,
                      {modelName(p.model, language)});
    case ProblemKind::kNoMeasurement:
      return std::string(text(TextId::kProblemNoMeasurement, language));
    case ProblemKind::kTunedMeasurement:
      return std::string(text(TextId::kProblemTunedMeasurement, language));
    // The text before the colon is p.text. A missing fit refusal leaves the part after the colon
    // empty instead of being dereferenced.
    case ProblemKind::kFitRefused:
      return textWith(TextId::kProblemFitRefused, language,
                      {p.text, p.fit_refusal ? p.fit_refusal->text : std::string()});
    case ProblemKind::kEngine:
      break;
  }
  // A rule the checks missed: the engine's own sentence.
  return model::problemMessage(p);
}

// The figures are matched to the placeholders by position only, so their order in the note is part
// of the contract with the model. A figure the note lacks shows as "?".
std::string coilWarningText(const rf::CoilWarningNote& note, Language language) {
  const std::vector<std::string>& f = note.figures;
  switch (note.code) {
    case rf::CoilWarning::FillRatioOutOfRange:
      return textWith(TextId::kCoilWarningFillRatio, language, {figure(f, 0)});
    case rf::CoilWarning::SpacingAboveThreeWidths:
      return textWith(TextId::kCoilWarningSpacing, language, {figure(f, 0)});
    // The threshold is not multiplied out here but comes as the fourth figure. With {"30", "2.1",
    // "13.56", "40.68"} the English ends in "is below 3 x 13.56 MHz = 40.68 MHz", so the third and
    // fourth figures have to agree.
    case rf::CoilWarning::SelfResonanceBelowThreeCarriers:
      return textWith(TextId::kCoilWarningSelfResonance, language,
                      {figure(f, 0), figure(f, 1), figure(f, 2), figure(f, 3)});
    case rf::CoilWarning::TurnsDoNotFit:
      return textWith(TextId::kCoilWarningTurnsDoNotFit, language,
                      {figure(f, 0), figure(f, 1), figure(f, 2)});
    case rf::CoilWarning::RectangleAsSquare:
      return textWith(TextId::kCoilWarningRectangleAsSquare, language,
                      {figure(f, 0), figure(f, 1), figure(f, 2)});
    case rf::CoilWarning::WholeTurnsOnly:
      return textWith(TextId::kCoilWarningWholeTurnsOnly, language, {figure(f, 0)});
    case rf::CoilWarning::NoStatedErrorBand:
      return std::string(text(TextId::kCoilWarningNoErrorBand, language));
    case rf::CoilWarning::CalibratedOnOtherOutline:
    case rf::CoilWarning::CalibrationFactorLarge:
      break;  // the workbench does not calibrate
  }
  // Reached by the two calibration codes and by a value outside the enum; the note's own text is
  // shown untranslated.
  return note.text;
}

}  // namespace antenna::forms::tuner
