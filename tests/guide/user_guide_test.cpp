// The user guide says what the programs show: every number of its typical
// road is the text the design tool writes into that field, its field tables
// name every field, and the report texts it explains are the ones a user sees.
// It must also open on a machine without a network: nothing outside the file.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "logic/calculator_field_names.h"
#include "logic/calculator_session.h"
#include "tests/support/worked_examples.h"

namespace antenna::testing {
namespace {

std::string guideText() {
  std::ifstream in(ANTENNA_GUIDE_SOURCE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class UserGuideTest : public ::testing::Test {
 protected:
  const std::string guide_ = guideText();
  void SetUp() override { ASSERT_FALSE(guide_.empty()) << ANTENNA_GUIDE_SOURCE; }
};

TEST_F(UserGuideTest, TypicalRoadShowsWhatTheDesignToolShows) {
  CalculatorSession session(Program::DesignTool);
  for (const worked::RoadStep& step : worked::typicalRoad(Program::DesignTool)) {
    ASSERT_TRUE(session.press(step.handler));
  }
  ASSERT_TRUE(session.reports().empty());

  // <td class="shown" data-field="Edit5">0.305015385150909</td>
  const std::regex cell(R"re(data-field="(\w+)">([^<]*)<)re");
  std::set<std::string> shownFields;
  int cells = 0;
  for (std::sregex_iterator it(guide_.begin(), guide_.end(), cell), end; it != end; ++it) {
    const std::string field = (*it)[1];
    EXPECT_EQ((*it)[2].str(), session.fields().text(field)) << field;
    shownFields.insert(field);
    ++cells;
  }
  EXPECT_GT(cells, 0) << "no data-field cell: the road table's markup changed?";
  // Every field the road writes is shown (all but the typed inputs).
  for (const worked::RoadStep& step : worked::typicalRoad(Program::DesignTool)) {
    for (const worked::FieldText& written : step.written) {
      const std::string name(std::string_view(written.field));
      EXPECT_TRUE(shownFields.count(name)) << name;
    }
  }
}

TEST_F(UserGuideTest, BothFieldTablesNameEveryField) {
  for (std::string_view field : calculatorFieldNames(Program::DesignTool)) {
    for (const char* language : {"zh", "en"}) {
      const std::string row = "<tr id=\"" + std::string(language) + "-" + std::string(field) +
                              "\"><td><code>" + std::string(field) + "</code>";
      EXPECT_NE(guide_.find(row), std::string::npos) << language << " " << field;
    }
  }
}

// Each report the guide explains, produced by the program itself.
struct ReportCase {
  const char* name;
  Program program;
  std::vector<std::pair<const char*, const char*>> typed;
  std::vector<const char*> clicks;
};

TEST_F(UserGuideTest, ExplainsTheReportsUsersSee) {
  const ReportCase cases[] = {
      {"fixed prompt", Program::DesignTool, {}, {"Button2Click"}},
      {"placeholder not a number", Program::CompactCalculator, {}, {"Button5Click"}},
      {"division by zero", Program::CompactCalculator, {}, {"BitBtn1Click"}},
      {"invalid operation",
       Program::CompactCalculator,
       {{"Edit1", "-1"}},
       {"Button1Click", "Button2Click"}},
      {"overflow",
       Program::CompactCalculator,
       {{"Edit1", "1e39"}},
       {"Button1Click", "Button2Click"}},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    CalculatorSession session(c.program);
    for (auto& [field, text] : c.typed) session.fields().setText(field, text);
    for (const char* click : c.clicks) session.press(click);
    ASSERT_EQ(session.reports().size(), size_t{1});
    const std::string& shown = session.reports().front().text;
    EXPECT_NE(guide_.find(shown), std::string::npos) << shown;
  }
}

TEST_F(UserGuideTest, NeedsNothingOutsideTheFile) {
  // Links only within the page; pictures, styles and scripts only inline.
  // (Searched by hand: std::regex recurses per character and overflows the
  // stack on a picture's data: address.)
  int references = 0;
  for (const std::string_view opening : {"href=\"", "src=\"", "url("}) {
    for (std::size_t at = guide_.find(opening); at != std::string::npos;
         at = guide_.find(opening, at + 1)) {
      std::string_view target = std::string_view(guide_).substr(at + opening.size(), 16);
      while (!target.empty() &&
             (target.front() == '\'' || target.front() == '"' || target.front() == ' '))
        target.remove_prefix(1);
      ++references;
      EXPECT_TRUE(target.starts_with("#") || target.starts_with("data:")) << target;
    }
  }
  EXPECT_GT(references, 0) << "no link or picture found: the search is broken?";
  EXPECT_EQ(guide_.find("<link"), std::string::npos);
  EXPECT_NE(guide_.find("<meta charset=\"utf-8\">"), std::string::npos);
}

}  // namespace
}  // namespace antenna::testing
