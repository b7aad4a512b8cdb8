// The work of one workbench frame after an edit, without the widgets' own
// text updates: the model's recompute of the window's start inputs (a 701-point
// sweep, a 1,000-trial spread), then the four plots built and painted at the
// size their views have in the window at its start size, as each PlotView does
// when it is given the new results.
//
//   frame/recompute            tuner::recompute alone
//   frame/build_four_plots     drawPlot for each view: the figures alone
//   frame/redraw_four_plots    drawPlot and paintFigure for each view
//   frame/recompute_and_redraw both: the frame's work, held to 16 ms
//
// The view sizes are read from a TunerWindow built offscreen, so they follow
// the window's layout. Needs QT_QPA_PLATFORM=offscreen on a machine without a
// display.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QWidget>
#include <array>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/tuner/texts.h"
#include "logic/tuner/recompute.h"
#include "logic/tuner/tuner_plots.h"
#include "logic/tuner/window_fields.h"
#include "qt/controls/application_startup.h"
#include "qt/plot_painter.h"
#include "qt/tuner_window.h"

namespace {

namespace ft = antenna::forms::tuner;
namespace tuner = antenna::tuner;

struct View {
  tuner::TunerPlot which;
  const char* control;
  ft::TextId title;
  QSize size;
};

std::array<View, 4> gViews = {{
    {tuner::TunerPlot::kSmith, "SmithPlot", ft::TextId::kSmithPlotTitle, {}},
    {tuner::TunerPlot::kImpedance, "ImpedancePlot", ft::TextId::kImpedancePlotTitle, {}},
    {tuner::TunerPlot::kReturnLoss, "ReturnLossPlot", ft::TextId::kReturnLossPlotTitle, {}},
    {tuner::TunerPlot::kCurrent, "CurrentPlot", ft::TextId::kCurrentPlotTitle, {}},
}};

// The window's start inputs with the sweep and spread this row is named for.
tuner::TunerInputs frameInputs() {
  tuner::TunerInputs in = tuner::readWindow(tuner::defaultEntries()).inputs;
  in.sweep.points = 701;
  in.spread_trials = 1000;
  return in;
}

// The options the windows hand recompute (their own plots are drawn per view).
antenna::plot::ChartOptions recomputeOptions() {
  antenna::plot::ChartOptions o;
  o.font_px = 11;
  return o;
}

// A result that is not the full one would time less work than a frame does.
void check(const tuner::TunerResults& r) {
  if (!r.errors.empty()) throw std::runtime_error("recompute: " + r.errors.front());
  if (r.sweep.points.size() != 701) throw std::runtime_error("recompute: sweep is not 701 points");
  if (!r.spread || r.spread->trials != 1000)
    throw std::runtime_error("recompute: no spread of 1000 trials");
  if (!r.Q) throw std::runtime_error("recompute: no Q");
}

// As the windows' plot builders do.
const antenna::plot::Figure& build(const tuner::TunerInputs& in, tuner::TunerResults& r,
                                   const View& v) {
  antenna::plot::ChartOptions o;
  o.width_px = v.size.width();
  o.height_px = v.size.height();
  o.font_px = 11;
  o.title = std::string(ft::text(v.title, ft::Language::kEnglish));
  tuner::drawPlot(in, r, v.which, o);
  const antenna::plot::Figure& figure = tuner::figureOf(r, v.which);
  if (figure.items.empty()) throw std::runtime_error(std::string(v.control) + ": nothing drawn");
  return figure;
}

void redraw(const tuner::TunerInputs& in, tuner::TunerResults& r) {
  for (const View& v : gViews) {
    const antenna::plot::Figure& figure = build(in, r, v);
    QImage image(v.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    antenna::qt::paintFigure(painter, figure);
  }
}

std::string gLabel;

// Checks the untimed first frame, so a wrong result stops the run.
bool ready(benchmark::State& state, const tuner::TunerInputs& in) {
  try {
    tuner::TunerResults r = tuner::recompute(in, recomputeOptions());
    check(r);
    redraw(in, r);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return false;
  }
  state.SetLabel(gLabel);
  return true;
}

void BM_recompute(benchmark::State& state) {
  const tuner::TunerInputs in = frameInputs();
  if (!ready(state, in)) return;
  for (auto _ : state) benchmark::DoNotOptimize(tuner::recompute(in, recomputeOptions()));
}

void BM_redraw(benchmark::State& state) {
  const tuner::TunerInputs in = frameInputs();
  if (!ready(state, in)) return;
  tuner::TunerResults r = tuner::recompute(in, recomputeOptions());
  for (auto _ : state) redraw(in, r);
}

void BM_build(benchmark::State& state) {
  const tuner::TunerInputs in = frameInputs();
  if (!ready(state, in)) return;
  tuner::TunerResults r = tuner::recompute(in, recomputeOptions());
  for (auto _ : state)
    for (const View& v : gViews) benchmark::DoNotOptimize(build(in, r, v));
}

void BM_recomputeAndRedraw(benchmark::State& state) {
  const tuner::TunerInputs in = frameInputs();
  if (!ready(state, in)) return;
  for (auto _ : state) {
    tuner::TunerResults r = tuner::recompute(in, recomputeOptions());
    redraw(in, r);
    benchmark::DoNotOptimize(r);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::string_view title = ft::text(ft::TextId::kWindowTitle, ft::Language::kEnglish);
  auto app = antenna::qt::startApplication(
      argc, argv, QString::fromUtf8(title.data(), qsizetype(title.size())));
  {
    // The start size of antenna_tuner's main.
    antenna::qt::TunerWindow window;
    window.resize(1024, 700);
    window.show();
    QCoreApplication::processEvents();
    for (View& v : gViews) v.size = window.control(v.control)->size();
  }
  gLabel = "701 points, 1000 trials; plots";
  std::string last;
  for (const View& v : gViews) {
    const std::string size = std::to_string(v.size.width()) + "×" + std::to_string(v.size.height());
    if (size != last) gLabel += " " + size;
    last = size;
  }
  benchmark::RegisterBenchmark("frame/recompute", BM_recompute);
  benchmark::RegisterBenchmark("frame/build_four_plots", BM_build);
  benchmark::RegisterBenchmark("frame/redraw_four_plots", BM_redraw);
  benchmark::RegisterBenchmark("frame/recompute_and_redraw", BM_recomputeAndRedraw);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
