// What the tuner window shows that its inputs decide, kept apart from the
// window's construction: this is the one place the computation is wired in.
//
// Every change of a field or choice reads the whole window again into one
// tuner::TunerInputs (starting from the model's defaults), hands it to
// tuner::recompute and writes the read-outs, converting the model's SI values
// to the captions' units (pF, nH, Ω, MHz). A field whose text the model
// refuses keeps the default in the inputs, so the rest still computes; the
// field gets a red frame, the model's sentence as its tool tip, and the
// sentence is listed under Reasons. Each plot gets a builder that draws the
// results' figure again at the plot's own size.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cmath>
#include <complex>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/tuner/texts.h"
#include "logic/tuner/field_parse.h"
#include "logic/tuner/recompute.h"
#include "logic/tuner/tuner_plots.h"
#include "qt/plot_painter.h"
#include "qt/tuner_window.h"
#include "rf/plain_number.h"
#include "rf/protocol_limits.h"

namespace antenna::qt {

namespace ft = forms::tuner;
using tuner::TunerField;

namespace {

// The edits that hold one typed field each. The diameter and side a both
// hold the outline's first size; which one counts follows the shape.
struct EditField {
  std::string_view control;
  TunerField field;
};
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

// The choices' items in the table's order (forms/tuner/controls.cpp).
constexpr tuner::CoilSource kSources[] = {tuner::CoilSource::kGeometry, tuner::CoilSource::kTyped,
                                          tuner::CoilSource::kMeasurement};
constexpr tuner::TunerTopology kTopologies[] = {
    tuner::TunerTopology::kSingleEnded, tuner::TunerTopology::kDifferential,
    tuner::TunerTopology::kBehindEmc, tuner::TunerTopology::kBalun};
constexpr rf::ESeries kSeries[] = {rf::ESeries::E6,  rf::ESeries::E12, rf::ESeries::E24,
                                   rf::ESeries::E48, rf::ESeries::E96, rf::ESeries::E192};
constexpr int kCustomQ = 2;  // the presets' last item; the first two are the reference pages'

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

QString qs(const std::string& s) {
  return QString::fromStdString(s);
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
std::string partValue(tuner::TunerPart part, double v_SI, int digits) {
  return part == tuner::TunerPart::kRext ? num(v_SI, digits) + " \u03A9"
                                         : num(v_SI / 1e-12, digits) + " pF";
}

std::string join(const std::vector<std::string>& items, std::string_view separator) {
  std::string s;
  for (const std::string& item : items) s += (s.empty() ? "" : std::string(separator)) + item;
  return s;
}

// The Q a reference page's preset stands for.
std::optional<double> presetQ(int index, std::string* name) {
  const std::vector<rf::ProtocolLimit> rows = rf::referencePageLimits();
  if (index < 0 || index >= kCustomQ || static_cast<std::size_t>(index) >= rows.size())
    return std::nullopt;
  if (name) *name = rows[static_cast<std::size_t>(index)].name;
  return rf::maxQ(rows[static_cast<std::size_t>(index)]);
}

void markField(QWidget* edit, const std::string& message) {
  const bool refused = !message.empty();
  if (edit->property("refused").toBool() == refused && edit->toolTip() == qs(message)) return;
  edit->setProperty("refused", refused);
  edit->setToolTip(qs(message));
  edit->setStyleSheet(refused ? QStringLiteral("QLineEdit { border: 2px solid #c62828; }")
                              : QString());
}

plot::ChartOptions plotOptions(QSize size, ft::TextId title, ft::Language language) {
  plot::ChartOptions o;
  o.width_px = size.width();
  o.height_px = size.height();
  o.font_px = 11;
  o.title = std::string(ft::text(title, language));
  return o;
}

}  // namespace

void TunerWindow::setStartTexts() {
  const tuner::TunerInputs defaults;
  for (const EditField& e : kEditFields)
    static_cast<QLineEdit*>(control(e.control))->setText(qs(tuner::fieldText(defaults, e.field)));
  static_cast<QComboBox*>(control("CoilSourceChoice"))
      ->setCurrentIndex(indexOf(kSources, defaults.coil_source));
  static_cast<QComboBox*>(control("CoilShapeChoice"))
      ->setCurrentIndex(defaults.geometry.outline == rf::CoilOutline::Circular ? 1 : 0);
  static_cast<QComboBox*>(control("TopologyChoice"))
      ->setCurrentIndex(indexOf(kTopologies, defaults.topology));
  zaTopology_ = indexOf(kTopologies, defaults.topology);
  // The default target is a typed Q (the reference pages' 35), no preset.
  static_cast<QComboBox*>(control("PresetChoice"))->setCurrentIndex(kCustomQ);
  static_cast<QComboBox*>(control("PartSeriesChoice"))
      ->setCurrentIndex(indexOf(kSeries, defaults.series));
  static_cast<QCheckBox*>(control("ParallelPairsCheck"))
      ->setChecked(defaults.parts_use == tuner::PartsUse::kPairs);
}

void TunerWindow::recompute() {
  const ft::Language language = language_;
  const auto edit = [this](std::string_view name) {
    return static_cast<QLineEdit*>(control(name));
  };
  const auto choice = [this](std::string_view name) {
    return static_cast<QComboBox*>(control(name))->currentIndex();
  };

  // What the fields do not hold (a measurement, stepped parts, a design's
  // sweep) comes from base_; the fields and choices decide the rest.
  auto in = std::make_shared<tuner::TunerInputs>(base_);
  in->Q_preset.clear();
  in->coil_source = itemAt(kSources, choice("CoilSourceChoice"));
  const bool circle = choice("CoilShapeChoice") == 1;
  in->geometry.outline = circle ? rf::CoilOutline::Circular : rf::CoilOutline::Rectangular;

  // A new topology brings its own Za unless the user typed another one.
  const int topology = choice("TopologyChoice");
  in->topology = itemAt(kTopologies, topology);
  if (topology != zaTopology_) {
    tuner::TunerInputs was;
    was.Za_ohm = tuner::defaultZa_ohm(itemAt(kTopologies, zaTopology_));
    QLineEdit* za = edit("TargetImpedanceEdit");
    if (za->text().trimmed() == qs(tuner::fieldText(was, TunerField::kZa))) {
      was.Za_ohm = tuner::defaultZa_ohm(in->topology);
      const QSignalBlocker quiet(za);
      za->setText(qs(tuner::fieldText(was, TunerField::kZa)));
    }
    zaTopology_ = topology;
  }

  // A preset's Q stands in the Q field, read-only; Custom Q reads the field.
  QLineEdit* quality = edit("QualityEdit");
  const int preset = choice("PresetChoice");
  std::string presetName;
  if (const std::optional<double> Q = presetQ(preset, &presetName)) {
    in->Q_preset = presetName;
    const QSignalBlocker quiet(quality);
    quality->setText(qs(num(*Q, 6)));
  }
  quality->setReadOnly(preset != kCustomQ);

  in->series = itemAt(kSeries, choice("PartSeriesChoice"));
  in->parts_use = static_cast<QCheckBox*>(control("ParallelPairsCheck"))->isChecked()
                      ? tuner::PartsUse::kPairs
                      : tuner::PartsUse::kSingles;

  // Every field is read, the ones the choices make unused too, so garbage
  // anywhere is marked; only the used ones reach the inputs.
  std::vector<std::string> refused;
  for (const EditField& e : kEditFields) {
    QLineEdit* field = edit(e.control);
    const std::string text = field->text().toStdString();
    const bool unused =
        (e.control == "OutlineDiameterEdit" && !circle) ||
        ((e.control == "OutlineSideAEdit" || e.control == "OutlineSideBEdit") && circle) ||
        (e.control == "QualityEdit" && preset != kCustomQ);
    std::string message;
    if (e.field == TunerField::kCapacitorTolerancePct && field->text().trimmed().isEmpty()) {
      // Empty: the series' own grade, for capacitors and the resistor alike.
      tuner::clearField(*in, TunerField::kCapacitorTolerancePct);
      tuner::clearField(*in, TunerField::kResistorTolerancePct);
    } else if (unused) {
      message = tuner::parseField(e.field, text).message;
    } else if (auto bad = tuner::setField(*in, e.field, text)) {
      message = *bad;
    } else if (e.field == TunerField::kCapacitorTolerancePct) {
      tuner::setField(*in, TunerField::kResistorTolerancePct, text);
    }
    markField(field, message);
    if (!message.empty()) refused.push_back(message);
  }

  plot::ChartOptions options;
  options.font_px = 11;
  auto r = std::make_shared<tuner::TunerResults>(tuner::recompute(*in, options));

  // The model's own refusals name their field as the parse messages do.
  for (const std::string& error : r->errors)
    for (const EditField& e : kEditFields) {
      const std::string prefix = std::string(tuner::fieldName(e.field)) + ":";
      QLineEdit* field = edit(e.control);
      if (error.rfind(prefix, 0) == 0 && !field->isReadOnly() &&
          !field->property("refused").toBool())
        markField(field, error);
    }

  const auto show = [this](std::string_view name, const std::string& text) {
    QWidget* w = control(name);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
      // One line: several items side by side, and the start in view.
      line->setText(qs(text).replace(QChar('\n'), QStringLiteral("; ")));
      line->setCursorPosition(0);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(w))
      box->setPlainText(qs(text));
  };

  const bool computed = r->errors.empty();
  std::vector<std::string> exact, standard, error;
  for (tuner::TunerPart part : tuner::kAllTunerParts) {
    const tuner::PartResult& p = r->parts[static_cast<std::size_t>(part)];
    const std::string name = tuner::partName(part);
    if (p.exact_SI > 0) exact.push_back(name + " " + partValue(part, p.exact_SI, 5));
    std::vector<std::string> values;
    for (double v : p.fitted_values_SI)
      values.push_back(part == tuner::TunerPart::kRext ? num(v, 4) : num(v / 1e-12, 4));
    if (!values.empty())
      standard.push_back(name + " " + join(values, " \u2016 ") +
                         (part == tuner::TunerPart::kRext ? " \u03A9" : " pF") +
                         (p.stepped ? " *" : ""));
    if (p.exact_SI > 0) error.push_back(name + " " + signedNum(p.fitted_error_rel * 100, 3));
  }
  show("ExactPartsReadOut", join(exact, ", "));
  show("StandardPartsReadOut", join(standard, ", "));
  show("PartErrorReadOut", join(error, ", "));

  std::string fr = r->Fr_Hz ? num(*r->Fr_Hz / 1e6, 6) : r->missing_Fr;
  if (r->current_peak_Hz) fr += " (current peak " + num(*r->current_peak_Hz / 1e6, 6) + ")";
  show("ResonanceReadOut", computed ? fr : "");
  show("ResultQualityReadOut", !computed ? "" : r->Q ? num(*r->Q, 4) : r->missing_Q);
  const bool analysed = computed && !r->sweep.points.empty();
  show("InputImpedanceReadOut", analysed ? ohms(r->Zin_ohm) : "");
  show("ReturnLossReadOut", !analysed                          ? ""
                            : std::isfinite(r->return_loss_dB) ? num(r->return_loss_dB, 4)
                                                               : "\u221E (exact match)");
  show("TuningWindowReadOut",
       !analysed ? ""
                 : std::string(r->inside_window ? "inside" : "outside") + " |Z| " +
                       num(r->window.Z_ohm, 4) + " \u03A9 \u00B1 " +
                       num(r->window.Z_tolerance_fraction * 100, 3) + " %, \u00B1 " +
                       num(r->window.phase_tolerance_deg, 3) + "\u00B0");
  std::vector<std::string> protocols;
  for (const rf::ProtocolCheck& c : r->protocols)
    protocols.push_back(c.limitName + ": " + (c.withinLimit ? "within" : "over") + ", Q " +
                        num(c.Q, 4) + (c.withinLimit ? " \u2264 " : " > ") + num(c.maxQ, 4));
  show("ProtocolReadOut", join(protocols, "\n"));
  show("YieldReadOut", !computed   ? ""
                       : r->spread ? num(r->spread->yield * 100, 4) + " (of " +
                                         std::to_string(r->spread->trials) + " trials)"
                                   : r->missing_spread);
  show("AdviceReadOut", r->advice ? join(r->advice->steps, "\n") : r->missing_advice);

  std::vector<std::string> reasons = refused;
  for (const std::string& e : r->errors) reasons.push_back(e);
  if (!r->no_match.empty()) reasons.push_back(r->no_match);
  for (const std::string& n : r->notes) reasons.push_back(n);
  show("ReasonsReadOut", join(reasons, "\n"));

  show("MeasurementFileReadOut", in->measurement ? in->measurement->path : std::string());
  std::string fit;
  if (r->fit && r->fit->refusal)
    fit = r->fit->refusal->text;
  else if (r->fit)
    fit = "L " + num(r->fit->L_H.value / 1e-9, 5) + " nH, R " + num(r->fit->R_ohm.value, 4) +
          " \u03A9, C " + num(r->fit->C_F.value / 1e-12, 4) + " pF, SRF " +
          num(r->fit->selfResonance_Hz.value / 1e6, 5) + " MHz, residual " +
          num(r->fit->residual_pct, 3) + " %";
  show("FitReadOut", fit);
  inputs_ = in;
  results_ = r;

  // Each plot draws the results again at its own size, titled in the window's language.
  const auto plot = [&](std::string_view name, ft::TextId title,
                        plot::Figure tuner::TunerResults::*figure) {
    static_cast<PlotView*>(control(name))->setBuilder([=](QSize size) {
      if (!r->errors.empty()) throw std::invalid_argument(r->errors.front());
      tuner::drawPlots(*in, *r, plotOptions(size, title, language));
      return (*r).*figure;
    });
  };
  plot("SmithPlot", ft::TextId::kSmithPlotTitle, &tuner::TunerResults::smith);
  plot("ImpedancePlot", ft::TextId::kImpedancePlotTitle, &tuner::TunerResults::impedance);
  plot("ReturnLossPlot", ft::TextId::kReturnLossPlotTitle, &tuner::TunerResults::return_loss);
  plot("CurrentPlot", ft::TextId::kCurrentPlotTitle, &tuner::TunerResults::current);
}

}  // namespace antenna::qt
