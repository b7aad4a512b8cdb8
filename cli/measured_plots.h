#pragma once
// The plots a "fit" or "judge" request asks for with "plots": a measurement
// overlaid on what the engine predicts, as standalone SVG texts:
//   "plots": ["smith", "impedance"]  ->  "svg": {"smith": "<?xml ...", "impedance": "<?xml ..."}
// The measured curve is drawn as measured (thin, with its samples as dots),
// the model as a prediction (solid), so a sparse sweep is not taken for a
// model.
#include <complex>
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/request_keys.h"
#include "plot/chart_data.h"
#include "rf/impedance_point.h"

namespace antenna::cli {

// The names in "plots" (each "smith" or "impedance", none twice); empty when
// the key is absent.
std::vector<std::string> requestedPlots(RequestKeys& keys);

struct PlotCurves {
  std::vector<plot::Sweep> sweeps;
  double Zref_ohm = 50;  // the Smith chart's centre
  std::optional<plot::TuningWindow> window;
  std::string subtitle;
  bool showMatch = false;  // the Smith chart's mark at its centre
};

// A measurement of more than this many points is drawn from every n-th one.
inline constexpr std::size_t kMaxPlottedPoints = 2000;

plot::Sweep measuredSweep(std::string label, const std::vector<rf::ImpedancePoint>& points);
// `points` frequencies evenly from `from_Hz` to `to_Hz` (a span around a
// single frequency when they are equal).
plot::Sweep predictedSweep(std::string label, double from_Hz, double to_Hz, int points,
                           const std::function<std::complex<double>(double)>& impedance);

// {"smith": "<svg ...", "impedance": "..."} for the names asked.
nlohmann::ordered_json plotsAnswer(const std::vector<std::string>& names, const PlotCurves& curves);

}  // namespace antenna::cli
