/*
 * Looks up the plots' words and a view's title in the window's language and packs them into the
 * structures the plots are drawn with. viewOptions calls chartWording for the words, so a chart's
 * title and its labels share one language; neither function keeps any state.
 */
#include "forms/tuner/chart_wording.h"

#include <string>

#include "forms/tuner/texts.h"

namespace antenna::forms::tuner {

plot::Wording chartWording(Language language) {
  const auto words = [language](TextId id) { return std::string(text(id, language)); };
  // The members are filled one by one, so one added to plot::Wording needs a line here too, or it
  // would not follow the language.
  plot::Wording w;
  w.frequency = words(TextId::kChartFrequency);
  w.impedance_magnitude = words(TextId::kChartImpedanceMagnitude);
  w.phase = words(TextId::kChartPhase);
  w.return_loss = words(TextId::kChartReturnLoss);
  w.return_loss_direction = words(TextId::kChartReturnLossDirection);
  w.current = words(TextId::kChartCurrent);
  w.count = words(TextId::kChartCount);
  w.match = words(TextId::kChartMatch);
  w.tuning_window = words(TextId::kChartTuningWindow);
  w.spread = words(TextId::kChartSpread);
  w.trials = words(TextId::kChartTrials);
  w.bandwidth = words(TextId::kChartBandwidth);
  w.nominal = words(TextId::kChartNominal);
  w.at = words(TextId::kChartAt);
  w.no_data = words(TextId::kChartNoData);
  w.normalised_to = words(TextId::kChartNormalisedTo);
  w.smith_title = words(TextId::kChartSmithTitle);
  w.impedance_title = words(TextId::kChartImpedanceTitle);
  w.return_loss_title = words(TextId::kChartReturnLossTitle);
  w.current_title = words(TextId::kChartCurrentTitle);
  w.histogram_title = words(TextId::kChartHistogramTitle);
  w.not_finite = words(TextId::kChartNotFinite);
  w.off_scale = words(TextId::kChartOffScale);
  w.around_match = words(TextId::kChartAroundMatch);
  w.shaded = words(TextId::kChartShaded);
  w.return_loss_definition = words(TextId::kChartReturnLossDefinition);
  w.peak = words(TextId::kChartPeak);
  w.coil_current = words(TextId::kChartCoilCurrent);
  return w;
}

plot::ChartOptions viewOptions(int width_px, int height_px, TextId title, Language language) {
  // Options not set below keep the defaults of plot::ChartOptions; width and height go through as
  // given.
  plot::ChartOptions o;
  o.width_px = width_px;
  o.height_px = height_px;
  o.font_px = 11;
  o.title = std::string(text(title, language));
  o.words = chartWording(language);
  return o;
}

}  // namespace antenna::forms::tuner
