#pragma once
// A histogram of a spread sample (Monte Carlo trials of Fr, Q, |Zin|, phase or
// return loss) with its percentiles drawn as lines, the nominal value and an
// acceptable range shaded. Bins as histogram.h says.
//   HistogramData d;  d.sample = phases_deg;  d.quantity = "Phase of Zin";  d.unit = "°";
//   d.nominal = -5.6;  d.accept = {{-10, 10}};
//   Figure f = histogramChart(d);   // P1, P50, P99 marked
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plot/chart_data.h"
#include "plot/figure.h"

namespace antenna::plot {

struct HistogramData {
  std::vector<double> sample;  // in the unit shown
  std::string quantity;        // "Resonance"
  std::string unit;            // "MHz"
  std::vector<double> percent_levels{1, 50, 99};
  std::optional<double> nominal;                    // the design's value without tolerances
  std::optional<std::pair<double, double>> accept;  // the range that passes, e.g. the tuning window
};

// Non-finite values are left out and counted in the note. Throws
// std::invalid_argument for a percent level outside 0..100 or unusable options.
Figure histogramChart(const HistogramData& data, const ChartOptions& options = {});

}  // namespace antenna::plot
