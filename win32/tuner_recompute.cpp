// What the tuner window shows that its inputs decide, kept apart from the
// window's construction: this is the one place the computation is wired in.
//
// Every change of a field or choice reads the whole window again into
// tuner::WindowEntries, which the model's window_fields turn into one
// TunerInputs (the Qt window does the same), hands them to tuner::recompute
// and writes the read-outs in the wording both windows share. A field whose
// text the model refuses keeps the default in the inputs, so the rest still
// computes; the field shows on a pale red ground, and the model's sentence is
// listed under Reasons. Each plot gets a builder that draws the results'
// figure again at the plot's own size.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/tuner/chart_wording.h"
#include "forms/tuner/controls.h"
#include "forms/tuner/problem_texts.h"
#include "forms/tuner/read_out_texts.h"
#include "forms/tuner/refusal_texts.h"
#include "forms/tuner/texts.h"
#include "logic/tuner/recompute.h"
#include "logic/tuner/tuner_plots.h"
#include "logic/tuner/window_fields.h"
#include "win32/controls/wide_text.h"
#include "win32/plot_painter.h"
#include "win32/tuner_window.h"

namespace antenna::win32 {

namespace ft = forms::tuner;

namespace {

int selection(HWND combo) {
  return static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
}

}  // namespace

void TunerWindow::setStartTexts() {
  showEntries(tuner::defaultEntries());
}

void TunerWindow::recompute() {
  const ft::Language language = language_;

  // A new topology brings its own Za unless the user typed another one.
  const int topology = selection(control("TopologyChoice"));
  if (const auto text = tuner::zaTextForTopology(zaTopology_, topology,
                                                 controlText(control("TargetImpedanceEdit"))))
    setText("TargetImpedanceEdit", *text);
  zaTopology_ = topology;

  tuner::WindowEntries entries;
  for (const tuner::EditField& e : tuner::kWindowEditFields)
    entries.texts[e.control] = controlText(control(e.control));
  entries.source = selection(control("CoilSourceChoice"));
  entries.shape = selection(control("CoilShapeChoice"));
  entries.topology = topology;
  entries.preset = selection(control("PresetChoice"));
  entries.series = selection(control("PartSeriesChoice"));
  entries.pairs = SendMessageW(control("ParallelPairsCheck"), BM_GETCHECK, 0, 0) == BST_CHECKED;
  const tuner::WindowReading reading = tuner::readWindow(entries, document_.base());

  // A preset's Q stands in the Q field, read-only; Custom Q reads the field.
  HWND quality = control("QualityEdit");
  if (reading.preset_Q) setText("QualityEdit", tuner::presetQText(*reading.preset_Q));
  SendMessageW(quality, EM_SETREADONLY, reading.preset_Q ? TRUE : FALSE, 0);
  const ft::WordedMarks marks = ft::wordMarks(reading.marks, language);
  for (const auto& [name, message] : marks.marks) markField(name, message);

  auto in = std::make_shared<tuner::TunerInputs>(reading.inputs);
  plot::ChartOptions options;
  options.font_px = 11;
  auto r = std::make_shared<tuner::TunerResults>(tuner::recompute(*in, options));

  // The model's own refusals name their field as the parse messages do.
  for (const tuner::InputProblem& problem : r->errors)
    for (std::string_view name : tuner::editsNamedBy(problem, entries)) {
      const bool readOnly = (GetWindowLongPtrW(control(name), GWL_STYLE) & ES_READONLY) != 0;
      if (!readOnly && refusal(name).empty()) markField(name, ft::problemText(problem, language));
    }

  auto texts = ft::readOutTexts(*r, marks.refused, language);
  // The measurement's own read-outs: its file and the coil fitted to it.
  texts.emplace_back("MeasurementFileReadOut",
                     in->measurement ? in->measurement->path : std::string());
  texts.emplace_back("FitReadOut", ft::fitText(*r, language));
  for (const auto& [name, text] : texts) {
    const bool multiLine = (GetWindowLongPtrW(control(name), GWL_STYLE) & ES_MULTILINE) != 0;
    setText(name, multiLine ? text : ft::oneLine(text));
  }

  document_.computed(in, r);

  // Each plot draws the results again at its own size, titled in the window's language.
  const auto plot = [&](std::string_view name, ft::TextId title, tuner::TunerPlot which) {
    PlotView::of(control(name))->setBuilder([=](SIZE size) {
      if (!r->errors.empty())
        throw std::invalid_argument(ft::problemText(r->errors.front(), language));
      tuner::drawPlot(*in, *r, which, ft::viewOptions(size.cx, size.cy, title, language));
      return tuner::figureOf(*r, which);
    });
  };
  for (const ft::PlotControl& p : ft::kPlotControls) plot(p.control, p.title, p.plot);
}

}  // namespace antenna::win32
