#pragma once
// |Z| and phase against frequency, in two panels over one frequency axis (two
// y axes on one panel make the reader guess which curve goes with which): the
// tuning window as bands, the carrier as a line, the values there in a note.
//   ImpedanceData d;  d.sweeps = {predicted, measured};  d.window = TuningWindow{};
//   Figure f = impedanceChart(d);   // panels[0]: |Z| in ohm, panels[1]: phase in degrees
#include <optional>
#include <vector>

#include "plot/chart_data.h"
#include "plot/figure.h"

namespace antenna::plot {

struct ImpedanceData {
  std::vector<Sweep> sweeps;
  std::optional<TuningWindow> window;
  // The top of the |Z| axis; 0: automatic, the largest |Z| but at most ten
  // times the window's |Z|, so that a parallel resonance of thousands of ohms
  // does not flatten the region around the match into the axis. What runs
  // off the top is clipped and its largest value is given in the note.
  double max_ohm = 0;
};

// Phase in degrees on a fixed axis, -90..90 in 30 degree steps (-180..180 in
// 60 when a value lies beyond). Throws std::invalid_argument as smithChart,
// and for a max_ohm that is negative or not finite.
Figure impedanceChart(const ImpedanceData& data, const ChartOptions& options = {});

}  // namespace antenna::plot
