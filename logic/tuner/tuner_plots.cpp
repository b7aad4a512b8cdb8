#include "logic/tuner/tuner_plots.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>

#include "plot/current_chart.h"
#include "plot/impedance_chart.h"
#include "plot/return_loss_chart.h"
#include "plot/smith_chart.h"

namespace antenna::tuner {
namespace {

std::optional<plot::Sweep> measuredSweep(const TunerInputs& inputs) {
  if (!inputs.measurement || inputs.measurement->kind != MeasurementKind::kTunedAntenna)
    return std::nullopt;
  plot::Sweep s{"measured", plot::SweepKind::Measured, {}, {}};
  for (const rf::ImpedancePoint& p : inputs.measurement->data.points) {
    s.f_Hz.push_back(p.f_Hz);
    s.Z_ohm.push_back(p.Z_ohm);
  }
  return s;
}

template <typename Draw>
void drawOne(plot::Figure& figure, TunerResults& results, const char* name, Draw draw) {
  try {
    figure = draw();
  } catch (const std::invalid_argument& e) {
    figure = plot::Figure{};
    results.notes.push_back(std::string("the ") + name + " plot cannot be drawn: " + e.what());
  }
}

}  // namespace

void drawPlots(const TunerInputs& inputs, TunerResults& results,
               const plot::ChartOptions& options) {
  plot::Sweep predicted{"Zin", plot::SweepKind::Predicted, {}, {}};
  plot::CurrentCurve current{"coil current", plot::SweepKind::Predicted, {}, {}};
  for (const rf::SweepPoint& p : results.sweep.points) {
    predicted.f_Hz.push_back(p.f_Hz);
    predicted.Z_ohm.push_back(p.Z_ohm);
    current.f_Hz.push_back(p.f_Hz);
    current.I_A_per_V.push_back(p.current_magnitude_A_per_V());
  }
  std::vector<plot::Sweep> sweeps{predicted};
  if (auto measured = measuredSweep(inputs)) sweeps.push_back(*measured);
  const rf::TuningWindow& w = results.window;
  const plot::TuningWindow window{w.Z_ohm, w.Z_tolerance_fraction, w.phase_tolerance_deg};

  drawOne(results.smith, results, "Smith chart", [&] {
    plot::SmithData data;
    data.Zref_ohm = w.Z_ohm;
    data.sweeps = sweeps;
    data.window = window;
    if (results.spread)
      for (const rf::SpreadOutcome& o : results.spread->outcomes)
        data.spread_Z_ohm.push_back(
            std::polar(o.Zin_abs_ohm, o.Zin_phase_deg * std::numbers::pi / 180));
    return plot::smithChart(data, options);
  });
  drawOne(results.impedance, results, "impedance", [&] {
    plot::ImpedanceData data;
    data.sweeps = sweeps;
    data.window = window;
    return plot::impedanceChart(data, options);
  });
  drawOne(results.return_loss, results, "return loss", [&] {
    plot::ReturnLossData data;
    data.Zref_ohm = w.Z_ohm;
    data.sweeps = sweeps;
    return plot::returnLossChart(data, options);
  });
  drawOne(results.current, results, "current", [&] {
    plot::CurrentData data;
    data.curves = {current};
    const rf::SweepResult& s = results.sweep;
    if (s.bandwidth_low_Hz && s.bandwidth_high_Hz)
      data.bandwidth =
          plot::Bandwidth{*s.bandwidth_low_Hz, *s.bandwidth_high_Hz, s.current_peak_Hz.value_or(0)};
    return plot::currentChart(data, options);
  });
}

}  // namespace antenna::tuner
