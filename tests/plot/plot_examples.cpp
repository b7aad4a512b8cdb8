// The example charts, written as SVG into a folder for the eye (and for the
// user guide's screenshots): plot_examples <folder> [width height].
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>

#include "plot/current_chart.h"
#include "plot/histogram_chart.h"
#include "plot/impedance_chart.h"
#include "plot/return_loss_chart.h"
#include "plot/smith_chart.h"
#include "plot/svg_writer.h"
#include "tests/plot/typical_road.h"

using namespace antenna::plot;

namespace {

// An open that fails leaves the stream in a failed state and the output does nothing, so the one
// test after writing reports that too. The folder must already exist, because ofstream creates no
// directories.
bool write(const std::string& folder, const std::string& name, const Figure& figure) {
  std::ofstream out(folder + "/" + name + ".svg", std::ios::binary);
  out << toSvg(figure);
  if (!out) std::cerr << "cannot write " << folder << "/" << name << ".svg\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  // The count includes the program name: 2 means a folder alone, 4 a folder with width and height.
  // A width without a height is refused. Exit code 2 marks wrong usage, 1 a chart that could not
  // be written.
  if (argc != 2 && argc != 4) {
    std::cerr << "usage: plot_examples <folder> [width height]\n";
    return 2;
  }
  const std::string folder = argv[1];
  const testing::Network design;
  const Sweep predicted = testing::sweep(design, "predicted", SweepKind::Predicted, 701);
  const Sweep measured = testing::measured();
  ChartOptions options;
  if (argc == 4) {
    options.width_px = std::atof(argv[2]);
    options.height_px = std::atof(argv[3]);
  }
  options.subtitle =
      "Typical road: 635.61 nH, 0.31 \u03a9; Rext 1.24 \u03a9, C1 38.16 pF, C2 178.80 pF";

  SmithData smith;
  smith.sweeps = {predicted, measured};
  smith.window = TuningWindow{};
  // The same 2000 impedances are plotted here and turned into phases for the histogram below, so
  // both charts show the same trials.
  smith.spread_Z_ohm = testing::spread(2000);
  bool ok = write(folder, "smith", smithChart(smith, options));

  ImpedanceData impedance;
  impedance.sweeps = {predicted, measured};
  impedance.window = TuningWindow{};
  // Unlike &&, the &= still calls write after an earlier failure, so the remaining charts are
  // attempted.
  ok &= write(folder, "impedance", impedanceChart(impedance, options));

  ReturnLossData rl;
  rl.sweeps = {predicted, measured};
  ok &= write(folder, "return_loss", returnLossChart(rl, options));

  CurrentData current;
  current.curves = {testing::current(design, 701)};
  // Reads the curve stored on the line before, so the order matters.
  current.bandwidth = testing::bandwidthOf(current.curves[0]);
  ok &= write(folder, "current", currentChart(current, options));

  HistogramData histogram;
  for (const auto& z : smith.spread_Z_ohm)
    histogram.sample.push_back(std::arg(z) * 180 / std::numbers::pi);
  histogram.quantity = "Phase of Zin at 13.56 MHz";
  histogram.unit = "\u00b0";
  // std::arg returns radians; the nominal value needs the same conversion to degrees as the
  // sample.
  histogram.nominal = std::arg(testing::inputImpedance(design, 13.56e6)) * 180 / std::numbers::pi;
  histogram.accept = {{-10, 10}};
  // A copy, so size and subtitle carry over while the title applies to the histogram alone.
  ChartOptions histogramOptions = options;
  histogramOptions.title = "Spread of the phase, 2000 trials";
  ok &= write(folder, "histogram", histogramChart(histogram, histogramOptions));
  return ok ? 0 : 1;
}
