/*
 * Translates both ways between a window's raw entries, texts by control name and choices by index,
 * and the tuner's typed inputs. One table ties edits to fields, and its order drives the defaults,
 * the reading, the marks and the edits a problem names. Reading settles the choices first, because
 * the shape and the preset decide which texts may reach the inputs; then each edit is parsed and
 * gets its mark. The small index helpers turn anything unknown into the first item, so a bad
 * selection never reads outside a table.
 */
#include "logic/tuner/window_fields.h"

#include <algorithm>
#include <string>

#include "rf/plain_number.h"
#include "rf/protocol_limits.h"

namespace antenna::tuner {

namespace {

// kOuterA stands in two rows, for side a and for the diameter. unusedEdit rules out one of them
// for each shape, so code that writes fields or names edits from this table has to ask it first.
constexpr EditField kEditFields[] = {
    {"OutlineSideAEdit", TunerField::kOuterA},
    {"OutlineSideBEdit", TunerField::kOuterB},
    {"OutlineDiameterEdit", TunerField::kOuterA},
    {"CoilTurnsEdit", TunerField::kTurns},
    {"TraceWidthEdit", TunerField::kWidth},
    {"TraceSpacingEdit", TunerField::kSpacing},
    {"CopperThicknessEdit", TunerField::kThickness},
    {"CoilInductanceEdit", TunerField::kCoilL},
    {"CoilResistanceEdit", TunerField::kCoilR},
    {"CoilCapacitanceEdit", TunerField::kCoilC},
    {"QualityEdit", TunerField::kQ},
    {"TargetImpedanceEdit", TunerField::kZa},
    {"FilterInductanceEdit", TunerField::kL0},
    {"FilterCapacitanceEdit", TunerField::kC0},
    {"ToleranceEdit", TunerField::kCapacitorTolerancePct},
};

// The choices' items in the order of forms/tuner/controls.cpp.
constexpr CoilSource kSources[] = {CoilSource::kGeometry, CoilSource::kTyped,
                                   CoilSource::kMeasurement};
constexpr TunerTopology kTopologies[] = {TunerTopology::kSingleEnded, TunerTopology::kDifferential,
                                         TunerTopology::kBehindEmc, TunerTopology::kBalun};
constexpr rf::ESeries kSeries[] = {rf::ESeries::E6,  rf::ESeries::E12, rf::ESeries::E24,
                                   rf::ESeries::E48, rf::ESeries::E96, rf::ESeries::E192};

// Gives 0 for a value the table lacks, so the list then shows its first item.
template <typename T, std::size_t N>
int indexOf(const T (&items)[N], T value) {
  for (std::size_t i = 0; i < N; ++i)
    if (items[i] == value) return static_cast<int>(i);
  return 0;
}

// The lower bound is tested before the cast, as -1 would otherwise become a huge unsigned index.
// In kSeries, 2 gives E24, while -1 and 6 both give E6.
template <typename T, std::size_t N>
T itemAt(const T (&items)[N], int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? items[index] : items[0];
}

// The result is a view into the text passed in and must not outlive it. For two blanks, a 5 and
// one blank, first and last are both 2, so the length is 2 - 2 + 1 = 1.
std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  // A text of blanks alone has no first character to count from, so it ends here as empty.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::string num(double v, int digits = 5) {
  return rf::plainNumber(v, digits);
}

// The shape decides which outline sizes count: the diameter of a circle,
// the sides of a rectangle.
bool unusedEdit(std::string_view control, const WindowEntries& e) {
  const bool circle = e.shape == 1;
  return (control == "OutlineDiameterEdit" && !circle) ||
         ((control == "OutlineSideAEdit" || control == "OutlineSideBEdit") && circle);
}

// The Q a reference page's preset stands for, and the row's name.
std::optional<double> presetQ(int index, std::string* name) {
  const std::vector<rf::ProtocolLimit> rows = rf::referencePageLimits();
  // With kCustomQIndex at 2 only items 0 and 1 can be presets. The test against the row count
  // makes a shorter list read as a typed Q instead of running past its end.
  if (index < 0 || index >= kCustomQIndex || static_cast<std::size_t>(index) >= rows.size())
    return std::nullopt;
  if (name) *name = rows[static_cast<std::size_t>(index)].name;
  return rf::maxQ(rows[static_cast<std::size_t>(index)]);
}

}  // namespace

const std::span<const EditField> kWindowEditFields = kEditFields;

std::array<ChoiceSelection, 5> choiceSelections(const WindowEntries& e) {
  return {{{"CoilSourceChoice", e.source},
           {"CoilShapeChoice", e.shape},
           {"TopologyChoice", e.topology},
           {"PresetChoice", e.preset},
           {"PartSeriesChoice", e.series}}};
}

WindowEntries defaultEntries() {
  const TunerInputs defaults;
  WindowEntries e;
  // Side a and the diameter start with the same text, since both rows show kOuterA.
  for (const EditField& f : kEditFields) e.texts[f.control] = fieldText(defaults, f.field);
  e.source = indexOf(kSources, defaults.coil_source);
  e.shape = defaults.geometry.outline == rf::CoilOutline::Circular ? 1 : 0;
  e.topology = indexOf(kTopologies, defaults.topology);
  // The default target is a typed Q (the reference pages' 35), no preset.
  e.preset = kCustomQIndex;
  e.series = indexOf(kSeries, defaults.series);
  e.pairs = defaults.parts_use == PartsUse::kPairs;
  return e;
}

WindowReading readWindow(const WindowEntries& entries, const TunerInputs& base) {
  WindowReading w;
  w.inputs = base;
  TunerInputs& in = w.inputs;
  in.Q_preset.clear();  // the preset choice decides it below
  in.coil_source = itemAt(kSources, entries.source);
  const bool circle = entries.shape == 1;
  in.geometry.outline = circle ? rf::CoilOutline::Circular : rf::CoilOutline::Rectangular;
  in.topology = itemAt(kTopologies, entries.topology);
  std::string presetName;
  // The assignment is also the test. A valid preset stores its Q for the window and its name in
  // the inputs; otherwise Q_preset stays cleared and the Q field's text counts.
  if ((w.preset_Q = presetQ(entries.preset, &presetName))) in.Q_preset = presetName;
  const bool customQ = !w.preset_Q;
  in.series = itemAt(kSeries, entries.series);
  in.parts_use = entries.pairs ? PartsUse::kPairs : PartsUse::kSingles;

  // The choices are already in the inputs here, and w.inputs started as a copy of the base, so a
  // row that sets nothing keeps the base's value.
  for (const EditField& e : kEditFields) {
    const auto found = entries.texts.find(e.control);
    const std::string text = found == entries.texts.end() ? std::string() : found->second;
    const bool unused = unusedEdit(e.control, entries);
    std::optional<FieldRefusal> refusal;
    // The text is trimmed first, so blanks count as empty too and are not sent to the parser.
    if (e.field == TunerField::kCapacitorTolerancePct && trimmed(text).empty()) {
      // Empty: the series' own grade, for capacitors and the resistor alike.
      clearField(in, TunerField::kCapacitorTolerancePct);
      clearField(in, TunerField::kResistorTolerancePct);
    } else if (e.control == "QualityEdit" && !customQ) {
      // The field shows the preset's Q in place of what was typed.
    } else {
      // A refused text leaves the base's value; an unused one is only checked.
      refusal = parseField(e.field, text).refusal;
      // Without the unused test a rectangle's side a would be lost: the diameter's row comes later
      // in the table and writes the same field.
      if (!refusal && !unused) {
        setField(in, e.field, text);
        if (e.field == TunerField::kCapacitorTolerancePct)
          setField(in, TunerField::kResistorTolerancePct, text);
      }
    }
    // Pushed for every row, refused or not, which keeps the marks in step with the table. The
    // refusal is moved out, so nothing may read it after this.
    w.marks.push_back({e.control, std::move(refusal)});
  }
  return w;
}

// The names come out in table order and point at the table's own literals, so they stay valid
// after the problem and the entries are gone.
std::vector<std::string_view> editsNamedBy(const InputProblem& problem,
                                           const WindowEntries& entries) {
  std::vector<std::string_view> named;
  const std::vector<TunerField> fields = problemFields(problem);
  for (const EditField& e : kEditFields)
    if (!unusedEdit(e.control, entries) &&
        std::find(fields.begin(), fields.end(), e.field) != fields.end())
      named.push_back(e.control);
  return named;
}

std::optional<std::string> zaTextForTopology(int from_topology, int to_topology,
                                             std::string_view za_text) {
  if (from_topology == to_topology) return std::nullopt;
  TunerInputs was;
  was.Za_ohm = defaultZa_ohm(itemAt(kTopologies, from_topology));
  // This compares texts, not numbers: the default's value written with other digits counts as the
  // user's own and is kept. Only blanks around it are forgiven.
  if (trimmed(za_text) != fieldText(was, TunerField::kZa)) return std::nullopt;
  was.Za_ohm = defaultZa_ohm(itemAt(kTopologies, to_topology));
  return fieldText(was, TunerField::kZa);
}

std::string presetQText(double Q) {
  return num(Q, 6);
}

}  // namespace antenna::tuner
