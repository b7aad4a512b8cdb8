#pragma once
// What both tuner windows (Qt and Win32) share between their controls and the
// model: which edit holds which field, what each choice's items stand for and
// how the whole window's texts and choices become one TunerInputs. Each back
// end only reads its controls into a WindowEntries, marks the controls the
// reading refuses and shows the results; the words for both come from
// forms/tuner (read_out_texts.h, refusal_texts.h), in the window's language.
//
//   WindowEntries e;  e.texts["CoilInductanceEdit"] = "635.61"; ... (every edit)
//   e.source = 1 (typed), e.preset = kCustomQIndex, e.series = 2 (E24), e.pairs = true
//   WindowReading w = readWindow(e);  // no mark holds a refusal
//   recompute(w.inputs).parts[kRext].exact_SI -> 1.2373 Ω
#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logic/tuner/field_parse.h"
#include "logic/tuner/tuner_inputs.h"
#include "logic/tuner/tuner_results.h"

namespace antenna::tuner {

// An edit of the window and the field its text sets. The diameter and side a
// both hold the outline's first size; which one counts follows the shape.
struct EditField {
  std::string_view control;
  TunerField field;
};
extern const std::span<const EditField> kWindowEditFields;

// The preset choice's last item: Q typed in the Q field. The items before it
// are the reference pages' protocol rows.
inline constexpr int kCustomQIndex = 2;

// Everything the user set in the window: each edit's text by control name,
// each choice's item index, the parallel-pairs check.
struct WindowEntries {
  std::map<std::string_view, std::string, std::less<>> texts;
  int source = 1;
  int shape = 0;
  int topology = 0;
  int preset = kCustomQIndex;
  int series = 2;
  bool pairs = true;
};

// The entries that show the model's defaults: the window's start.
WindowEntries defaultEntries();

// Each drop-down list and the item the entries select in it.
struct ChoiceSelection {
  std::string_view control;
  int index;
};
std::array<ChoiceSelection, 5> choiceSelections(const WindowEntries& entries);

// An edit and why its text was refused; no refusal for a text the model took.
struct EditMark {
  std::string_view control;
  std::optional<FieldRefusal> refusal;
};

struct WindowReading {
  TunerInputs inputs;
  std::vector<EditMark> marks;  // one per edit, in kWindowEditFields' order
  // The Q the chosen protocol preset stands for; it replaces the Q field's
  // text, which is then read-only.
  std::optional<double> preset_Q;
};

// Reads every edit, the ones the choices make unused too (so garbage anywhere
// is marked); only the used ones reach the inputs, a refused one leaves the
// value of `base` there so the rest still computes. What no control holds (a
// measurement, stepped parts, a design's sweep) comes from `base` too. A
// missing text reads as empty.
WindowReading readWindow(const WindowEntries& entries, const TunerInputs& base = {});

// The edits a problem is about (a zero spacing between turns names
// TraceSpacingEdit), so the back end can mark them too; of the diameter and
// side a only the one the shape uses.
std::vector<std::string_view> editsNamedBy(const InputProblem& problem,
                                           const WindowEntries& entries);

// The Za text the new topology brings when the field still shows the old
// topology's default; nullopt when the user typed another value.
std::optional<std::string> zaTextForTopology(int from_topology, int to_topology,
                                             std::string_view za_text);

// The Q field's text for a preset's Q.
std::string presetQText(double Q);

}  // namespace antenna::tuner
