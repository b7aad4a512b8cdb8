#pragma once
// The antenna's current per volt of source against frequency, in mA/V, with
// the -3 dB bandwidth shaded between its edges and the level peak/sqrt(2) drawn
// across it; the note gives B and the Q = f0/B it implies.
//   CurrentData d;  d.curves = {{"predicted", SweepKind::Predicted, f_Hz, I_A_per_V}};
//   d.bandwidth = Bandwidth{13.37e6, 13.76e6, 13.56e6};
//   Figure f = currentChart(d);
#include <optional>
#include <string>
#include <vector>

#include "plot/chart_data.h"
#include "plot/figure.h"

namespace antenna::plot {

struct CurrentCurve {
  std::string label;
  SweepKind kind = SweepKind::Predicted;
  std::vector<double> f_Hz;
  std::vector<double> I_A_per_V;  // magnitude of the coil current per volt of source EMF
};

// The edges where the first curve falls to 1/sqrt(2) of its peak, and the
// centre frequency the Q is given for (the resonance; 0: the geometric mean
// of the edges).
struct Bandwidth {
  double f_low_Hz = 0;
  double f_high_Hz = 0;
  double f_centre_Hz = 0;
};

struct CurrentData {
  std::vector<CurrentCurve> curves;
  std::optional<Bandwidth> bandwidth;
};

// Throws std::invalid_argument for curves whose lengths differ, a bandwidth
// whose edges are not finite and ascending, or unusable options.
Figure currentChart(const CurrentData& data, const ChartOptions& options = {});

}  // namespace antenna::plot
