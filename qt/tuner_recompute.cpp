// What the tuner window shows that its inputs decide, kept apart from the
// window's construction: this is the one place the computation is wired in.
//
// Every change of a field or choice reads the whole window again into one
// tuner::TunerInputs (starting from the model's defaults), hands it to
// tuner::recompute and writes the read-outs, converting the model's SI values
// to the captions' units (pF, nH, Ω, MHz). A field whose text the model
// refuses keeps the default in the inputs, so the rest still computes; the
// field gets a red frame, the model's sentence as its tool tip, and the
// sentence, in the window's language, is listed under Reasons. Each plot
// gets a builder that draws the results' figure again at the plot's own size.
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

#include "forms/tuner/chart_wording.h"
#include "forms/tuner/problem_texts.h"
#include "forms/tuner/read_out_texts.h"
#include "forms/tuner/refusal_texts.h"
#include "forms/tuner/texts.h"
#include "logic/tuner/field_parse.h"
#include "logic/tuner/recompute.h"
#include "logic/tuner/tuner_plots.h"
#include "logic/tuner/window_fields.h"
#include "qt/plot_painter.h"
#include "qt/tuner_window.h"

namespace antenna::qt {

namespace ft = forms::tuner;
using tuner::TunerField;

namespace {

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

void markField(QWidget* edit, const std::string& message) {
  const bool refused = !message.empty();
  if (edit->property("refused").toBool() == refused && edit->toolTip() == qs(message)) return;
  edit->setProperty("refused", refused);
  edit->setToolTip(qs(message));
  edit->setStyleSheet(refused ? QStringLiteral("QLineEdit { border: 2px solid #c62828; }")
                              : QString());
}

}  // namespace

void TunerWindow::setStartTexts() {
  showEntries(tuner::defaultEntries());
}

void TunerWindow::recompute() {
  const ft::Language language = language_;
  const auto edit = [this](std::string_view name) {
    return static_cast<QLineEdit*>(control(name));
  };
  const auto choice = [this](std::string_view name) {
    return static_cast<QComboBox*>(control(name))->currentIndex();
  };

  // A new topology brings its own Za unless the user typed another one.
  const int topology = choice("TopologyChoice");
  QLineEdit* za = edit("TargetImpedanceEdit");
  if (const auto text = tuner::zaTextForTopology(zaTopology_, topology, za->text().toStdString())) {
    const QSignalBlocker quiet(za);
    za->setText(qs(*text));
  }
  zaTopology_ = topology;

  tuner::WindowEntries entries;
  for (const tuner::EditField& e : tuner::kWindowEditFields)
    entries.texts[e.control] = edit(e.control)->text().toStdString();
  entries.source = choice("CoilSourceChoice");
  entries.shape = choice("CoilShapeChoice");
  entries.topology = topology;
  entries.preset = choice("PresetChoice");
  entries.series = choice("PartSeriesChoice");
  entries.pairs = static_cast<QCheckBox*>(control("ParallelPairsCheck"))->isChecked();
  tuner::WindowReading reading = tuner::readWindow(entries, document_.base());

  // A preset's Q stands in the Q field, read-only; Custom Q reads the field.
  QLineEdit* quality = edit("QualityEdit");
  if (reading.preset_Q) {
    const QSignalBlocker quiet(quality);
    quality->setText(qs(tuner::presetQText(*reading.preset_Q)));
  }
  quality->setReadOnly(!!reading.preset_Q);
  const ft::WordedMarks marks = ft::wordMarks(reading.marks, language);
  for (const auto& [name, message] : marks.marks) markField(edit(name), message);
  auto in = std::make_shared<tuner::TunerInputs>(reading.inputs);

  plot::ChartOptions options;
  options.font_px = 11;
  auto r = std::make_shared<tuner::TunerResults>(tuner::recompute(*in, options));

  // The model's own refusals name their field as the parse messages do.
  for (const tuner::InputProblem& problem : r->errors)
    for (std::string_view name : tuner::editsNamedBy(problem, entries)) {
      QLineEdit* field = edit(name);
      if (!field->isReadOnly() && !field->property("refused").toBool())
        markField(field, ft::problemText(problem, language));
    }

  auto texts = ft::readOutTexts(*r, marks.refused, language);
  // The measurement's own read-outs: its file and the coil fitted to it.
  texts.emplace_back("MeasurementFileReadOut",
                     in->measurement ? in->measurement->path : std::string());
  texts.emplace_back("FitReadOut", ft::fitText(*r, language));
  for (const auto& [name, text] : texts) {
    QWidget* w = control(name);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
      // One line: several items side by side, and the start in view.
      line->setText(qs(ft::oneLine(text)));
      line->setCursorPosition(0);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
      box->setPlainText(qs(text));
    }
  }

  document_.computed(in, r);

  // Each plot draws the results again at its own size, titled in the window's language.
  const auto plot = [&](std::string_view name, ft::TextId title, tuner::TunerPlot which) {
    static_cast<PlotView*>(control(name))->setBuilder([=](QSize size) {
      if (!r->errors.empty())
        throw std::invalid_argument(ft::problemText(r->errors.front(), language));
      tuner::drawPlot(*in, *r, which,
                      ft::viewOptions(size.width(), size.height(), title, language));
      return tuner::figureOf(*r, which);
    });
  };
  for (const ft::PlotControl& p : ft::kPlotControls) plot(p.control, p.title, p.plot);
}

}  // namespace antenna::qt
