// The About page's text for each kind of link the build can configure: always
// its 31 lines with the line that names the link's target, and a home page
// named only where there is one to open.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "forms/about_text.h"
#include "forms/link_description.h"

namespace {

using antenna::forms::design::aboutText;
using antenna::forms::design::describeLink;
using antenna::forms::design::kAboutLineCount;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct AboutCase {
  const char* name;
  const char* site;  // "": the user guide
  const char* clickLine;
};

const AboutCase kCases[] = {
    {"no site: the user guide", "", "点击本页右下方或窗口顶部的链接，可以在浏览器中打开使用说明。"},
    {"a site", "https://example.com/antenna",
     "点击本页右下方或窗口顶部的链接，可以在浏览器中打开项目主页。"},
    // A percent sign in the address is the address's, not a place to fill.
    {"a site whose address holds %2", "https://example.com/a%2b%1",
     "点击本页右下方或窗口顶部的链接，可以在浏览器中打开项目主页。"},
};

TEST(AboutText, NamesWhatTheLinksOpenAndPromisesNoOtherPage) {
  for (const AboutCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto link = describeLink(c.site, "/opt/antenna/bin");
    const std::string text = aboutText(link);
    const std::vector<std::string> lines = linesOf(text);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(kAboutLineCount));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), link.aboutLine), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.clickLine)), 1);
    if (link.isGuide) {
      // Without a site no line may send the reader to a home page.
      EXPECT_EQ(text.find("主页"), std::string::npos);
      EXPECT_NE(text.find("使用说明"), std::string::npos);
    }
  }
}

}  // namespace
