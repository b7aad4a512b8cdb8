/*
 * Words the refusal of a typed value, and does the same for a whole list of edit marks.
 * refusalText finds the field's label through its control name and takes the unit and example from
 * the model, then picks a pattern by reason: some reasons quote what was typed, others the value
 * that was read from it. wordMarks calls it for the marks that carry a refusal and returns the
 * sentences twice, once by edit and once as a plain list that readOutTexts can put first among the
 * reasons.
 */
#include "forms/tuner/refusal_texts.h"

#include "forms/long_text_cut.h"
#include "forms/tuner/controls.h"
#include "forms/tuner/texts.h"

namespace antenna::forms::tuner {
namespace {

using antenna::forms::LongTextCut;
using antenna::forms::cutLongText;
using antenna::tuner::RefusalReason;

// The model reads "Ohm" as the unit one can type anywhere; the window's
// captions show Ω, and so do its sentences.
std::string shownUnit(std::string_view unit) {
  // Only the exact spelling "Ohm" is replaced; other units are shown as the model writes them.
  return unit == "Ohm" ? std::string("\u03A9") : std::string(unit);
}

// "635.61 nH", "5%", "2": a value with the field's unit as one writes it.
std::string withUnit(std::string_view number, std::string_view unit) {
  // Without this test a plain count would end in a stray space.
  if (unit.empty()) return std::string(number);
  // Percent is written close to its number, other units after a space: "5%" but "635.61 nH".
  return std::string(number) + (unit == "%" ? "" : " ") + shownUnit(unit);
}

// What the user typed, as a sentence quotes it: whole when short; else its
// start, "…" and its length.
std::string quoted(std::string_view typed, Language language) {
  // Pasted text can be very long, and the sentence has to stay readable in a read-out. The length
  // is put behind the start so the user can tell that the quotation is not the whole entry.
  const LongTextCut cut = cutLongText(typed);
  if (!cut.cut) return std::string(typed);
  return std::string(cut.start) + "\u2026" +
         textWith(TextId::kQuotedLength, language, {std::to_string(cut.codePoints)});
}

}  // namespace

// The control may also be a name without a control row, as problemText passes for fields that only
// a design file holds; that string then serves as the label in either language.
std::string refusalText(std::string_view control, const antenna::tuner::FieldRefusal& r,
                        Language language) {
  const ControlRow* row = findControl(control);
  const std::string name(row ? text(row->accessibleName, language) : control);
  const std::string_view unit = antenna::tuner::fieldUnit(r.field);
  const std::string_view example = antenna::tuner::fieldExample(r.field);
  // Built before the switch although only the range and sign reasons use it. The reasons about
  // unreadable text quote r.typed instead, since there is no accepted value to show.
  const std::string got = withUnit(r.got, unit);
  switch (r.reason) {
    case RefusalReason::kEmpty:
      return textWith(TextId::kRefusalEmpty, language, {name, example});
    case RefusalReason::kNotANumber: {
      // A field with a unit shows both ways to type its example, "635.61 or 635.61 nH", while a
      // field without one shows the bare number.
      const std::string hint = unit.empty() ? std::string(example)
                                            : textWith(TextId::kRefusalExampleWithUnit, language,
                                                       {example, withUnit(example, unit)});
      return textWith(TextId::kRefusalNotANumber, language,
                      {name, quoted(r.typed, language), hint});
    }
    case RefusalReason::kTooLarge:
      return textWith(TextId::kRefusalTooLarge, language, {name, quoted(r.typed, language)});
    case RefusalReason::kNotAUnit:
      // The same reason needs two sentences: a field without a unit asks the user to drop it, the
      // others name a unit to use, with Ω in place of "Ohm".
      return unit.empty() ? textWith(TextId::kRefusalTakesNoUnit, language,
                                     {name, quoted(r.typed, language)})
                          : textWith(TextId::kRefusalNotAUnit, language,
                                     {name, quoted(r.typed, language), shownUnit(unit)});
    case RefusalReason::kNotFinite:
      return textWith(TextId::kRefusalNotFinite, language, {name});
    case RefusalReason::kNotPositive:
      return textWith(TextId::kRefusalNotPositive, language, {name, got});
    case RefusalReason::kNegative:
      return textWith(TextId::kRefusalNegative, language, {name, got});
    case RefusalReason::kPercentRange:
      return textWith(TextId::kRefusalPercentRange, language, {name, got});
    case RefusalReason::kCountRange:
      // The limits come from the refusal and are not repeated here, so the sentence states the
      // range that was really checked. With limits 1 and 20 and an entry of 0 it reads "must be a
      // whole number from 1 to 20 (got 0)".
      return textWith(TextId::kRefusalCountRange, language, {name, r.least, r.most, got});
  }
  // Reached only by a reason outside the cases above; the label alone still tells the user which
  // field is meant.
  return name;
}

// The marks list gets an entry for every mark, in the order given, while the refused list is
// shorter and holds only the failures.
WordedMarks wordMarks(const std::vector<antenna::tuner::EditMark>& marks, Language language) {
  WordedMarks out;
  for (const antenna::tuner::EditMark& mark : marks) {
    std::string worded;
    if (mark.refusal) {
      worded = refusalText(mark.control, *mark.refusal, language);
      // Copies the sentence, and has to come before the move below, which leaves the string
      // without dependable content.
      out.refused.push_back(worded);
    }
    // An accepted edit gets an empty sentence, not a missing entry. The control name is stored as
    // a view, so its characters must outlive the returned marks.
    out.marks.emplace_back(mark.control, std::move(worded));
  }
  return out;
}

}  // namespace antenna::forms::tuner
