#pragma once
// The workbench's four plots from one set of results, as plot descriptions
// each back end paints (and plot::toSvg writes):
//   smith        the predicted Zin, the match point, the tuning window, the
//                spread's cloud at the carrier, a tuned antenna's measured trace;
//   impedance    |Z| and phase with the window's bands;
//   return_loss  against Za, with the measured trace;
//   current      the coil current with its -3 dB bandwidth.
#include "logic/tuner/tuner_inputs.h"
#include "logic/tuner/tuner_results.h"
#include "plot/chart_data.h"

namespace antenna::tuner {

enum class TunerPlot { kSmith, kImpedance, kReturnLoss, kCurrent };
inline constexpr TunerPlot kAllTunerPlots[] = {TunerPlot::kSmith, TunerPlot::kImpedance,
                                               TunerPlot::kReturnLoss, TunerPlot::kCurrent};

// The results' figure of that plot.
const plot::Figure& figureOf(const TunerResults& results, TunerPlot which);
plot::Figure& figureOf(TunerResults& results, TunerPlot which);

// Fills the one figure of `which`, so a window that redraws one plot at its
// new size builds only that chart. A chart the plot library refuses stays
// empty and a note says which.
void drawPlot(const TunerInputs& inputs, TunerResults& results, TunerPlot which,
              const plot::ChartOptions& options);

// Fills results.smith ... results.current from results.sweep, spread and the
// inputs' measurement. A chart the plot library refuses stays empty and a note
// says which.
void drawPlots(const TunerInputs& inputs, TunerResults& results, const plot::ChartOptions& options);

}  // namespace antenna::tuner
