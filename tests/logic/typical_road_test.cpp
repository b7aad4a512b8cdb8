// The buttons pressed in page order from the start texts: every text each
// click writes, and no report on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic_fixture.h"
#include "logic/calculator_field_names.h"
#include "logic/calculator_session.h"
#include "tests/support/worked_examples.h"

namespace antenna::testing {
namespace {

void walk(Program program) {
  CalculatorSession session(program);
  for (const worked::RoadStep& step : worked::typicalRoad(program)) {
    SCOPED_TRACE(step.handler);
    ASSERT_TRUE(session.press(step.handler));
    for (const worked::FieldText& written : step.written)
      EXPECT_EQ(session.fields().text(written.field), written.text) << written.field.name;
    EXPECT_TRUE(session.reports().empty());
  }
}

class TypicalRoadTest : public LogicTest {};

TEST_F(TypicalRoadTest, DesignTool) { walk(Program::DesignTool); }

TEST_F(TypicalRoadTest, CompactCalculator) { walk(Program::CompactCalculator); }

// A fault must leave nothing behind that changes the next calculation.
TEST_F(TypicalRoadTest, RoadAfterEveryButtonHasFailedOnceGivesTheSameTexts) {
  for (Program program : {Program::DesignTool, Program::CompactCalculator}) {
    CalculatorSession fresh(program);
    CalculatorSession retried(program);
    std::vector<std::string> road;
    for (const worked::RoadStep& step : worked::typicalRoad(program)) road.push_back(step.handler);
    // Out of page order, every button but the perimeter fails at start.
    for (auto it = road.rbegin(); it != road.rend() - 1; ++it) retried.press(*it);
    EXPECT_EQ(retried.reports().size(), road.size() - 1);
    for (const std::string& click : road) {
      fresh.press(click);
      retried.press(click);
    }
    for (std::string_view field : calculatorFieldNames(program))
      EXPECT_EQ(retried.fields().text(field), fresh.fields().text(field)) << field;
    EXPECT_EQ(fresh.reports().size(), 0u);
  }
}

}  // namespace
}  // namespace antenna::testing
