#pragma once
// Return loss against frequency, RL = -20 log10 |Gamma| with Gamma against the
// reference impedance, in dB as a positive number. The axis grows downward (0 dB
// at the top), so a good match is a dip as on a VNA's |S11| trace; the axis
// and the note under the title say so.
//   ReturnLossData d;  d.Zref_ohm = 50;  d.sweeps = {predicted};
//   Figure f = returnLossChart(d);   // the typical road: a dip of 26.2 dB near 13.56 MHz
#include <vector>

#include "plot/chart_data.h"
#include "plot/figure.h"

namespace antenna::plot {

struct ReturnLossData {
  double Zref_ohm = 50;
  std::vector<Sweep> sweeps;
};

// The axis reaches at least 10 dB and at most 60 dB; a deeper dip (an exact
// match is infinite) runs off the bottom. Throws std::invalid_argument as smithChart.
Figure returnLossChart(const ReturnLossData& data, const ChartOptions& options = {});

// -20 log10 |Gamma|: infinite for a perfect match, NaN where Gamma is not defined.
double returnLoss_dB(std::complex<double> Z_ohm, double Zref_ohm);

}  // namespace antenna::plot
