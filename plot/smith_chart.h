#pragma once
// The Smith chart: impedance sweeps as reflection against the reference (the
// centre is the match), the tuning window as its outline in the Gamma plane,
// the spread of a tolerance analysis as a cloud of points, and the values at
// the carrier in the note; beside the chart the legend and a magnified view
// of the centre.
//   SmithData d;  d.Zref_ohm = 50;  d.sweeps = {predicted, measured};
//   d.window = TuningWindow{50, 0.10, 10};  d.spread_Z_ohm = monteCarloZin;
//   Figure f = smithChart(d);   // grid r = 0, 0.2, 0.5, 1, 2, 5; x = -+0.2, 0.5, 1, 2, 5
//   f.panels[0]: the whole chart; f.panels[1]: the magnified centre, when drawn
#include <complex>
#include <optional>
#include <vector>

#include "plot/chart_data.h"
#include "plot/figure.h"

namespace antenna::plot {

struct SmithData {
  double Zref_ohm = 50;  // the chart's centre: the source impedance Za
  std::vector<Sweep> sweeps;
  std::optional<TuningWindow> window;
  std::vector<std::complex<double>> spread_Z_ohm;  // one impedance per trial, at the carrier
  bool show_match = true;                          // a mark at the centre
  // A second, magnified chart of the region around the match beside the
  // first, where the window and the spread are large enough to read; drawn
  // when there is a window or a spread and room for it.
  bool zoom = true;
};

// Throws std::invalid_argument for a reference that is not a positive finite
// resistance, a sweep whose lengths differ, or unusable options.
Figure smithChart(const SmithData& data, const ChartOptions& options = {});

}  // namespace antenna::plot
