// The exported report is the window on paper, in the window's language: the
// same names and the same words as the screen, the user's and files' texts
// escaped, the four plots inline, nothing fetched from elsewhere.
#include "forms/tuner/report_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "forms/tuner/read_out_texts.h"
#include "logic/tuner/recompute.h"
#include "logic/tuner/window_fields.h"
#include "plot/svg_writer.h"

namespace antenna::forms::tuner {
namespace {

namespace model = antenna::tuner;

std::size_t count(const std::string& text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ReportPage, EscapesUserTextAndCarriesThePlots) {
  model::TunerInputs in;
  in.measurement = model::MeasurementInput{"bench/<script>alert(1)</script>.s1p",
                                           model::MeasurementKind::kTunedAntenna, {}};
  const model::TunerResults r = model::recompute(in);
  for (Language language : {Language::kEnglish, Language::kChinese}) {
    const std::string html =
        reportPage(in, r, "board \"7\" <script>x</script> & co", language);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;.s1p"), std::string::npos);
    EXPECT_NE(html.find("board &quot;7&quot; &lt;script&gt;x&lt;/script&gt; &amp; co"),
              std::string::npos);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_EQ(count(html, "<svg"), 4u);
    EXPECT_EQ(html.find("<?xml"), std::string::npos);
    for (std::string_view outside : {"src=", "href=", "<link", "@import", "url("})
      EXPECT_EQ(html.find(outside), std::string::npos) << "fetches from elsewhere: " << outside;
  }
}

// The typical road: every read-out the window shows is on the page as the
// window words it, under the name a screen reader gives it, in each language;
// the Chinese page carries none of the English page's words.
TEST(ReportPage, SaysWhatTheWindowSaysInItsLanguage) {
  const model::TunerInputs in = model::readWindow(model::defaultEntries()).inputs;
  const model::TunerResults r = model::recompute(in);
  const std::string english = reportPage(in, r, "road", Language::kEnglish);
  const std::string chinese = reportPage(in, r, "road", Language::kChinese);
  EXPECT_NE(english.find("<html lang=\"en\">"), std::string::npos);
  EXPECT_NE(chinese.find("<html lang=\"zh-CN\">"), std::string::npos);

  for (const auto& [control, shown] : readOutTexts(r, {}, Language::kChinese)) {
    if (shown.empty()) continue;
    SCOPED_TRACE(std::string(control));
    std::string lines;  // each line escaped, the lines kept apart
    for (std::size_t start = 0; start <= shown.size();) {
      const std::size_t end = std::min(shown.find('\n', start), shown.size());
      lines += (start == 0 ? "" : "<br>") + plot::escapeXml(shown.substr(start, end - start));
      start = end + 1;
    }
    EXPECT_NE(chinese.find("<td>" + lines + "</td>"), std::string::npos) << shown;
  }
  for (std::string_view words : {"<h2>线圈</h2>", "<h2>匹配电路</h2>", "<h2>结果</h2>",
                                 "<h2>图表</h2>", "<td>直接输入</td>", "<td>单端 50 Ω</td>"})
    EXPECT_NE(chinese.find(words), std::string::npos) << words;
  // The plots too are drawn again in the page's language, whatever the
  // results were drawn in.
  for (std::string_view words : {"Plots", "Inside", "Exact", "Standard", "trials", "yes", "Typed",
                                 "Frequency", "Return loss", "Smith"})
    EXPECT_EQ(chinese.find(words), std::string::npos) << words;
  EXPECT_NE(english.find("Frequency"), std::string::npos);
  EXPECT_NE(english.find("<h2>Plots</h2>"), std::string::npos);
  EXPECT_EQ(english.find("线圈"), std::string::npos) << "English page in Chinese";
}

}  // namespace
}  // namespace antenna::forms::tuner
