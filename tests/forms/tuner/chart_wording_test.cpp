// The plots' words: the English ones are the plots' own, so the English
// window draws what it drew before; the Chinese ones are all Chinese.
#include "forms/tuner/chart_wording.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace antenna::forms::tuner {
namespace {

std::vector<std::pair<const char*, std::string>> fields(const plot::Wording& w) {
  return {
      {"frequency", w.frequency},
      {"impedance_magnitude", w.impedance_magnitude},
      {"phase", w.phase},
      {"return_loss", w.return_loss},
      {"return_loss_direction", w.return_loss_direction},
      {"current", w.current},
      {"count", w.count},
      {"match", w.match},
      {"tuning_window", w.tuning_window},
      {"spread", w.spread},
      {"trials", w.trials},
      {"bandwidth", w.bandwidth},
      {"nominal", w.nominal},
      {"at", w.at},
      {"no_data", w.no_data},
      {"normalised_to", w.normalised_to},
      {"smith_title", w.smith_title},
      {"impedance_title", w.impedance_title},
      {"return_loss_title", w.return_loss_title},
      {"current_title", w.current_title},
      {"histogram_title", w.histogram_title},
      {"not_finite", w.not_finite},
      {"off_scale", w.off_scale},
      {"around_match", w.around_match},
      {"shaded", w.shaded},
  };
}

TEST(ChartWording, EnglishIsThePlotsOwn) {
  const auto ours = fields(chartWording(Language::kEnglish));
  const auto plots = fields(plot::Wording{});
  ASSERT_EQ(ours.size(), plots.size());
  for (std::size_t i = 0; i < ours.size(); ++i) EXPECT_EQ(ours[i], plots[i]);
}

// Every word but the symbol |Z| differs from the English: a row left
// untranslated shows up here.
TEST(ChartWording, ChineseHasNoEnglishWordLeft) {
  const auto chinese = fields(chartWording(Language::kChinese));
  const auto english = fields(chartWording(Language::kEnglish));
  for (std::size_t i = 0; i < chinese.size(); ++i) {
    if (english[i].second == "|Z|") continue;
    EXPECT_NE(chinese[i].second, english[i].second) << chinese[i].first;
    EXPECT_FALSE(chinese[i].second.empty()) << chinese[i].first;
  }
}

}  // namespace
}  // namespace antenna::forms::tuner
