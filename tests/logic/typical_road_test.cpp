// The buttons pressed in page order from the start texts: every text each
// click writes, and no report on the way.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "logic_fixture.h"
#include "pages/logic/calculator_session.h"

namespace antenna::testing {
namespace {

struct RoadStep {
  const char* click;
  std::vector<std::pair<const char*, const char*>> written;
};

void walk(Program program, const std::vector<RoadStep>& road) {
  CalculatorSession session(program);
  for (const RoadStep& step : road) {
    SCOPED_TRACE(step.click);
    ASSERT_TRUE(session.press(step.click));
    for (auto& [field, text] : step.written) EXPECT_EQ(session.fields().text(field), text) << field;
    EXPECT_TRUE(session.reports().empty());
  }
}

class TypicalRoadTest : public LogicTest {};

TEST_F(TypicalRoadTest, DesignTool) {
  walk(Program::DesignTool,
       {{"Button1Click", {{"Edit2", "230"}}},
        {"Button2Click", {{"Edit5", "0.305015385150909"}, {"Edit6", "635.612121582031"}}},
        {"BitBtn1Click",
         {{"Edit7", "1.24146163463593"}, {"Edit8", "38.1553916931152"},
          {"Edit9", "178.799362182617"}}},
        {"Button5Click",
         {{"Edit10", "0.31"}, {"Edit11", "635.61"}, {"Edit12", "1.24"}, {"Edit13", "38.16"},
          {"Edit14", "178.80"}}},
        {"Button6Click", {{"Label34", "13.56"}, {"Label33", "0.00%"}}},
        {"Button3Click", {{"Label27", "34.92"}}}});
}

TEST_F(TypicalRoadTest, CompactCalculator) {
  walk(Program::CompactCalculator,
       {{"Button1Click", {{"Edit2", "380"}}},
        {"Button2Click", {{"Edit5", "0.251969248056412"}, {"Edit6", "339.733001708984"}}},
        {"BitBtn1Click",
         {{"Edit7", "0.574618637561798"}, {"Edit8", "52.1894989013672"},
          {"Edit9", "353.714752197266"}}},
        {"Button5Click",
         {{"Edit10", "0.25"}, {"Edit11", "339.73"}, {"Edit12", "0.57"}, {"Edit13", "52.19"},
          {"Edit14", "353.71"}}},
        {"Button3Click", {{"Label27", "35.28"}}}});
}

// A fault must leave nothing behind that changes the next calculation.
TEST_F(TypicalRoadTest, RoadAfterEveryButtonHasFailedOnceGivesTheSameTexts) {
  for (Program program : {Program::DesignTool, Program::CompactCalculator}) {
    CalculatorSession fresh(program);
    CalculatorSession retried(program);
    std::vector<std::string> road = {"Button1Click", "Button2Click", "BitBtn1Click",
                                     "Button5Click", "Button3Click"};
    if (program == Program::DesignTool) road.insert(road.end() - 1, "Button6Click");
    // Out of page order, every button but the perimeter fails at start.
    for (auto it = road.rbegin(); it != road.rend() - 1; ++it) retried.press(*it);
    EXPECT_EQ(retried.reports().size(), road.size() - 1);
    for (const std::string& click : road) {
      fresh.press(click);
      retried.press(click);
    }
    for (const char* field : {"Edit2", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10",
                              "Edit14", "Label27"})
      EXPECT_EQ(retried.fields().text(field), fresh.fields().text(field)) << field;
    EXPECT_EQ(fresh.reports().size(), 0u);
  }
}

}  // namespace
}  // namespace antenna::testing
