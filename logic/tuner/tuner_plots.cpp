/*
 * Builds chart descriptions from finished results and stores them in the results' own figures.
 * drawPlot() turns the sweep into curves, adds the measured trace of a tuned antenna, and hands
 * them to the chart function for the requested plot through drawOne(), which deals with a refusal.
 * drawPlots() repeats this for the whole set. The sweep, window and spread must be filled in
 * beforehand, since nothing is computed here.
 */
#include "logic/tuner/tuner_plots.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "plot/current_chart.h"
#include "plot/impedance_chart.h"
#include "plot/return_loss_chart.h"
#include "plot/smith_chart.h"

namespace antenna::tuner {
namespace {

// A measurement of the bare coil gives no trace, because its impedance is not that of the matched
// antenna the plots show.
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
    // Only std::invalid_argument counts as a refusal; other exceptions pass on to the caller. The
    // figure is emptied on refusal so that an earlier drawing does not stay in it, and the
    // remaining plots can still be drawn.
    figure = draw();
  } catch (const std::invalid_argument& e) {
    figure = plot::Figure{};
    results.notes.push_back(std::string("the ") + name + " plot cannot be drawn: " + e.what());
  }
}

}  // namespace

const plot::Figure& figureOf(const TunerResults& results, TunerPlot which) {
  switch (which) {
    case TunerPlot::kSmith:
      return results.smith;
    case TunerPlot::kImpedance:
      return results.impedance;
    case TunerPlot::kReturnLoss:
      return results.return_loss;
    case TunerPlot::kCurrent:
      // Leaves the switch for the return below it, which also gives a value outside the
      // enumerators a figure to refer to.
      break;
  }
  return results.current;
}

plot::Figure& figureOf(TunerResults& results, TunerPlot which) {
  // Casting const away is sound here because results came in as a non-const reference; the lookup
  // then exists only once.
  return const_cast<plot::Figure&>(figureOf(std::as_const(results), which));
}

void drawPlot(const TunerInputs& inputs, TunerResults& results, TunerPlot which,
              const plot::ChartOptions& options) {
  plot::Sweep predicted{"Zin", plot::SweepKind::Predicted, {}, {}};
  plot::CurrentCurve current{options.words.coil_current, plot::SweepKind::Predicted, {}, {}};
  for (const rf::SweepPoint& p : results.sweep.points) {
    predicted.f_Hz.push_back(p.f_Hz);
    predicted.Z_ohm.push_back(p.Z_ohm);
    current.f_Hz.push_back(p.f_Hz);
    current.I_A_per_V.push_back(p.current_magnitude_A_per_V());
  }
  // The predicted sweep comes first and the measured one, if there is one, second; the Smith,
  // impedance and return loss charts share this list.
  std::vector<plot::Sweep> sweeps{predicted};
  if (auto measured = measuredSweep(inputs)) sweeps.push_back(*measured);
  const rf::TuningWindow& w = results.window;
  const plot::TuningWindow window{w.Z_ohm, w.Z_tolerance_fraction, w.phase_tolerance_deg};
  plot::Figure& figure = figureOf(results, which);

  switch (which) {
    case TunerPlot::kSmith:
      // The lambdas capture locals by reference, which holds because drawOne() calls them before
      // it returns.
      return drawOne(figure, results, "Smith chart", [&] {
        plot::SmithData data;
        data.Zref_ohm = w.Z_ohm;
        data.sweeps = sweeps;
        data.window = window;
        // Each trial is stored as magnitude and phase in degrees, while std::polar takes radians:
        // 50 Ohm at 90 degrees becomes 0 + j50 Ohm.
        if (results.spread)
          for (const rf::SpreadOutcome& o : results.spread->outcomes)
            data.spread_Z_ohm.push_back(
                std::polar(o.Zin_abs_ohm, o.Zin_phase_deg * std::numbers::pi / 180));
        return plot::smithChart(data, options);
      });
    case TunerPlot::kImpedance:
      return drawOne(figure, results, "impedance", [&] {
        plot::ImpedanceData data;
        data.sweeps = sweeps;
        data.window = window;
        return plot::impedanceChart(data, options);
      });
    case TunerPlot::kReturnLoss:
      return drawOne(figure, results, "return loss", [&] {
        plot::ReturnLossData data;
        data.Zref_ohm = w.Z_ohm;
        data.sweeps = sweeps;
        return plot::returnLossChart(data, options);
      });
    case TunerPlot::kCurrent:
      return drawOne(figure, results, "current", [&] {
        plot::CurrentData data;
        data.curves = {current};
        const rf::SweepResult& s = results.sweep;
        // The band is drawn only when both -3 dB edges were found; with one missing, the curve
        // stands alone.
        if (s.bandwidth_low_Hz && s.bandwidth_high_Hz)
          data.bandwidth = plot::Bandwidth{*s.bandwidth_low_Hz, *s.bandwidth_high_Hz,
                                           s.current_peak_Hz.value_or(0)};
        return plot::currentChart(data, options);
      });
  }
}

void drawPlots(const TunerInputs& inputs, TunerResults& results,
               const plot::ChartOptions& options) {
  // Each call rebuilds the curves from the sweep, so the plots do not depend on one another or on
  // their order.
  for (TunerPlot which : kAllTunerPlots) drawPlot(inputs, results, which, options);
}

}  // namespace antenna::tuner
