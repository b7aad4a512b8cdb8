// A click's work with the widgets in the loop: the calculator pages of either
// program built offscreen as the windows build them, each button clicked as
// the user would (signal, slot, handler reading and writing the widgets).
//
//   click/<program>/<button>          the click alone: handler over the widgets,
//                                     text writes and the updates they schedule
//   click_repaint/<program>/<button>  the click, then a full repaint of the
//                                     button's page: an upper bound for the
//                                     frame the event loop draws afterwards
//
//   picture/decode/<id>               decoding one picture from the program's
//                                     resources (what a box's first paint does)
//   picture/scale/<id>                scaling it to its box without smoothing
//
// Every click repeats the typical road on texts the road has already filled,
// so every one succeeds (a failed click in the design tool would open a modal
// prompt). Needs QT_QPA_PLATFORM=offscreen on a machine without a display.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "forms/program_title.h"
#include "qt/calculator_page_set.h"
#include "qt/controls/application_startup.h"
#include "qt/controls/picture_box.h"
#include "qt/controls/picture_decoder.h"
#include "qt/controls/tabbed_notebook.h"

namespace {

using antenna::qt::CalculatorPageSet;
using antenna::Program;

struct Road {
  const char* label;
  Program program;
  std::vector<const char*> buttons;  // in the order of the typical road
};

const Road kRoads[] = {
    {"design", Program::DesignTool,
     {"Button1", "Button2", "BitBtn1", "Button5", "Button6", "Button3"}},
    {"compact", Program::CompactCalculator,
     {"Button1", "Button2", "BitBtn1", "Button5", "Button3"}},
};

struct Pages {
  std::unique_ptr<QWidget> host;
  CalculatorPageSet* set = nullptr;
};

QAbstractButton* findButton(CalculatorPageSet* set, const char* name) {
  return set->notebook()->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

int pageOf(CalculatorPageSet* set, QWidget* control) {
  auto* notebook = set->notebook();
  for (int i = 0; i < notebook->pageCount(); ++i)
    if (notebook->pageWidget(i)->isAncestorOf(control)) return i;
  return -1;
}

Pages buildPages(const Road& road) {
  Pages pages;
  pages.host = std::make_unique<QWidget>();
  pages.host->resize(CalculatorPageSet::kWidth, CalculatorPageSet::kHeight);
  pages.set = new CalculatorPageSet(road.program, pages.host.get(), {0, 0});
  pages.set->FormCreate();
  pages.host->show();
  for (const char* name : road.buttons) findButton(pages.set, name)->click();
  QCoreApplication::processEvents();
  return pages;
}

void registerRoad(const Road& road, CalculatorPageSet* set) {
  for (const char* name : road.buttons) {
    QAbstractButton* button = findButton(set, name);
    const int page = pageOf(set, button);
    const std::string suffix = std::string(road.label) + "/" + name;
    benchmark::RegisterBenchmark(("click/" + suffix).c_str(), [button](benchmark::State& state) {
      for (auto _ : state) button->click();
    });
    benchmark::RegisterBenchmark(("click_repaint/" + suffix).c_str(),
                                 [set, button, page](benchmark::State& state) {
                                   set->notebook()->setCurrentIndex(page);
                                   QWidget* shown = set->notebook()->pageWidget(page);
                                   QCoreApplication::processEvents();
                                   for (auto _ : state) {
                                     button->click();
                                     shown->repaint();
                                   }
                                 });
  }
}

// The pictures the compact calculator's first frame shows: the header and the
// first page's two, each at the size of its box.
struct FirstFramePicture {
  const char* id;
  QSize box;
};
const FirstFramePicture kFirstFramePictures[] = {
    {"Image8", {625, 65}}, {"Image1", {369, 305}}, {"Image3", {233, 177}}};

void registerPictures() {
  for (const FirstFramePicture& p : kFirstFramePictures) {
    const std::string id = p.id;
    benchmark::RegisterBenchmark(("picture/decode/" + id).c_str(), [id](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(antenna::qt::loadPicture(id));
    });
    const QSize box = p.box;
    benchmark::RegisterBenchmark(("picture/scale/" + id).c_str(), [id, box](benchmark::State& state) {
      const QImage picture = antenna::qt::loadPicture(id);
      for (auto _ : state)
        benchmark::DoNotOptimize(antenna::qt::scaleWithoutSmoothing(picture, box));
    });
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto app = antenna::qt::startApplication(argc, argv, QString::fromUtf8(antenna::forms::kProgramTitle));
  std::vector<Pages> all;
  for (const Road& road : kRoads) {
    all.push_back(buildPages(road));
    registerRoad(road, all.back().set);
  }
  registerPictures();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
