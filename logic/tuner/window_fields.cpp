#include "logic/tuner/window_fields.h"

#include <cmath>
#include <complex>
#include <string>

#include "rf/plain_number.h"
#include "rf/protocol_limits.h"

namespace antenna::tuner {

namespace {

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

template <typename T, std::size_t N>
int indexOf(const T (&items)[N], T value) {
  for (std::size_t i = 0; i < N; ++i)
    if (items[i] == value) return static_cast<int>(i);
  return 0;
}

template <typename T, std::size_t N>
T itemAt(const T (&items)[N], int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? items[index] : items[0];
}

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::string num(double v, int digits = 5) {
  return rf::plainNumber(v, digits);
}

std::string signedNum(double v, int digits) {
  return (v > 0 ? "+" : v < 0 ? "\u2212" : "") + num(std::abs(v), digits);
}

std::string ohms(std::complex<double> Z) {
  return num(Z.real()) + (Z.imag() < 0 ? " \u2212 j" : " + j") + num(std::abs(Z.imag()));
}

// A part's value in the caption's unit: Ω for Rext, pF for the capacitors.
std::string partValue(TunerPart part, double v_SI, int digits) {
  return part == TunerPart::kRext ? num(v_SI, digits) + " \u03A9"
                                  : num(v_SI / 1e-12, digits) + " pF";
}

std::string join(const std::vector<std::string>& items, std::string_view separator) {
  std::string s;
  for (const std::string& item : items) s += (s.empty() ? "" : std::string(separator)) + item;
  return s;
}

// The Q a reference page's preset stands for, and the row's name.
std::optional<double> presetQ(int index, std::string* name) {
  const std::vector<rf::ProtocolLimit> rows = rf::referencePageLimits();
  if (index < 0 || index >= kCustomQIndex || static_cast<std::size_t>(index) >= rows.size())
    return std::nullopt;
  if (name) *name = rows[static_cast<std::size_t>(index)].name;
  return rf::maxQ(rows[static_cast<std::size_t>(index)]);
}

}  // namespace

const std::span<const EditField> kWindowEditFields = kEditFields;

WindowEntries defaultEntries() {
  const TunerInputs defaults;
  WindowEntries e;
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
  if ((w.preset_Q = presetQ(entries.preset, &presetName))) in.Q_preset = presetName;
  const bool customQ = !w.preset_Q;
  in.series = itemAt(kSeries, entries.series);
  in.parts_use = entries.pairs ? PartsUse::kPairs : PartsUse::kSingles;

  for (const EditField& e : kEditFields) {
    const auto found = entries.texts.find(e.control);
    const std::string text = found == entries.texts.end() ? std::string() : found->second;
    const bool unused =
        (e.control == "OutlineDiameterEdit" && !circle) ||
        ((e.control == "OutlineSideAEdit" || e.control == "OutlineSideBEdit") && circle);
    std::string message;
    if (e.field == TunerField::kCapacitorTolerancePct && trimmed(text).empty()) {
      // Empty: the series' own grade, for capacitors and the resistor alike.
      clearField(in, TunerField::kCapacitorTolerancePct);
      clearField(in, TunerField::kResistorTolerancePct);
    } else if (e.control == "QualityEdit" && !customQ) {
      // The field shows the preset's Q in place of what was typed.
    } else if (unused) {
      message = parseField(e.field, text).message;
    } else if (auto bad = setField(in, e.field, text)) {
      message = *bad;
    } else if (e.field == TunerField::kCapacitorTolerancePct) {
      setField(in, TunerField::kResistorTolerancePct, text);
    }
    if (!message.empty()) w.refused.push_back(message);
    w.marks.emplace_back(e.control, std::move(message));
  }
  return w;
}

std::vector<std::string_view> editsNamedBy(std::string_view error) {
  std::vector<std::string_view> named;
  for (const EditField& e : kEditFields) {
    const std::string prefix = std::string(fieldName(e.field)) + ":";
    if (error.substr(0, prefix.size()) == prefix) named.push_back(e.control);
  }
  return named;
}

std::optional<std::string> zaTextForTopology(int from_topology, int to_topology,
                                             std::string_view za_text) {
  if (from_topology == to_topology) return std::nullopt;
  TunerInputs was;
  was.Za_ohm = defaultZa_ohm(itemAt(kTopologies, from_topology));
  if (trimmed(za_text) != fieldText(was, TunerField::kZa)) return std::nullopt;
  was.Za_ohm = defaultZa_ohm(itemAt(kTopologies, to_topology));
  return fieldText(was, TunerField::kZa);
}

std::string fitText(const TunerResults& r) {
  if (!r.fit) return {};
  if (r.fit->refusal) return r.fit->refusal->text;
  return "L " + num(r.fit->L_H.value / 1e-9, 5) + " nH, R " + num(r.fit->R_ohm.value, 4) +
         " \u03A9, C " + num(r.fit->C_F.value / 1e-12, 4) + " pF, SRF " +
         num(r.fit->selfResonance_Hz.value / 1e6, 5) + " MHz, residual " +
         num(r.fit->residual_pct, 3) + " %";
}

std::string presetQText(double Q) {
  return num(Q, 6);
}

std::vector<std::pair<std::string_view, std::string>> readOutTexts(
    const TunerResults& r, const std::vector<std::string>& refused) {
  std::vector<std::pair<std::string_view, std::string>> out;
  const auto show = [&](std::string_view name, std::string text) {
    out.emplace_back(name, std::move(text));
  };

  const bool computed = r.errors.empty();
  std::vector<std::string> exact, standard, error;
  for (TunerPart part : kAllTunerParts) {
    const PartResult& p = r.parts[static_cast<std::size_t>(part)];
    const std::string name = partName(part);
    if (p.exact_SI > 0) exact.push_back(name + " " + partValue(part, p.exact_SI, 5));
    std::vector<std::string> values;
    for (double v : p.fitted_values_SI)
      values.push_back(part == TunerPart::kRext ? num(v, 4) : num(v / 1e-12, 4));
    if (!values.empty())
      standard.push_back(name + " " + join(values, " \u2016 ") +
                         (part == TunerPart::kRext ? " \u03A9" : " pF") + (p.stepped ? " *" : ""));
    if (p.exact_SI > 0) error.push_back(name + " " + signedNum(p.fitted_error_rel * 100, 3));
  }
  show("ExactPartsReadOut", join(exact, ", "));
  show("StandardPartsReadOut", join(standard, ", "));
  show("PartErrorReadOut", join(error, ", "));

  std::string fr = r.Fr_Hz ? num(*r.Fr_Hz / 1e6, 6) : r.missing_Fr;
  if (r.current_peak_Hz) fr += " (current peak " + num(*r.current_peak_Hz / 1e6, 6) + ")";
  show("ResonanceReadOut", computed ? fr : "");
  show("ResultQualityReadOut", !computed ? "" : r.Q ? num(*r.Q, 4) : r.missing_Q);
  const bool analysed = computed && !r.sweep.points.empty();
  show("InputImpedanceReadOut", analysed ? ohms(r.Zin_ohm) : "");
  show("ReturnLossReadOut", !analysed                         ? ""
                            : std::isfinite(r.return_loss_dB) ? num(r.return_loss_dB, 4)
                                                              : "\u221E (exact match)");
  show("TuningWindowReadOut", !analysed ? ""
                                        : std::string(r.inside_window ? "inside" : "outside") +
                                              " |Z| " + num(r.window.Z_ohm, 4) + " \u03A9 \u00B1 " +
                                              num(r.window.Z_tolerance_fraction * 100, 3) +
                                              " %, \u00B1 " + num(r.window.phase_tolerance_deg, 3) +
                                              "\u00B0");
  std::vector<std::string> protocols;
  for (const rf::ProtocolCheck& c : r.protocols)
    protocols.push_back(c.limitName + ": " + (c.withinLimit ? "within" : "over") + ", Q " +
                        num(c.Q, 4) + (c.withinLimit ? " \u2264 " : " > ") + num(c.maxQ, 4));
  show("ProtocolReadOut", join(protocols, "\n"));
  show("YieldReadOut", !computed  ? ""
                       : r.spread ? num(r.spread->yield * 100, 4) + " (of " +
                                        std::to_string(r.spread->trials) + " trials)"
                                  : r.missing_spread);
  show("AdviceReadOut", r.advice ? join(r.advice->steps, "\n") : r.missing_advice);

  std::vector<std::string> reasons = refused;
  for (const std::string& e : r.errors) reasons.push_back(e);
  if (!r.no_match.empty()) reasons.push_back(r.no_match);
  for (const std::string& n : r.notes) reasons.push_back(n);
  show("ReasonsReadOut", join(reasons, "\n"));
  return out;
}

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

}  // namespace antenna::tuner
